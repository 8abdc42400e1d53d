/*
 * Checks Compose for its three layouts by drawing on a Display and reading single cells of the
 * resulting Frame. Frame positions are terminal positions from 1, which differ from screen columns
 * only at 40 columns.
 */
#include "console/terminal/frame.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(Compose, FortyColumnCellsAreTwoTerminalColumnsWide) {
  Display d;
  SetColumns(d.text, 40);
  d.text.pen = Cell{' ', 14, 0, false};
  MoveCursor(d.text, 16, 8);
  PutText(d.text, "AB");
  const Frame f = Compose(d);
  // Screen column 8 covers terminal columns 15 and 16, and column 9 starts at 17. After "AB" the
  // cursor is in column 10, so at 19.
  EXPECT_EQ(f.at(16, 15), (TermCell{Glyph::Char, 'A', 14, 0, false}));
  EXPECT_EQ(f.at(16, 16), (TermCell{Glyph::Char, ' ', 14, 0, false}));
  EXPECT_EQ(f.at(16, 17).ch, 'B');
  EXPECT_EQ(f.cursor_col, 19);
}

TEST(Compose, EightyColumnsCopyCellsAndCursor) {
  Display d;
  d.text.pen = Cell{' ', 10, 1, true};
  MoveCursor(d.text, 10, 9);
  PutText(d.text, "1");
  d.text.cursor_shown = true;
  const Frame f = Compose(d);
  EXPECT_EQ(f.at(10, 9), (TermCell{Glyph::Char, '1', 10, 1, true}));
  EXPECT_EQ(f.cursor_row, 10);
  EXPECT_EQ(f.cursor_col, 10);
  EXPECT_TRUE(f.cursor_shown);
}

TEST(Compose, GraphicsBoxesBecomeLineCharacters) {
  Display d;
  d.graphics = true;
  DrawBox(d.page, 120, 50, 170, 70);  // text cells 15..22 by 7..9
  MoveCursor(d.text, 8, 17);
  PutText(d.text, "5");
  const Frame f = Compose(d);
  // The corners fall in columns 16 and 22 of rows 7 and 9; column 18 is a point on the top edge.
  EXPECT_EQ(f.at(7, 16).glyph, Glyph::ULCorner);
  EXPECT_EQ(f.at(7, 18).glyph, Glyph::HLine);
  EXPECT_EQ(f.at(7, 22).glyph, Glyph::URCorner);
  EXPECT_EQ(f.at(8, 16).glyph, Glyph::VLine);
  EXPECT_EQ(f.at(9, 16).glyph, Glyph::LLCorner);
  EXPECT_EQ(f.at(9, 22).glyph, Glyph::LRCorner);
  EXPECT_EQ(f.at(8, 17), (TermCell{Glyph::Char, '5', 15, 0, false}));
  // A blank inside the box that no line crosses stays an ordinary character.
  EXPECT_EQ(f.at(8, 18).glyph, Glyph::Char);
}

}  // namespace
}  // namespace console
