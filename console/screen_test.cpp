/*
 * Drives a TextScreen through its free functions and checks the cells, cursor and window they
 * leave. Rows and columns count from 1, and a new screen is 25 by 80 with the whole screen as its
 * window. Text reads a row back without its trailing blanks, so an empty string stands for a blank
 * row.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(TextScreen, WrapsAtTheLastColumnAndScrollsTheWindowOnly) {
  TextScreen s;
  At(s, 1, 1).ch = 'T';  // outside the window: must not move
  At(s, 25, 1).ch = 'B';
  SetWindow(s, 12, 13);
  // Exactly 80 characters fill row 12 and leave the wrap pending. The 'b' then carries it out and
  // lands at row 13, column 1.
  PutText(s, std::string(80, 'a'));
  EXPECT_EQ(s.row, 12);  // the wrap waits for the next character
  PutText(s, "bc");
  EXPECT_EQ(s.row, 13);
  EXPECT_EQ(Text(s, 13), "bc");
  LineFeed(s);  // on the window's last row: the band scrolls
  EXPECT_EQ(Text(s, 12), "bc");
  EXPECT_EQ(Text(s, 13), "");
  EXPECT_EQ(s.row, 13);
  EXPECT_EQ(Text(s, 1), "T");
  EXPECT_EQ(Text(s, 25), "B");
}

TEST(TextScreen, PrintingBelowTheWindowDoesNotScrollIt) {
  TextScreen s;
  // Setting the window also takes the cursor to its top row, so the text lands on row 12 without a
  // MoveCursor.
  SetWindow(s, 12, 13);
  PutText(s, "question");
  MoveCursor(s, 25, 25);
  PutText(s, "   TOO LARGE / INVALID      ");
  // Row 25 is outside the window 12..13: the line feed neither moves the cursor nor scrolls the
  // band.
  LineFeed(s);
  EXPECT_EQ(s.row, 25);
  EXPECT_EQ(Text(s, 12), "question");
  EXPECT_EQ(Text(s, 25, 25), "   TOO LARGE / INVALID");
}

TEST(TextScreen, FullScreenScrollsAtRow25) {
  TextScreen s;
  for (int r = 1; r <= 25; ++r) {
    PutText(s, std::to_string(r));
    // Row 25 gets no line feed here, so all 25 numbers stand unscrolled until the single one below
    // pushes "1" off the top.
    if (r < 25) LineFeed(s);
  }
  LineFeed(s);
  EXPECT_EQ(Text(s, 1), "2");
  EXPECT_EQ(Text(s, 24), "25");
  EXPECT_EQ(Text(s, 25), "");
}

TEST(TextScreen, ClearingABandKeepsTheRestAndUsesThePenBackground) {
  TextScreen s;
  PutText(s, "keep");
  SetWindow(s, 20, 25);
  PutText(s, "gone");
  s.pen.bg = 1;
  ClearWindow(s);
  EXPECT_EQ(Text(s, 1), "keep");
  EXPECT_EQ(Text(s, 20), "");
  EXPECT_EQ(At(s, 22, 40).bg, 1);
  // Row 19 lies just above the band and keeps its old background.
  EXPECT_EQ(At(s, 19, 40).bg, 0);
  EXPECT_EQ(s.row, 20);
  EXPECT_EQ(s.col, 1);
}

TEST(TextScreen, ColoursAndBlinkAreReadBack) {
  TextScreen s;
  s.pen = Cell{' ', 10, 1, true};
  MoveCursor(s, 10, 9);
  PutText(s, "1");
  s.pen = Cell{' ', 15, 1, false};
  PutText(s, ".");
  EXPECT_EQ(At(s, 10, 9), (Cell{'1', 10, 1, true}));
  EXPECT_EQ(At(s, 10, 10), (Cell{'.', 15, 1, false}));
}

TEST(TextScreen, FortyColumnsWrapAtColumn40) {
  TextScreen s;
  SetColumns(s, 40);
  PutText(s, std::string(41, 'x'));
  EXPECT_EQ(Text(s, 1), std::string(40, 'x'));
  EXPECT_EQ(Text(s, 2), "x");
  MoveCursor(s, 3, 70);
  EXPECT_EQ(s.col, 40);
  // A change of width blanks the text.
  SetColumns(s, 80);
  EXPECT_EQ(Text(s, 1), "");
}

TEST(TextScreen, BadRequestsAreClamped) {
  TextScreen s;
  MoveCursor(s, 0, 99);
  EXPECT_EQ(s.row, 1);
  EXPECT_EQ(s.col, 80);
  SetWindow(s, 13, 12);  // reversed: ignored
  EXPECT_EQ(s.window_top, 1);
  EXPECT_EQ(s.window_bottom, 25);
}

}  // namespace
}  // namespace console
