#include "korvel/improve/improve_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvel/layout/layout_fixture.h"
#include "korvel/layout/layout_score.h"
#include "korvel/store/saved_plant_fixture.h"
#include "korvel/testing/generated_plant.h"
#include "korvel/testing/layout_checks.h"
#include "korvel/testing/renumbered_plant.h"

namespace korvel {
namespace {

using fixtures::DrawGrid;

// A clock that never moves: nothing but the steps can end the search.
std::chrono::steady_clock::time_point StalledClock() { return {}; }

// The cap keeps its default of a minute. It has to be above zero: a stalled clock would equal a
// deadline of no length, and the check before the first step would end the search.
ImprovementEffort Steps(long steps) { return {.steps = steps, .now = &StalledClock}; }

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
    // Scored before the copies are taken, so both runs carry the start's LayoutScore and the
    // checks on untouched fields have a known value to compare with.
    ScoreLayout(*plant, *plant);
    const int16 start = plant->LayoutScore;
    const std::vector<fixtures::DepartmentShape> shapes = fixtures::Shapes(*plant);
    ProblemState once = *plant, twice = *plant;
    const Improvement first = ImproveLayout(once, once, Steps(1500));
    const Improvement second = ImproveLayout(twice, twice, Steps(1500));
    EXPECT_TRUE(first.searched);
    EXPECT_EQ(first.start_score, start);
    EXPECT_LE(first.score, start);
    // Counts plants that got better. A single plant may stay as it was, but a search that did
    // nothing at all would pass the other checks and fail only the count after the loop.
    improved += first.score < start;
    EXPECT_EQ(LayoutRows(once), LayoutRows(twice));
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.steps, second.steps);
    // Only the grid changes.
    EXPECT_EQ(once.BlockGap, plant->BlockGap);
    // Still the start's score here, not the improved one, so this has to come before the rescoring
    // below overwrites it.
    EXPECT_EQ(once.LayoutScore, plant->LayoutScore);
    EXPECT_EQ(once.BlockCount, plant->BlockCount);
    EXPECT_EQ(once.NodalCopy, plant->NodalCopy);
    EXPECT_EQ(once.GridRows, plant->GridRows);
    EXPECT_EQ(once.GridCols, plant->GridCols);
    ScoreLayout(once, once);
    EXPECT_EQ(once.LayoutScore, first.score);
    EXPECT_LE(fixtures::EnclosedEmptyBlocks(once), fixtures::EnclosedEmptyBlocks(*plant));
    const std::vector<fixtures::DepartmentShape> now = fixtures::Shapes(once);
    for (int d = 1; d <= once.DeptCount; ++d) {
      EXPECT_EQ(now[d].blocks, shapes[d].blocks);
      // At most, not equal: a department that starts in several pieces may be joined up by the
      // search, while its block count has to stay exact.
      EXPECT_LE(now[d].pieces, shapes[d].pieces);
    }
  }
  EXPECT_GT(improved, 0);
}

TEST(ImproveLayout, WallsInNoMoreEmptyBlocksThanTheStartHad) {
  // Plants of the sizes where a search free to wall in empty blocks did so
  // most, each also with its departments renumbered.
  const fixtures::PlantRecipe recipes[] = {
      {.depts = 12, .blocks = 400, .items = 6, .x_percent = 0, .seed = 8},
      {.depts = 16, .blocks = 500, .items = 16, .x_percent = 10, .seed = 22},
      {.depts = 18, .blocks = 450, .items = 9, .x_percent = 0, .seed = 25},
      {.depts = 20, .blocks = 608, .items = 20, .x_percent = 10, .seed = 32},
  };
  std::vector<ProblemState> plants;
  for (const fixtures::PlantRecipe& recipe : recipes)
    if (std::optional<ProblemState> plant = fixtures::GeneratedPlant(recipe)) {
      plants.push_back(*plant);
      plants.push_back(fixtures::Renumbered(*plant, recipe.seed));
    }
  // A recipe without room is skipped and each other one adds two plants, so at least two of the
  // four recipes must be laid out.
  ASSERT_GE(plants.size(), 4u);
  int improved = 0;
  for (const ProblemState& plant : plants) {
    SCOPED_TRACE(plant.TotalBlocks);
    ProblemState ps = plant;
    const Improvement result = ImproveLayout(ps, ps, Steps(20000));
    improved += result.score < result.start_score;
    EXPECT_LE(fixtures::EnclosedEmptyBlocks(ps), fixtures::EnclosedEmptyBlocks(plant));
  }
  EXPECT_GT(improved, 0);
}

