/*
 * Checks both pictures character by character and colour by colour on a simulated screen driven by
 * scripted keys. A Rig receives the keys, Run reports whether they were enough, and the screens
 * are read as they stood at a given key, after it, or at the end. Two plants serve most cases:
 * twenty departments on a 5 × 5 diagram, and a grid whose first row shows every department once.
 * The silent cases use an empty script, so any question would fail them.
 */
#include "korvel/layout/layout_display.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/screen_svg.h"
#include "console/testing/rig.h"
#include "console/testing/svg_screen.h"
#include "host/numbers.h"
#include "korvel/layout/layout_fixture.h"

namespace korvel {
namespace {

using console::At;
using console::Rig;
using console::Text;

TEST(DepartmentColours, EightAndSixteenToTwentyDifferOnTheTwoPictures) {
  struct Case {
    int dept, nodal, layout;
  };
  // For example 16 gives 16 - 15 = 1 on the diagram but 16 - 13 = 3 on the layout, and 20 gives 5
  // and 7. Department 8 is the only one below 16 that differs.
  const Case cases[] = {{0, 0, 0},  {1, 1, 1},  {7, 7, 7},  {8, 8, 9},  {9, 9, 9}, {15, 15, 15},
                        {16, 1, 3}, {17, 2, 4}, {18, 3, 5}, {19, 4, 6}, {20, 5, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dept);
    EXPECT_EQ(NodalColour(c.dept), c.nodal);
    EXPECT_EQ(LayoutColour(c.dept), c.layout);
  }
}

// Twenty departments on the 5 × 5 diagram in reading order; the last row
// holds only 20, in its last node.
ProblemState TwentyOnTheDiagram() {
  ProblemState ps;
  ps.DeptCount = 20;
  ps.NodalSize = 5;
  // Five to a row: 7 goes to row 6 / 5 + 1 = 2, column 6 % 5 + 1 = 2. Department 19 ends in row 4,
  // column 4, so node (4, 5) stays empty.
  for (int d = 1; d <= 19; ++d) ps.NodalDiagram[(d - 1) / 5 + 1][(d - 1) % 5 + 1] = static_cast<int16>(d);
  ps.NodalDiagram[5][5] = 20;
  return ps;
}

TEST(ShowNodalDiagram, NodesAtTheirPlacesInTheirColours) {
  // The keys in order: Return to see the diagram, y with its Return for the neighbour question,
  // Return after the print-out hint, and Enter to continue. AtKey and After count them from 0.
  Rig rig("\ry\r\r\r");
  ProblemState ps = TwentyOnTheDiagram();
  bool all_neighbours = false;
  ASSERT_TRUE(rig.Run([&] { all_neighbours = ShowNodalDiagram(ps, rig.con); }));
  EXPECT_TRUE(all_neighbours);
  EXPECT_EQ(Text(rig.AtKey(0), 3), "*** Hit  'Return'  to see the NODAL diagram **");
  const console::TextScreen& shown = rig.AtKey(1);
  // Node (1, 1) starts at column 5 × 1 - 1 = 4 and is three characters wide, so a single digit
  // lands in column 6. Node (5, 5) is in row 3 × 5 - 1 = 14 and starts at column 24, which puts 20
  // in columns 25 and 26.
  EXPECT_EQ(Text(shown, 2), "     1    2    3    4    5");
  EXPECT_EQ(Text(shown, 5), "     6    7    8    9   10");
  EXPECT_EQ(Text(shown, 11), "    16   17   18   19");
  EXPECT_EQ(Text(shown, 14), "                        20");
  struct Colour {
    int row, col, fg;
  };
  const Colour colours[] = {{2, 6, 1},   {5, 16, 8},  {11, 5, 1},  {11, 6, 1},  {11, 11, 2},
                            {11, 16, 3}, {11, 21, 4}, {14, 25, 5}, {14, 26, 5}, {8, 26, 15}};
  for (const Colour& c : colours) EXPECT_EQ(At(shown, c.row, c.col).fg, c.fg) << c.row << "," << c.col;
  // The last node leaves the cursor in row 14, and three line ends bring the text to row 17. The
  // sentence is longer than 80 characters and runs on into row 18.
  EXPECT_EQ(Text(shown, 17), "IMPORTANT: Do ALL the dept's have at least one other dept. to their right, left");
  EXPECT_EQ(Text(shown, 18), "top OR bottom?");
  EXPECT_EQ(Text(shown, 19), "If not, MUST reassign the dept's before proceeding - Y/N");
  EXPECT_EQ(Text(shown, 21), "NOTE: You may also change your location assignments at this time!");
  EXPECT_EQ(Text(shown, 23), "?");
  EXPECT_EQ(At(shown, 19, 1).fg, 7);
  EXPECT_EQ(Text(rig.After(2), 24).rfind("Press the 'Shift' key and the 'Prt Sc' key", 0), 0u);
  EXPECT_NE(Text(rig.After(3), 25).find("hit Enter to continue"), std::string::npos);
  EXPECT_EQ(ps.NodalCopy, ps.NodalDiagram);
  EXPECT_EQ(ps.PassNumber, 1);
}

TEST(ShowNodalDiagram, TheNeighbourQuestionTakesYOrN) {
  struct Case {
    const char* keys;
    bool all_neighbours;
    bool finished;  // the keys were enough
  };
  // Either case of the letter counts, but only the single letter: after "maybe" the question comes
  // again, and "yes" is refused as well, so that script runs out of keys. A yes needs two more
  // Returns for the prompts that follow.
  const Case cases[] = {
      {"\rY\r\r\r", true, true},     {"\rn\r", false, true},    {"\rN\r", false, true},
      {"\rmaybe\rn\r", false, true}, {"\ryes\r", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    ProblemState ps = TwentyOnTheDiagram();
    // Starts as the opposite of the expected answer, so a result that was never assigned cannot
    // pass.
    bool all_neighbours = !c.all_neighbours;
    EXPECT_EQ(rig.Run([&] { all_neighbours = ShowNodalDiagram(ps, rig.con); }), c.finished);
    if (c.finished) {
      EXPECT_EQ(all_neighbours, c.all_neighbours);
    }
  }
  Rig rig("\rmaybe\r");
  ProblemState ps = TwentyOnTheDiagram();
  EXPECT_FALSE(rig.Run([&] { ShowNodalDiagram(ps, rig.con); }));
  EXPECT_EQ(Text(rig.Final(), 24), "Type  'y'  or  'n'");
  EXPECT_EQ(Text(rig.Final(), 25), "?");
}

TEST(ShowNodalDiagram, DuringTheIterationItDoesNotWaitAtTheEnd) {
  // One Return fewer than in the ordinary run, because the closing prompt is left out in iteration
  // mode.
  Rig rig("\ry\r\r");
  ProblemState ps = TwentyOnTheDiagram();
  ps.IterationMode = true;
  ps.PassNumber = 3;
  ASSERT_TRUE(rig.Run([&] { EXPECT_TRUE(ShowNodalDiagram(ps, rig.con)); }));
  // Only a PassNumber of 0 is raised to 1; a count already running is kept.
  EXPECT_EQ(ps.PassNumber, 3);
}

TEST(ShowNodalDiagram, SilentDrawsNothingButTakesTheCopy) {
  Rig rig("");
  ProblemState ps = TwentyOnTheDiagram();
  ps.IterationMode = true;
  ps.ShowIterations = false;
  // Differs from the 1 in the diagram's first node, so the comparison below proves that the copy
  // was overwritten.
  ps.NodalCopy[1][1] = 9;
  ASSERT_TRUE(rig.Run([&] { EXPECT_TRUE(ShowNodalDiagram(ps, rig.con)); }));
  EXPECT_EQ(ps.NodalCopy, ps.NodalDiagram);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(Text(rig.Final(), row), "") << row;
}

TEST(DrawLayoutFrame, LettersDigitsAndRowLabels) {
  Rig rig("");
  // Leaves text on the screen to show that the frame clears it first.
  console::PrintLine(rig.con, "something left over");
  DrawLayoutFrame(rig.con);
  const console::TextScreen& s = rig.Final();
  EXPECT_EQ(Text(s, 1), "            A                   B                   C                   D");
  EXPECT_EQ(Text(s, 2), "    \\1 2 3 4 5 6 7 8 9 0\\1 2 3 4 5 6 7 8 9 0\\1 2 3 4 5 6 7 8 9 0\\1 2 3 4 5 6 7 8");
  const std::string labels = "1234567890123456";
  for (int r = 1; r <= 16; ++r) {
    SCOPED_TRACE(r);
    // The letters stand at fixed screen rows, while r counts grid rows: screen row = r + 3, so 5,
    // 11 and 15 mean rows 8, 14 and 18.
    std::string expected = r == 5 ? "X" : r == 11 ? ">" : r == 15 ? "Y" : " ";  // rows 8, 14, 18
    expected += " ";
    expected += labels[r - 1];
    EXPECT_EQ(Text(s, r + 3), expected);
  }
  EXPECT_EQ(Text(s, 21), "");
}

// A grid of one row: departments 1..20 in columns 1..20, empty 21..37, and
// department 8 again in column 38.
ProblemState OneRowOfEveryDepartment() {
  ProblemState ps;
  ps.DeptCount = 20;
  ps.GridRows = 2;
  ps.GridCols = 38;
  for (int c = 1; c <= 20; ++c) ps.LayoutGrid[1][c] = static_cast<int16>(c);
  ps.LayoutGrid[1][38] = 8;
  // A block in the second row shows that the drawing returns to the first block column after each
  // row.
  ps.LayoutGrid[2][1] = 3;
  return ps;
}

TEST(ShowLayout, BlocksAtTheirPlacesInTheirColours) {
  Rig rig("");
  ProblemState ps = OneRowOfEveryDepartment();
  ASSERT_TRUE(rig.Run([&] { ShowLayout(ps, rig.con, {.with_score = false}); }));
  const console::TextScreen& s = rig.Final();
  // Block c starts at column 2c + 3: department 8 fills columns 19 and 20, and the block in grid
  // column 38 fills 79 and 80, the right edge of the screen. Two-digit numbers leave no blank
  // between blocks.
  EXPECT_EQ(Text(s, 4), "  1  1 2 3 4 5 6 7 8 91011121314151617181920                                   8");
  EXPECT_EQ(Text(s, 5), "  2  3");
  struct Colour {
    int col, fg;
  };
  const Colour colours[] = {{6, 1},  {20, 9}, {19, 9}, {21, 9}, {22, 9}, {35, 3}, {36, 3},
                            {43, 7}, {44, 7}, {79, 9}, {80, 9}, {45, 0}, {46, 0}};
  for (const Colour& c : colours) EXPECT_EQ(At(s, 4, c.col).fg, c.fg) << c.col;
  EXPECT_EQ(At(s, 4, 45).ch, ' ');
  // The pen is back to white on black, so text printed afterwards does not take the last block's
  // colour.
  EXPECT_EQ(s.pen.fg, 7);
  EXPECT_EQ(s.pen.bg, 0);
}

TEST(ShowLayout, APictureOfItShowsEveryBlockAsATileOfItsColour) {
  Rig rig("");
  ProblemState ps = OneRowOfEveryDepartment();
  ASSERT_TRUE(rig.Run([&] { ShowLayout(ps, rig.con, {.with_score = false}); }));
  std::string err;
  const std::optional<console::SvgScreen> svg = console::ReadSvgScreen(console::ScreenAsSvg(rig.con.display), &err);
  ASSERT_TRUE(svg) << err;
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= ps.GridCols; ++c) {
      SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
      const int d = ps.LayoutGrid[r][c];
      const int row = BlockScreenRow(r), col = BlockScreenCol(c);
      const console::SvgCell& left = svg->cells.at({row, col});
      const console::SvgCell& right = svg->cells.at({row, col + 1});
      // Both characters of a block carry the fill, including the blank before a one-digit number,
      // so the tile has no gap.
      EXPECT_EQ(left.fill, console::SvgColour(LayoutColour(d)));
      EXPECT_EQ(right.fill, console::SvgColour(LayoutColour(d)));
      const std::string number = d == 0 ? "  " : host::FieldFormat(d, "##");
      EXPECT_EQ(std::string({left.ch, right.ch}), number);
      // An empty block has no visible character, so only its fill is compared.
      if (d != 0) {
        EXPECT_EQ(right.ink, console::SvgColour(console::TileTextColour(LayoutColour(d))));
      }
    }
  EXPECT_EQ(svg->cells.at({1, 13}).ch, 'A');  // the frame stays text on black
  EXPECT_EQ(svg->cells.at({1, 13}).fill, "#000000");
  EXPECT_EQ(svg->cells.at({4, 2}).fill, "#000000");
}

TEST(ShowLayout, SilentDrawsTheFrameOnly) {
  Rig rig("");
  ProblemState ps = OneRowOfEveryDepartment();
  ps.IterationMode = true;
  ps.ShowIterations = false;
  ASSERT_TRUE(rig.Run([&] { ShowLayout(ps, rig.con, {}); }));
  EXPECT_EQ(Text(rig.Final(), 4), "  1");
  EXPECT_EQ(Text(rig.Final(), 20), "");  // scored without a word
}

TEST(ShowLayout, AJustBuiltGridIsTrimmedThenScored) {
  // The single Return answers the wait that comes after the score is shown.
  Rig rig("\r");
  ProblemState ps = fixtures::Problem({"A"}, {4, 4}, {1, 1});
  ps.GridRows = 16;
  ps.GridCols = 38;
  // Blocks in columns 19 and 21 of one row trim to 1 × 3 with an empty middle, so the 2 is printed
  // in column 10, after the two blanks of that gap.
  ps.LayoutGrid[8][19] = 1;
  ps.LayoutGrid[8][21] = 2;
  ASSERT_TRUE(rig.Run([&] { ShowLayout(ps, rig.con, {.just_built = true}); }));
  EXPECT_EQ(ps.GridRows, 1);
  EXPECT_EQ(ps.GridCols, 3);
  const console::TextScreen& s = rig.AtKey(0);
  EXPECT_EQ(Text(s, 4), "  1  1   2");
  EXPECT_EQ(Text(s, 20), " The  S C O R E  for the above LAYOUT = 4");
  EXPECT_EQ(ps.LastScore, 4);
}

}  // namespace
}  // namespace korvel
