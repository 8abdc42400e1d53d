/*
 * Checks ScreenAsText on a coloured text screen, a 40-column screen and the graphics page. The
 * first test compares it with ScreenText, which builds the same rows separately from the screen
 * model; the others spell out the expected rows. Index i in the split lines is screen row i + 1.
 */
#include "console/screen_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/testing/screen_rows.h"

namespace console {
namespace {

// Because getline drops the LF and a final LF opens no further line, 25 ended rows give exactly 25
// entries, blank ones included.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ScreenAsText, IsTheRowsOfTheScreenModel) {
  Display d;
  d.text.pen = Cell{' ', 15, 1, false};
  ClearWindow(d.text);  // a blue screen: its blanks are cut all the same
  MoveCursor(d.text, 7, 9);
  PutText(d.text, "WHAT WOULD YOU LIKE TO DO?   ");
  MoveCursor(d.text, 25, 71);
  PutText(d.text, "last cell");
  const std::string text = ScreenAsText(d);
  EXPECT_EQ(text, ScreenText(d.text));
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 25u);
  // Text starting at column 9 has 8 blanks before it, which are kept; the three typed after the
  // question mark are cut.
  EXPECT_EQ(lines[6], "        WHAT WOULD YOU LIKE TO DO?");
  EXPECT_EQ(lines[24], std::string(70, ' ') + "last cell");
  EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(ScreenAsText, KeepsFortyColumnsAndShowsOddBytesAsTheTerminalDoes) {
  Display d;
  SetColumns(d.text, 40);
  MoveCursor(d.text, 25, 31);
  PutText(d.text, "any key\x01\xc4");
  const std::vector<std::string> lines = Lines(ScreenAsText(d));
  ASSERT_EQ(lines.size(), 25u);
  // Neither 0x01 nor 0xc4 is shown as itself: both come out as '?'.
  EXPECT_EQ(lines[24], std::string(30, ' ') + "any key??");
}

TEST(ScreenAsText, DrawsTheGraphicsPageLinesAroundItsText) {
  Display d;
  d.graphics = true;
  DrawBox(d.page, 120, 50, 170, 70);  // text cells 16..22 by 7..9
  MoveCursor(d.text, 8, 19);
  PutText(d.text, "5");
  const std::vector<std::string> lines = Lines(ScreenAsText(d));
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[6], std::string(15, ' ') + "+-----+");
  // The box's left side is in column 16 and the digit in column 19, hence two blanks between them.
  EXPECT_EQ(lines[7], std::string(15, ' ') + "|  5  |");
  EXPECT_EQ(lines[8], std::string(15, ' ') + "+-----+");
  EXPECT_EQ(lines[9], "");
}

}  // namespace
}  // namespace console
