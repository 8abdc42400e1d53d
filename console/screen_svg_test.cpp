/*
 * Renders displays with ScreenAsSvg and checks the picture after parsing it back, so the tests
 * speak of cells, inks and fills rather than of SVG text. Put places coloured text on a Display
 * and Read does the round trip. Cells are looked up by row and column, both from 1.
 */
#include "console/screen_svg.h"

#include <gtest/gtest.h>

#include <string>

#include "console/colours.h"
#include "console/testing/svg_screen.h"

namespace console {
namespace {

// The sixteen colours of a colour display, by number.
constexpr const char* kHex[16] = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
                                  "#aa5500", "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff",
                                  "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};

SvgScreen Read(const Display& d) {
  std::string err;
  const std::optional<SvgScreen> screen = ReadSvgScreen(ScreenAsSvg(d), &err);
  EXPECT_TRUE(screen) << err;
  // After a parse failure the test goes on with an empty screen, in which a lookup with at() then
  // throws.
  return screen.value_or(SvgScreen{});
}

void Put(Display& d, int row, int col, int fg, int bg, std::string_view text, bool blink = false) {
  // The pen is replaced as a whole, so a tile mark set earlier is lost, and the new pen stays for
  // later output.
  d.text.pen = Cell{' ', static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg), blink};
  MoveCursor(d.text, row, col);
  PutText(d.text, text);
}

TEST(ScreenAsSvg, PaintsEveryCellOfTheScreenInItsColours) {
  Display d;
  // Colours 0 and 8 go on background 7, the others on black.
  for (int colour = 0; colour < 16; ++colour) Put(d, 1, colour + 1, colour, colour % 8 == 0 ? 7 : 0, "#");
  for (int bg = 0; bg < 8; ++bg) Put(d, 2, bg + 1, 15, bg, " ");
  // Whatever Blinking adds to the number, the ink is expected to be plain light green; SvgColour
  // keeps only the low four bits. The blink itself comes from the last argument.
  Put(d, 10, 9, Blinking(LightGreen), Blue, "1", true);
  Put(d, 10, 10, BrightWhite, Blue, ". Start");
  const SvgScreen s = Read(d);
  EXPECT_EQ(s.view_box, "0 0 640 400");
  EXPECT_NE(s.font_family.find("monospace"), std::string::npos);
  EXPECT_EQ(s.cell_rects, 2000);
  EXPECT_EQ(s.cells.size(), 2000u);
  EXPECT_EQ(s.cells_transform, "");
  for (int colour = 0; colour < 16; ++colour) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(s.cells.at({1, colour + 1}).ch, '#');
    EXPECT_EQ(s.cells.at({1, colour + 1}).ink, kHex[colour]);
  }
  for (int bg = 0; bg < 8; ++bg) EXPECT_EQ(s.cells.at({2, bg + 1}).fill, kHex[bg]) << bg;
  const SvgCell& one = s.cells.at({10, 9});
  EXPECT_EQ(one.ch, '1');
  EXPECT_EQ(one.ink, "#55ff55");
  EXPECT_EQ(one.fill, "#0000aa");
  EXPECT_TRUE(one.blink);
  EXPECT_EQ(s.cells.at({10, 10}).ch, '.');
  EXPECT_FALSE(s.cells.at({10, 10}).blink);
  // Column 11 holds the blank after the full stop in ". Start".
  EXPECT_EQ(s.cells.at({10, 11}).ch, ' ');  // a blank has no character
  EXPECT_EQ(s.cells.at({25, 80}).fill, "#000000");
  EXPECT_FALSE(s.cursor);
}

TEST(ScreenAsSvg, MarksTheCursorWhereItIsShown) {
  Display d;
  Put(d, 12, 1, White, Black, "HOW? 12");
  d.text.cursor_shown = true;
  // Seven characters from column 1 leave the cursor in column 8.
  EXPECT_EQ(Read(d).cursor, (std::pair{12, 8}));
}

