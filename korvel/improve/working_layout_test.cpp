/*
 * Checks the state a layout starts its improvement with. Small grids drawn as rows of digits, and
 * a few generated plants, go through MakeWorkingLayout. Its gaps and score are then held against
 * what ScoreLayout writes into the same problem state, its shape limits against numbers worked out
 * by hand.
 */
#include "korvel/improve/working_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvel/layout/layout_fixture.h"
#include "korvel/layout/layout_score.h"
#include "korvel/testing/generated_plant.h"

namespace korvel {
namespace {

using fixtures::DrawGrid;

// For 608 blocks, 49² = 2401 falls short of 4 × 608 = 2432, so the half perimeter is 50.
TEST(LeastPerimeter, OfBlocksInOnePiece) {
  // n, the perimeter of the squarest shape of n blocks.
  const int cases[][2] = {{1, 4}, {2, 6}, {3, 8}, {4, 8}, {5, 10}, {6, 10}, {7, 12}, {9, 12}, {10, 14}, {608, 100}};
  for (const auto& c : cases) EXPECT_EQ(LeastPerimeter(c[0]), c[1]) << c[0];
}

TEST(MakeWorkingLayout, RefusesALayoutThatDoesNotHoldItsBlocks) {
  constexpr int kOwn = -1;  // the frame the grid's rows give
  struct Case {
    const char* what;
    std::vector<std::string> grid;
    std::vector<int> blocks;
    int rows = kOwn, cols = kOwn;
  };
  // The third grid matches both counts, so only the stray 3 refuses it; in the fourth, department
  // 2 holds its 0 blocks, so only the minimum of one does.
  const Case cases[] = {
      {"a department short of its count", {"112."}, {3, 2}},
      {"a department over its count", {"1122"}, {1, 2}},
      {"a block beyond the last department", {"1123"}, {2, 1}},
      {"a department without blocks", {"11.."}, {2, 0}},
      {"one department", {"11"}, {2}},
      {"no rows", {"12"}, {1, 1}, 0},
      {"more columns than the grid holds", {"12"}, {1, 1}, kOwn, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> chart(c.blocks.size() - 1, "A");  // two departments at most
    ProblemState ps = fixtures::Problem(chart, std::vector<int>(c.blocks.size()), c.blocks);
    DrawGrid(ps, c.grid);
    // Set after DrawGrid, so that the case's frame replaces the drawn one.
    if (c.rows != kOwn) ps.GridRows = static_cast<int16>(c.rows);
    if (c.cols != kOwn) ps.GridCols = static_cast<int16>(c.cols);
    EXPECT_FALSE(MakeWorkingLayout(ps).has_value());
  }
}

TEST(MakeWorkingLayout, StartsFromTheGapsAndScoreOfScoreLayout) {
  std::vector<ProblemState> layouts;
  ProblemState apart = fixtures::Problem({"AX", "I"}, {3, 1, 1}, {3, 2, 4});
  // Departments 1 and 2 touch, gap 0; 1 and 3 have two blocks between them in the top row, 2 and 3
  // one in the bottom row.
  DrawGrid(apart, {"11..3", "1...3", "22.33"});
  layouts.push_back(apart);
  for (const std::uint64_t seed : {1, 2, 3})
    if (auto ps = fixtures::GeneratedPlant({.depts = 12, .blocks = 160, .items = 10, .x_percent = 10, .seed = seed}))
      layouts.push_back(*ps);
  for (ProblemState& ps : layouts) {
    const std::optional<WorkingLayout> w = MakeWorkingLayout(ps);
    ASSERT_TRUE(w.has_value());
    ScoreLayout(ps, ps);
    EXPECT_EQ(ShownScore(*w), ps.LayoutScore);
    for (int d1 = 1; d1 < ps.DeptCount; ++d1)
      for (int d2 = d1 + 1; d2 <= ps.DeptCount; ++d2) {
        EXPECT_EQ(w->gap[w->Pair(d1, d2)], ps.BlockGap[d1][d2]) << d1 << "," << d2;
        // UpdateGaps reads the old gap from its own department's side, so a stale mirror entry
        // would put the score out.
        EXPECT_EQ(w->gap[w->Pair(d2, d1)], ps.BlockGap[d1][d2]) << d1 << "," << d2;
      }
  }
}

TEST(MakeWorkingLayout, LetsEachShapeGrowToItsCapOrKeepItsOwn) {
  // 1: a 2 × 3 rectangle, perimeter 10, least 10, cap 12. 2: a row of six,
  // perimeter 14 above the cap of 12, kept. 3: nine blocks in three pieces
  // of perimeters 10, 6 and 4; least 12, cap 15, the 20 it has kept.
  ProblemState ps = fixtures::Problem({"UU", "U"}, {0, 0, 0}, {6, 6, 9});
  DrawGrid(ps, {"111.333", "111.333", "222222.", "33..3.."});
  const std::optional<WorkingLayout> w = MakeWorkingLayout(ps);
  ASSERT_TRUE(w.has_value());
  EXPECT_EQ(w->perimeter[1], 10);
  // 5 × 10 / 4 in whole numbers: 12.5 is cut to 12.
  EXPECT_EQ(w->rules[1].most_perimeter, 12);
  EXPECT_EQ(w->rules[1].most_pieces, 1);
  EXPECT_EQ(w->perimeter[2], 14);
  EXPECT_EQ(w->rules[2].most_perimeter, 14);
  EXPECT_EQ(w->perimeter[3], 10 + 6 + 4);
  EXPECT_EQ(w->rules[3].most_perimeter, 20);
  EXPECT_EQ(w->rules[3].most_pieces, 3);
}

}  // namespace
}  // namespace korvel
