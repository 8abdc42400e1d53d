/*
 * Checks single fields and a joined line against their exact text; spaces, umlauts and markup
 * signs need no quotes.
 */
#include "host/csv_field.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(CsvField, QuotesOnlyWhatASpreadsheetWouldSplit) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"", ""},
      {"HEAT TREAT", "HEAT TREAT"},
      {"saw, band", "\"saw, band\""},
      {"the \"big\" press", "\"the \"\"big\"\" press\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"Fräsen <&>", "Fräsen <&>"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
  // The empty last field still leaves its comma.
  EXPECT_EQ(CsvLine({"1", "a,b", ""}), "1,\"a,b\",");
}

}  // namespace
}  // namespace host
