/*
 * Runs the dimension dialogue on scripted keys and checks its texts, its refusals, the frame
 * handed to the construction and the way back when nothing is built. Most tests start from
 * PlantWithLayout, a plant of four departments, and override the frame, the block side or
 * DimensionsVisited to reach one branch. Tight supplies a layout whose new frame passes the size
 * check but fails in the construction. Screens are taken by number of answers given or keys read,
 * so a change in the order of questions shifts those numbers.
 */
#include "korvel/modify/layout_dimensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/testing/rig.h"
#include "host/numbers.h"
#include "korvel/layout/layout_fixture.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

using console::Rig;
using console::Text;

// Departments of 5, 3, 3 and 5 blocks, all A, on the diagram 1 2 / 3 4,
// laid by hand in 4 rows of 5: the construction finds no room for them in
// a frame of 4 × 4, though it holds 16 blocks.
ProblemState Tight() {
  // The blocks add up to 5 + 3 + 3 + 5 = 16, just enough for 4 × 4 to pass the check on the total,
  // so that the refusal has to come from the construction.
  ProblemState ps = fixtures::Problem({"AAA", "AA", "A"}, {12, 12, 12, 12}, {5, 3, 3, 5});
  fixtures::SetDiagram(ps, {{1, 2}, {3, 4}}, 2, 2);
  const std::vector<std::string> rows = {"11222", "11133", "44430", "44000"};
  ps.GridRows = 4;
  ps.GridCols = 5;
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 5; ++c) ps.LayoutGrid[r][c] = static_cast<int16>(rows[r - 1][c - 1] - '0');
  // As on a later visit: a new length then leaves the 4 rows alone. On a first visit the rows
  // would open to 16 and the departments would have more room.
  ps.DimensionsVisited = true;
  return ps;
}

// Counts inside the current frame only; blocks outside GridRows and GridCols are not seen.
int BlocksOf(const ProblemState& ps, int d) {
  int n = 0;
  for (int r = 1; r <= ps.GridRows; ++r)
    for (int c = 1; c <= ps.GridCols; ++c) n += ps.LayoutGrid[r][c] == d;
  return n;
}

