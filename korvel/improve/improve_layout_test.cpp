#include "korvel/improve/improve_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvel/layout/layout_fixture.h"
#include "korvel/layout/layout_score.h"
#include "korvel/store/saved_plant_fixture.h"
#include "korvel/testing/generated_plant.h"
#include "korvel/testing/layout_checks.h"

namespace korvel {
namespace {

using fixtures::DrawGrid;

// A step limit, and time enough that it always ends the search first.
ImprovementBudget Steps(long steps) { return {.time = std::chrono::hours(1), .steps = steps}; }

TEST(ImproveLayout, NeverWorseTheSameEveryTimeAndScoredAsScoreLayout) {
  const fixtures::PlantRecipe recipes[] = {
      {.depts = 6, .blocks = 40, .items = 4, .x_percent = 0, .seed = 11},
      {.depts = 10, .blocks = 120, .items = 8, .x_percent = 10, .seed = 12},
      {.depts = 14, .blocks = 200, .items = 12, .x_percent = 5, .seed = 13},
  };
  int improved = 0;
  for (const fixtures::PlantRecipe& recipe : recipes) {
    SCOPED_TRACE(recipe.seed);
    std::optional<ProblemState> plant = fixtures::GeneratedPlant(recipe);
    ASSERT_TRUE(plant.has_value());
    ScoreLayout(*plant, *plant);
    const int16 start = plant->LayoutScore;
    const std::vector<fixtures::DepartmentShape> shapes = fixtures::Shapes(*plant);
    ProblemState once = *plant, twice = *plant;
    const Improvement first = ImproveLayout(once, Steps(1500));
    const Improvement second = ImproveLayout(twice, Steps(1500));
    EXPECT_TRUE(first.searched);
    EXPECT_EQ(first.start_score, start);
    EXPECT_LE(first.score, start);
    improved += first.score < start;
    EXPECT_EQ(LayoutRows(once), LayoutRows(twice));
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.steps, second.steps);
    // Only the grid changes.
    EXPECT_EQ(once.BlockGap, plant->BlockGap);
    EXPECT_EQ(once.LayoutScore, plant->LayoutScore);
    EXPECT_EQ(once.BlockCount, plant->BlockCount);
    EXPECT_EQ(once.NodalCopy, plant->NodalCopy);
    EXPECT_EQ(once.GridRows, plant->GridRows);
    EXPECT_EQ(once.GridCols, plant->GridCols);
    ScoreLayout(once, once);
    EXPECT_EQ(once.LayoutScore, first.score);
    const std::vector<fixtures::DepartmentShape> now = fixtures::Shapes(once);
    for (int d = 1; d <= once.DeptCount; ++d) {
      EXPECT_EQ(now[d].blocks, shapes[d].blocks);
      EXPECT_LE(now[d].pieces, shapes[d].pieces);
    }
  }
  EXPECT_GT(improved, 0);
}

TEST(ImproveLayout, ALayoutThatCannotBeBetteredComesBackUnchanged) {
  struct Case {
    const char* what;
    std::vector<std::string> chart, grid;
    std::vector<int> blocks;
    int score;
  };
  const Case cases[] = {
      {"every related pair touches", {"AEU", "UI", "O"}, {"1122", "3344"}, {2, 2, 2, 2}, 0},
      {"no pair related", {"UU", "U"}, {"1.2", "..3"}, {1, 1, 1}, 0},
      {"an X pair as far apart as the frame allows", {"X"}, {"1....", "....2"}, {1, 1}, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProblemState ps = fixtures::Problem(c.chart, std::vector<int>(c.blocks.size()), c.blocks);
    DrawGrid(ps, c.grid);
    const std::vector<std::string> drawn = LayoutRows(ps);
    const Improvement result = ImproveLayout(ps, Steps(1000));
    EXPECT_TRUE(result.searched);
    EXPECT_EQ(result.steps, 0);
    EXPECT_EQ(result.start_score, c.score);
    EXPECT_EQ(result.score, c.score);
    EXPECT_EQ(LayoutRows(ps), drawn);
  }
}

TEST(ImproveLayout, DrivesXPairsApart) {
  // 1 and 2 related A, 3 and 1 X: 3 ends at the far end from 1, 2 beside 1.
  ProblemState ps = fixtures::Problem({"AX", "U"}, {3, 4, -1}, {2, 2, 2});
  DrawGrid(ps, {"3311", "22..", "....", "...."});
  const Improvement result = ImproveLayout(ps, Steps(20000));
  ScoreLayout(ps, ps);
  EXPECT_EQ(ps.BlockGap[1][2], 0);
  EXPECT_EQ(ps.BlockGap[1][3], 3);
  EXPECT_EQ(result.score, -3);
}

TEST(ImproveLayout, LeavesALayoutItCannotTake) {
  // Department 2 holds a block more than its count, as a recall of files of
  // two problems can.
  ProblemState ps = PlantWithLayout();
  ps.BlockCount[2] = 11;
  const Improvement result = ImproveLayout(ps, Steps(1000));
  EXPECT_FALSE(result.searched);
  EXPECT_EQ(result.steps, 0);
  EXPECT_EQ(LayoutRows(ps), PlantLayoutRows());
}

TEST(ImproveLayout, StopsAtTheStepLimitOrTheEndOfItsTime) {
  std::optional<ProblemState> plant =
      fixtures::GeneratedPlant({.depts = 16, .blocks = 300, .items = 16, .x_percent = 0, .seed = 5});
  ASSERT_TRUE(plant.has_value());
  ProblemState limited = *plant, timed_out = *plant;
  EXPECT_EQ(ImproveLayout(limited, Steps(77)).steps, 77);
  EXPECT_EQ(ImproveLayout(timed_out, {.time = std::chrono::milliseconds(0)}).steps, 0);
  EXPECT_EQ(LayoutRows(timed_out), LayoutRows(*plant));
}

}  // namespace
}  // namespace korvel