// Each start already has the least score its frame allows, so the loop ends before its first step.
// Without negative values that least is 0; for the X pair in 2 rows by 5 columns the widest gap is
// 2 + 5 − 3 = 4, giving −4.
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
    const Improvement result = ImproveLayout(ps, ps, Steps(1000));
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
  const Improvement result = ImproveLayout(ps, ps, Steps(20000));
  // Brings BlockGap up to date with the new grid before the gaps are read.
  ScoreLayout(ps, ps);
  EXPECT_EQ(ps.BlockGap[1][2], 0);
  EXPECT_EQ(ps.BlockGap[1][3], 3);
  // The touching A pair adds 0 and the X pair −3. Opposite corners are 6 steps apart, each
  // department's second block takes one off, and a distance of 4 is a gap of 3. The search's own
  // bound is −(4 + 4 − 3) = −5, out of reach here, so all 20000 steps run.
  EXPECT_EQ(result.score, -3);
}

TEST(ImproveLayout, LeavesALayoutItCannotTake) {
  // Department 2 holds a block more than its count, as a recall of files of
  // two problems can.
  ProblemState ps = PlantWithLayout();
  ps.BlockCount[2] = 11;
  const Improvement result = ImproveLayout(ps, ps, Steps(1000));
  // No working layout can be made, so the result keeps its defaults and the grid is never written.
  EXPECT_FALSE(result.searched);
  EXPECT_EQ(result.steps, 0);
  EXPECT_EQ(LayoutRows(ps), PlantLayoutRows());
}

// Each reading of this clock is a minute after the one before.
std::chrono::steady_clock::time_point RacingClock() {
  // Static, so time carries on between readings; only the differences matter to the search.
  static std::chrono::steady_clock::time_point now;
  return now += std::chrono::minutes(1);
}

TEST(ImproveLayout, StopsAtItsStepsOrAtTheCap) {
  std::optional<ProblemState> plant =
      fixtures::GeneratedPlant({.depts = 16, .blocks = 300, .items = 16, .x_percent = 0, .seed = 5});
  ASSERT_TRUE(plant.has_value());
  ProblemState limited = *plant, capped = *plant;
  const Improvement at_steps = ImproveLayout(limited, limited, Steps(77));
  // The clock is read every 32 steps, and 77 is no multiple of that, so the exact count comes from
  // the step limit.
  EXPECT_EQ(at_steps.steps, 77);
  EXPECT_FALSE(at_steps.capped);
  const Improvement at_cap = ImproveLayout(capped, capped, {.steps = 77, .now = &RacingClock});
  // The first reading sets the deadline one minute on; the second, before step 1, lands exactly on
  // it, and reaching the deadline is enough to stop.
  EXPECT_EQ(at_cap.steps, 0);
  EXPECT_TRUE(at_cap.capped);
  EXPECT_EQ(LayoutRows(capped), LayoutRows(*plant));
}

TEST(ImproveLayout, TheDefaultEffortGivesTheSameLayoutUnderAStalledClockAsUnderTheRealOne) {
  // A large plant and the machine shop; the real clock's cap lies far
  // beyond the default steps, so the clock has no say in the layout.
  std::vector<ProblemState> plants = {*fixtures::LaidOut(fixtures::MachineShop())};
  plants.push_back(*fixtures::GeneratedPlant({.depts = 20, .blocks = 400, .items = 20, .x_percent = 10, .seed = 30}));
  for (const ProblemState& plant : plants) {
    SCOPED_TRACE(plant.TotalBlocks);
    ProblemState real = plant, stalled = plant, again = plant;
    const Improvement by_real = ImproveLayout(real, real, {});
    const Improvement by_stalled = ImproveLayout(stalled, stalled, Steps(kDefaultImprovementSteps));
    // A second run under the same clock separates a search that does not repeat itself from one
    // that the clock influences.
    ImproveLayout(again, again, Steps(kDefaultImprovementSteps));
    // A machine slow enough to reach the cap fails here; the comparisons below hold only when both
    // runs took the same steps.
    EXPECT_FALSE(by_real.capped);
    EXPECT_EQ(by_real.steps, by_stalled.steps);
    EXPECT_EQ(by_real.score, by_stalled.score);
    EXPECT_EQ(LayoutRows(real), LayoutRows(stalled));
    EXPECT_EQ(LayoutRows(again), LayoutRows(stalled));
  }
}

}  // namespace
}  // namespace korvel