TEST(ChangeLayoutDimensions, ShowsThePresentDimensionsInFeetOrBlocks) {
  struct Case {
    real32 block_side;
    int rows, cols;
    const char* width;
    const char* length;
  };
  // Feet need a block side above 1, so 0 and 1 both show plain blocks. Otherwise the count is
  // multiplied by the side: 16 × 20 = 320, and 3 × 12.5 = 37.5, which keeps its fraction.
  const Case cases[] = {
      {20, 16, 38, "The present WIDTH of your layout (Top to Bottom) = 320 feet",
       "and LENGTH (Left to Right) = 760 feet"},
      {12.5, 3, 5, "The present WIDTH of your layout (Top to Bottom) = 37.5 feet",
       "and LENGTH (Left to Right) = 62.5 feet"},
      {0, 6, 7, "The present WIDTH of your layout (Top to Bottom) = 6 blocks", "and LENGTH (Left to Right) = 7 blocks"},
      {1, 6, 7, "The present WIDTH of your layout (Top to Bottom) = 6 blocks", "and LENGTH (Left to Right) = 7 blocks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Rig rig("3\r");
    ProblemState ps = PlantWithLayout();
    ps.BlockSide = c.block_side;
    ps.GridRows = static_cast<int16>(c.rows);
    ps.GridCols = static_cast<int16>(c.cols);
    ASSERT_TRUE(rig.Run([&] { ChangeLayoutDimensions(ps, rig.con); }));
    // The screen while the first key is awaited, before the answer 3 can change it.
    const console::TextScreen& s = rig.AtKey(0);
    EXPECT_EQ(Text(s, 20), c.width);
    EXPECT_EQ(Text(s, 21), c.length);
    EXPECT_EQ(Text(s, 22), "");
    EXPECT_EQ(Text(s, 23), "Which dimension do you wish to change :");
    EXPECT_EQ(Text(s, 24), "1) WIDTH,   2) LENGTH,   or  3) none  ?");
  }
}

TEST(ChangeLayoutDimensions, RefusesBadAnswersAndAsksAgain) {
  struct Case {
    const char* keys;  // ends before the answer that would be taken
    real32 block_side;
    int total_blocks, rows, cols;
    const char* message;
  };
  // An answer may have two characters in blocks and four in feet, so 123 is refused for its length
  // in one and 1E9 gets through to the range check in the other. The range comes before the area:
  // 9999 feet make about 500 blocks and exceed the width. The least width is 2, the least length
  // 3. The area is the new side times the present other side, and must reach total_blocks.
  const Case cases[] = {
      {"123\r", 0, 36, 6, 7, "* NOT VALID *"},
      {"4\r", 0, 36, 6, 7, " ** MUST BE  1 - 3"},
      {"0\r", 0, 36, 6, 7, " ** MUST BE  1 - 3"},
      {"1\r123\r", 0, 36, 6, 7, "* NOT VALID *"},
      {"1\r1\r", 0, 36, 6, 7, "too small"},
      {"1\r-5\r", 0, 36, 6, 7, "too small"},
      {"1\r17\r", 0, 36, 6, 7, "exceeds allowed width"},
      {"2\r2\r", 0, 36, 6, 7, "too small"},
      {"2\r39\r", 0, 36, 6, 7, "exceeds allowed length"},
      {"1\r7\r", 0, 300, 16, 38, " ==>> too small, LAYOUT can not fit in! "},  // 7 × 38 = 266
      {"2\r37\r", 0, 300, 8, 38, " ==>> too small, LAYOUT can not fit in!"},   // 8 × 37 = 296
      {"1\r12345\r", 20, 36, 6, 7, "* NOT VALID *"},
      {"1\r9999\r", 20, 36, 6, 7, "exceeds allowed width"},
      {"1\r20\r", 20, 36, 6, 7, "too small"},
      {"1\r30\r", 20, 36, 6, 7, " ==>> too small, LAYOUT can not fit in! "},   // 1.5 blocks to 2: 14
      {"1\r250\r", 20, 85, 6, 7, " ==>> too small, LAYOUT can not fit in! "},  // 12.5 to 12: 84 blocks
      {"2\r1E9\r", 20, 36, 6, 7, "exceeds allowed length"},                    // never wrapped to 16 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    ProblemState ps = PlantWithLayout();
    ps.DimensionsVisited = true;
    ps.BlockSide = c.block_side;
    ps.TotalBlocks = static_cast<int16>(c.total_blocks);
    ps.GridRows = static_cast<int16>(c.rows);
    ps.GridCols = static_cast<int16>(c.cols);
    // False because the keys run out while the question is being repeated; true would mean that
    // the bad answer was taken.
    EXPECT_FALSE(rig.Run([&] { ChangeLayoutDimensions(ps, rig.con); }));
    EXPECT_TRUE(console::ShowsRow(rig.Final(), c.message, 20, 25));
    // A size is stored only once it is accepted. The grid is not compared, as the layout is still
    // in LayoutGridCopy while the dialogue waits.
    EXPECT_EQ(ps.GridRows, c.rows);
    EXPECT_EQ(ps.GridCols, c.cols);
  }
}

TEST(ChangeLayoutDimensions, ANewFrameIsBuiltFromItsMiddle) {
  // Department 2, on the diagram's centre, is laid first from the middle of
  // the new frame; feet become blocks rounded halves to even.
  struct Case {
    const char* keys;
    real32 block_side;
    bool visited;
    int start_row, start_col;
  };
  // The start is half of each side, rounded halves to even, in a plant of 6 rows and 7 columns.
  // With 250 feet and a block side of 20 the width becomes 12 and the start row 6; 270 feet give
  // 14 and row 7. The last Return in the keys answers the pause after the layout is shown.
  const Case cases[] = {
      {"1\r10\r\r", 0, false, 5, 19},  // the first visit opens the length to 38
      {"2\r20\r\r", 0, false, 8, 10},  // and the width to 16
      {"1\r10\r\r", 0, true, 5, 4},    // later the other side stays (7 / 2 = 3.5 to 4)
      {"2\r9\r\r", 0, true, 3, 4},     // 6 / 2, 9 / 2 = 4.5 to 4
      {"1\r250\r\r", 20, true, 6, 4},  // 12.5 blocks to 12
      {"1\r230\r\r", 20, true, 6, 4},  // 11.5 to 12
      {"1\r270\r\r", 20, true, 7, 4},  // 13.5 to 14
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    ProblemState ps = PlantWithLayout();
    ps.BlockSide = c.block_side;
    ps.DimensionsVisited = c.visited;
    ASSERT_TRUE(rig.Run([&] { ChangeLayoutDimensions(ps, rig.con); }));
    EXPECT_EQ(ps.RetryCount, 0);
    EXPECT_EQ(ps.LayOrder[1], 2);
    EXPECT_EQ(ps.FirstBlockRow[2], c.start_row);
    EXPECT_EQ(ps.FirstBlockCol[2], c.start_col);
    // Each department must have got all its blocks, not just a start in the right place.
    for (int d = 1; d <= 4; ++d) EXPECT_EQ(BlocksOf(ps, d), ps.BlockCount[d]) << d;
    EXPECT_TRUE(ps.DimensionsVisited);
    EXPECT_EQ(Text(rig.AtKey(rig.backend.used() - 1), 25), "HIT 'Enter' TO CONTINUE");  // shown with its score
  }
}

TEST(ChangeLayoutDimensions, ASecondVisitKeepsTheLengthBuiltBefore) {
  // Both visits read from the same keys: width 10, then width 12, each with a Return for the
  // layout shown.
  Rig rig("1\r10\r\r1\r12\r\r");
  ProblemState ps = PlantWithLayout();
  int cols_after_first = 0;
  ASSERT_TRUE(rig.Run([&] {
    ChangeLayoutDimensions(ps, rig.con);
    // Read between the visits, because the second construction may change GridCols again.
    cols_after_first = ps.GridCols;
    ChangeLayoutDimensions(ps, rig.con);
  }));
  EXPECT_EQ(ps.FirstBlockRow[2], 6);
  // Had the second visit opened the length again, the start column would be 38 / 2 = 19 whatever
  // the first one left.
  EXPECT_EQ(ps.FirstBlockCol[2], static_cast<int>(host::RoundHalfEven(cols_after_first / 2.0)));
  EXPECT_LE(ps.GridCols, cols_after_first);
}

TEST(ChangeLayoutDimensions, NoneLeavesTheLayoutExactlyAsItWas) {
  // The second set has two answers refused by the menu before the 3, which must not disturb the
  // copy that is put back.
  for (const char* keys : {"3\r", "123\r9\r3\r"}) {
    SCOPED_TRACE(keys);
    Rig rig(keys);
    ProblemState ps = PlantWithLayout();
    const ProblemState before = ps;
    ASSERT_TRUE(rig.Run([&] { ChangeLayoutDimensions(ps, rig.con); }));
    // Compares the whole table, though only the cells inside the frame are put back; it holds
    // because the plant has no blocks beyond its frame.
    EXPECT_EQ(ps.LayoutGrid, before.LayoutGrid);
    EXPECT_EQ(ps.GridRows, before.GridRows);
    EXPECT_EQ(ps.GridCols, before.GridCols);
    // The dialogue copies NodalCopy into the working diagram before it asks, and "none" does not
    // undo that.
    EXPECT_EQ(ps.NodalDiagram, ps.NodalCopy);
    EXPECT_TRUE(ps.DimensionsVisited);  // also "none" ends the first visit
  }
}

TEST(ChangeLayoutDimensions, AFrameWithoutRoomPutsTheLayoutBackAndAsksAgain) {
  // Length 4, a Return for the message, then "none" in the second round, which ends the loop.
  Rig rig("2\r4\r\r3\r");
  ProblemState ps = Tight();
  const ProblemState before = ps;
  ASSERT_TRUE(rig.Run([&] { ChangeLayoutDimensions(ps, rig.con); }));
  EXPECT_EQ(Text(rig.After(2), 1), " *****  NOT POSSIBLE, INCREASE YOUR DIMENSION *****?");
  const console::TextScreen& again = rig.After(3);
  EXPECT_EQ(Text(again, 20), "The present WIDTH of your layout (Top to Bottom) = 4 blocks");
  EXPECT_EQ(Text(again, 21), "and LENGTH (Left to Right) = 5 blocks");
  EXPECT_EQ(ps.LayoutGrid, before.LayoutGrid);
  EXPECT_EQ(ps.GridRows, 4);
  // The length had been set to 4 for the attempt, so 5 shows that it was taken back.
  EXPECT_EQ(ps.GridCols, 5);
}

}  // namespace
}  // namespace korvel