TEST(ScreenAsSvg, DrawsFortyColumnsDoubleWidth) {
  Display d;
  // This must come before Put: it clears the screen, and MoveCursor clamps to the column count in
  // force.
  SetColumns(d.text, 40);
  Put(d, 16, 8, Yellow, Black, "WORD");
  const SvgScreen s = Read(d);
  // 25 rows of 40 cells; columns 41 to 80 are stored but not drawn.
  EXPECT_EQ(s.cell_rects, 1000);
  EXPECT_EQ(s.cells.size(), 1000u);
  EXPECT_EQ(s.cells_transform, "scale(2, 1)");
  EXPECT_EQ(s.cells.at({16, 8}).ch, 'W');
  EXPECT_EQ(s.cells.at({16, 11}).ink, "#ffff55");
  EXPECT_EQ(s.cells.count({1, 41}), 0u);
}

TEST(ScreenAsSvg, FillsTilesWithTheirColourAndKeepsTheirNumbersLegible) {
  struct Case {
    int colour;
    const char* ink;
  };
  // Dark tiles take bright white characters and light ones black, as TileTextColour chooses.
  const Case cases[] = {{Blue, "#ffffff"}, {Brown, "#ffffff"}, {White, "#000000"}, {Yellow, "#000000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    Display d;
    d.text.pen = Cell{' ', static_cast<std::uint8_t>(c.colour), Black, false};
    // Set on the pen directly, since Put has no argument for it.
    d.text.pen.tile = true;
    MoveCursor(d.text, 4, 5);
    // The blank lands in column 5 and the 7 in column 6. Both are filled, which shows that a tile
    // needs no visible character; column 7 is untouched and stays black.
    PutText(d.text, " 7");
    const SvgScreen s = Read(d);
    EXPECT_EQ(s.cells.at({4, 5}).fill, kHex[c.colour]);
    EXPECT_EQ(s.cells.at({4, 6}).fill, kHex[c.colour]);
    EXPECT_EQ(s.cells.at({4, 6}).ch, '7');
    EXPECT_EQ(s.cells.at({4, 6}).ink, std::string(c.ink));
    EXPECT_EQ(s.cells.at({4, 7}).fill, "#000000");
  }
}

TEST(ScreenAsSvg, DrawsTheGraphicsPageLinesAsDrawn) {
  Display d;
  d.graphics = true;
  DrawBox(d.page, 120, 50, 170, 70);
  DrawBox(d.page, 0, 0, 639, 199);
  Put(d, 8, 19, White, Black, "5");
  const SvgScreen s = Read(d);
  EXPECT_EQ(s.cell_rects, 2000);
  // The rows of a side are joined into one tall rectangle, so the outer box gives a top of 640 × 1
  // pixels, two sides of 1 × 198 and a bottom.
  EXPECT_EQ(s.line_rects, 8);  // four sides a box
  EXPECT_EQ(s.cells.at({8, 19}).ch, '5');
  // The pen was White, #aaaaaa, but on the graphics page characters are painted bright white
  // whatever their colour.
  EXPECT_EQ(s.cells.at({8, 19}).ink, "#ffffff");
}

TEST(ScreenAsSvg, EscapesTheCharactersThatXmlReserves) {
  Display d;
  // The last character is a control code, which Shown turns into a question mark before it reaches
  // the picture.
  Put(d, 3, 1, White, Black, "<&>\"'\x01");
  const SvgScreen s = Read(d);
  const std::string row = {s.cells.at({3, 1}).ch, s.cells.at({3, 2}).ch, s.cells.at({3, 3}).ch,
                           s.cells.at({3, 4}).ch, s.cells.at({3, 5}).ch, s.cells.at({3, 6}).ch};
  EXPECT_EQ(row, "<&>\"'?");
}

}  // namespace
}  // namespace console
