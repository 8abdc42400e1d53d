/*
 * Checks the layout score on small hand-drawn grids, then how the result is shown and recorded.
 * The scoring tests build a problem from relationship letters, draw digits as blocks, call
 * ScoreLayout with the problem as both input and output, and compare gaps and total with
 * hand-worked numbers. The display tests run ShowScore inside a console rig fed with scripted keys
 * and read back the screen as it stood at a key. ShowScore zeroes LayoutScore at the end, so these
 * tests read the result from LastScore and ScoreHistory.
 */
#include "korvel/layout/layout_score.h"

#include <gtest/gtest.h>

#include "console/testing/rig.h"
#include "korvel/layout/block_layout.h"
#include "korvel/layout/layout_fixture.h"

namespace korvel {
namespace {

using console::Text;
using fixtures::DrawGrid;

TEST(ScoreLayout, ValueTimesTheBlocksInBetween) {
  struct Case {
    const char* what;
    std::vector<std::string> chart;
    std::vector<std::string> grid;
    std::vector<int> blocks;
    int gap12, score;
  };
  // A gap is row distance plus column distance minus 1, so diagonal neighbours give 1 + 1 - 1 = 1.
  // In the X case columns 1 and 6 give 5 - 1 = 4, times -1. In the last case the diagonal pairs
  // 1-4 and 2-3 do have a gap of 1, but their U is worth 0.
  const Case cases[] = {
      {"side by side", {"A"}, {"1122"}, {2, 2}, 0, 0},
      {"one empty column between", {"A"}, {"11.22"}, {2, 2}, 1, 4},
      {"diagonal neighbours", {"A"}, {"1.", ".2"}, {1, 1}, 1, 4},
      {"nearest blocks, not first ones", {"E"}, {"1...", "1...", "1...", "11.2"}, {5, 1}, 1, 3},
      {"an X pair apart lowers the score", {"X"}, {"1....2"}, {1, 1}, 4, -4},
      {"a foreign block between counts", {"AU", "U"}, {"132"}, {1, 1, 1}, 1, 4},
      {"every related pair touches", {"AEU", "UI", "O"}, {"1122", "3344"}, {2, 2, 2, 2}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The totals only tell Problem how many departments there are; the score never reads them, so
    // zeros will do.
    ProblemState ps = fixtures::Problem(c.chart, std::vector<int>(c.blocks.size()), c.blocks);
    DrawGrid(ps, c.grid);
    ScoreLayout(ps, ps);
    EXPECT_EQ(ps.BlockGap[1][2], c.gap12);
    EXPECT_EQ(ps.BlockGap[2][1], c.gap12);
    EXPECT_EQ(ps.LayoutScore, c.score);
  }
}

TEST(ScoreLayout, DepartmentsOffTheGridAndThe16BitWrap) {
  // Gaps of 999 for a department without a block: 20 × 999 twice is 39960,
  // which a 16-bit score holds as 39960 - 65536.
  ProblemState ps = fixtures::Problem({"UU", "U"}, {0, 0, 0}, {1, 1, 1});
  // No code letter is worth 20. The value is set directly so that one product, 19980, still fits
  // in 16 bits and the sum of two does not.
  ps.RelValue[1][3] = ps.RelValue[3][1] = 20;
  ps.RelValue[2][3] = ps.RelValue[3][2] = 20;
  DrawGrid(ps, {"12"});
  ScoreLayout(ps, ps);
  EXPECT_EQ(ps.BlockGap[1][3], 999);
  EXPECT_EQ(ps.BlockGap[2][3], 999);
  EXPECT_EQ(ps.LayoutScore, 39960 - 65536);
}

TEST(ScoreLayout, AFirstDepartmentShortOfItsBlocksKeepsItsOldGaps) {
  ProblemState ps = fixtures::Problem({"AA", "A"}, {0, 0, 0}, {3, 1, 1});
  // The 7 differs from the gaps the grid would give, 1 for pair 1-2 and 3 for pair 1-3, so an
  // overwrite would show.
  ps.BlockGap[1][2] = ps.BlockGap[2][1] = 7;
  ps.BlockGap[1][3] = ps.BlockGap[3][1] = 7;
  DrawGrid(ps, {"11.2.3"});
  ScoreLayout(ps, ps);
  EXPECT_EQ(ps.BlockGap[1][2], 7);
  EXPECT_EQ(ps.BlockGap[1][3], 7);
  EXPECT_EQ(ps.BlockGap[2][3], 1);
  // Gaps left from before still count towards the score.
  EXPECT_EQ(ps.LayoutScore, 4 * 7 + 4 * 7 + 4 * 1);
}

TEST(ScoreLayout, OnlyTheFirstBlockCountBlocksOfEachDepartmentCount) {
  // Block counts of 1: the scans stop at the first block in reading order,
  // so the 1 and the 2 that touch lower down are never compared.
  ProblemState ps = fixtures::Problem({"A"}, {0, 0}, {1, 1});
  // The first blocks are (1, 1) and (1, 4), giving 3 - 1 = 2 and a score of 4 × 2; comparing all
  // blocks would give 0.
  DrawGrid(ps, {"1..2", "..12"});
  ScoreLayout(ps, ps);
  EXPECT_EQ(ps.BlockGap[1][2], 2);
  EXPECT_EQ(ps.LayoutScore, 8);
}

TEST(ShowScore, ARedrawScoresTheSameLayoutAgain) {
  console::Rig rig("\r\r");
  ProblemState ps = fixtures::MachineShop();
  fixtures::SetDiagram(ps, {{0, 0, 0, 0}, {0, 8, 7, 0}, {9, 6, 4, 2}, {10, 5, 3, 1}}, 3, 3);
  ps.GridRows = 16;
  ps.GridCols = 38;
  ASSERT_TRUE(LayBlocks(ps, ps));
  ASSERT_TRUE(rig.Run([&] {
    ShowScore(ps, rig.con);
    // The second call computes afresh only because the first left 0 here; a positive rest would be
    // shown as a saved score.
    EXPECT_EQ(ps.LayoutScore, 0);
    ShowScore(ps, rig.con);
  }));
  EXPECT_GT(ps.LastScore, 0);
  EXPECT_EQ(Text(rig.AtKey(0), 20), Text(rig.AtKey(1), 20));
}

TEST(ShowScore, ComputesShowsRecordsAndClears) {
  console::Rig rig("\r");
  ProblemState ps = fixtures::Problem({"A"}, {4, 4}, {2, 2});
  DrawGrid(ps, {"11.22"});
  ps.PassNumber = 1;
  ASSERT_TRUE(rig.Run([&] { ShowScore(ps, rig.con); }));
  const console::TextScreen& shown = rig.AtKey(0);
  EXPECT_EQ(Text(shown, 20), " The  S C O R E  for the above LAYOUT = 4");
  EXPECT_EQ(Text(shown, 21), "");
  EXPECT_EQ(Text(shown, 22), "(if HARD COPY is desired, press the 'Shift' AND the 'Prt Sc' keys");
  EXPECT_EQ(Text(shown, 23), " AT THE SAME TIME)");
  EXPECT_EQ(Text(shown, 24), "");
  EXPECT_EQ(Text(shown, 25), "HIT 'Enter' TO CONTINUE");
  EXPECT_EQ(ps.LastScore, 4);
  EXPECT_EQ(ps.ScoreHistory[1], 4);
  EXPECT_EQ(ps.LayoutScore, 0);
  EXPECT_EQ(rig.Final().window_top, 20);
  EXPECT_EQ(rig.Final().window_bottom, 25);
}

TEST(ShowScore, ASavedScoreIsShownUnchanged) {
  console::Rig rig("\r");
  ProblemState ps = fixtures::Problem({"A"}, {4, 4}, {2, 2});
  DrawGrid(ps, {"11.22"});
  // Any positive value skips the computation; the grid itself would score 4.
  ps.LayoutScore = 37;
  ASSERT_TRUE(rig.Run([&] { ShowScore(ps, rig.con); }));
  EXPECT_EQ(Text(rig.AtKey(0), 20), " The  S C O R E  for the above LAYOUT = 37");
  EXPECT_EQ(ps.LastScore, 37);
  EXPECT_EQ(ps.LayoutScore, 0);
}

TEST(ShowScore, HistorySlotsFollowThePassNumber) {
  struct Case {
    int pass;
    std::vector<int> slots;  // ScoreHistory 0..3
  };
  // Pass 2 writes slot 1 as well as its own.
  const Case cases[] = {{0, {4, 0, 0, 0}}, {1, {0, 4, 0, 0}}, {2, {0, 4, 4, 0}}, {3, {0, 0, 0, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pass);
    console::Rig rig("\r");
    ProblemState ps = fixtures::Problem({"A"}, {4, 4}, {2, 2});
    DrawGrid(ps, {"11.22"});
    ps.PassNumber = static_cast<int16>(c.pass);
    ASSERT_TRUE(rig.Run([&] { ShowScore(ps, rig.con); }));
    EXPECT_EQ(std::vector<int>(ps.ScoreHistory.begin(), ps.ScoreHistory.begin() + 4), c.slots);
  }
}

TEST(ShowScore, SilentRecomputesAndShowsNothing) {
  console::Rig rig("");
  ProblemState ps = fixtures::Problem({"A"}, {4, 4}, {2, 2});
  DrawGrid(ps, {"11.22"});
  ps.IterationMode = true;
  ps.ShowIterations = false;
  ps.PassNumber = 4;
  // The silent path ignores a saved score, so 4 replaces this 37.
  ps.LayoutScore = 37;
  ASSERT_TRUE(rig.Run([&] { ShowScore(ps, rig.con); }));
  EXPECT_EQ(ps.LastScore, 4);
  EXPECT_EQ(ps.ScoreHistory[4], 4);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(Text(rig.Final(), row), "") << row;
}

}  // namespace
}  // namespace korvel
