/*
 * Checks which names for the dialogue's handling report are refused because they lead to a saved
 * file, whatever path spells them.
 */
#include "korvel/control/saved_file_refusal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/testing/scratch_dir.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

TEST(SavedFileRefusal, KeepsTheDialoguesReportOffTheSavedFiles) {
  struct Case {
    bool batch;
    const char* report;
    const char* refusal;
  };
  const Case cases[] = {
      {false, "DATA/KRV_ND.DAT", "option '--handling-report' names a saved file in DATA"},
      {false, "DATA/../DATA/LAYOUT0.DAT", "option '--handling-report' names a saved file in DATA"},
      {false, "summary.csv", ""},
      {false, "DATA/NEW.CSV", ""},
      {true, "DATA/KRV_ND.DAT", ""},  // a batch run writes no report
  };
  host::ScratchDir dir;
  fs::copy(KORVEL_EXAMPLE, dir.path(), fs::copy_options::recursive);
  for (const Case& c : cases) {
    Options options;
    options.batch = c.batch;
    options.handling_report = c.report;
    EXPECT_EQ(SavedFileRefusal(options, dir.path()), c.refusal) << c.report;
  }
}

}  // namespace
}  // namespace korvel
