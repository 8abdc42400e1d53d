#include "korvel/improve/layout_moves.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "korvel/layout/layout_fixture.h"
#include "korvel/layout/layout_score.h"
#include "korvel/store/saved_plant_fixture.h"
#include "korvel/testing/generated_plant.h"
#include "korvel/testing/layout_checks.h"

namespace korvel {
namespace {

using fixtures::DrawGrid;

// Made-up plants as the construction lays them, and some with blocks
// exchanged at random, as the block interchange can leave departments in
// pieces.
std::vector<ProblemState> RandomLayouts() {
  std::vector<ProblemState> layouts;
  SearchRandom random{7};
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const fixtures::PlantRecipe recipe{.depts = 3 + static_cast<int>(seed),
                                       .blocks = 20 + 15 * static_cast<int>(seed),
                                       .items = 2 + static_cast<int>(seed),
                                       .x_percent = seed % 2 ? 10 : 0,
                                       .seed = seed};
    std::optional<ProblemState> ps = fixtures::GeneratedPlant(recipe);
    if (!ps) continue;
    layouts.push_back(*ps);
    for (int swaps = 0; swaps < 4; ++swaps) {
      const int r1 = 1 + random.Below(ps->GridRows), c1 = 1 + random.Below(ps->GridCols);
      const int r2 = 1 + random.Below(ps->GridRows), c2 = 1 + random.Below(ps->GridCols);
      std::swap(ps->LayoutGrid[r1][c1], ps->LayoutGrid[r2][c2]);
    }
    layouts.push_back(*ps);
  }
  return layouts;
}

// The grid of `w` against the rules the start set, counted afresh, and its
// score and gaps against ScoreLayout.
void ExpectKeepsTheRules(WorkingLayout& w, ProblemState& ps, const std::vector<fixtures::DepartmentShape>& start,
                         int start_enclosed) {
  CopyGrid(w, ps);
  EXPECT_LE(fixtures::EnclosedEmptyBlocks(ps), start_enclosed);
  EXPECT_EQ(EnclosedEmpty(w), fixtures::EnclosedEmptyBlocks(ps));
  const std::vector<fixtures::DepartmentShape> now = fixtures::Shapes(ps);
  for (int d = 1; d <= ps.DeptCount; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(now[d].blocks, ps.BlockCount[d]);
    EXPECT_LE(now[d].pieces, start[d].pieces);
    EXPECT_LE(now[d].perimeter, std::max(5 * LeastPerimeter(ps.BlockCount[d]) / 4, start[d].perimeter));
    EXPECT_EQ(now[d].perimeter, w.perimeter[d]);
  }
  ScoreLayout(ps, ps);
  EXPECT_EQ(ShownScore(w), ps.LayoutScore);
  for (int d1 = 1; d1 < ps.DeptCount; ++d1)
    for (int d2 = d1 + 1; d2 <= ps.DeptCount; ++d2) EXPECT_EQ(w.gap[w.Pair(d1, d2)], ps.BlockGap[d1][d2]);
}

TEST(LayoutMoves, EveryMoveMadeKeepsTheRulesAndTheScoreOfScoreLayout) {
  constexpr int kDraws = 150;
  std::array<int, kMoveKinds> made_of_kind{};
  for (ProblemState& ps : RandomLayouts()) {
    const std::vector<fixtures::DepartmentShape> start = fixtures::Shapes(ps);
    const int start_enclosed = fixtures::EnclosedEmptyBlocks(ps);
    std::optional<WorkingLayout> w = MakeWorkingLayout(ps);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->most_enclosed, start_enclosed);
    SearchRandom random{static_cast<std::uint64_t>(ps.TotalBlocks)};
    Move move;
    for (int draw = 0; draw < kDraws; ++draw) {
      const int kind = random.Below(kMoveKinds);
      if (!ProposeMove(*w, random, static_cast<MoveKind>(kind), move)) continue;
      const std::vector<int16> owner = w->owner;
      const std::int64_t score = w->score;
      if (!MakeMove(*w, move)) {
        EXPECT_EQ(w->owner, owner);
        continue;
      }
      ++made_of_kind[kind];
      ExpectKeepsTheRules(*w, ps, start, start_enclosed);
      if (random.Below(2)) {
        TakeBack(*w, move);
        EXPECT_EQ(w->owner, owner);
        EXPECT_EQ(w->score, score);
      }
    }
  }
  for (const int made : made_of_kind) EXPECT_GT(made, 0);
}

TEST(LayoutMoves, EveryDescentStepKeptKeepsTheRulesAndNeverRaisesTheScore) {
  constexpr int kSteps = 300;
  for (ProblemState& ps : RandomLayouts()) {
    const std::vector<fixtures::DepartmentShape> start = fixtures::Shapes(ps);
    const int start_enclosed = fixtures::EnclosedEmptyBlocks(ps);
    std::optional<WorkingLayout> w = MakeWorkingLayout(ps);
    ASSERT_TRUE(w.has_value());
    SearchRandom random{3};
    Move move;
    for (int step = 0; step < kSteps; ++step) {
      const std::int64_t score = w->score;
      const std::vector<int16> owner = w->owner;
      if (DescentStep(*w, random, move)) {
        EXPECT_LE(w->score, score);
        ExpectKeepsTheRules(*w, ps, start, start_enclosed);
      } else {
        EXPECT_EQ(w->owner, owner);
        EXPECT_EQ(w->score, score);
      }
    }
  }
}

TEST(LayoutMoves, SwapsExchangeDepartmentsWholeOrTheirPlaces) {
  struct Case {
    MoveKind kind;
    std::vector<std::string> before, after;
    std::vector<int> blocks;
  };
  const Case cases[] = {
      {MoveKind::EqualSwap, {"11.22", "1...2"}, {"22011", "20001"}, {3, 3}},
      {MoveKind::PlaceSwap, {"1122222"}, {"2222211"}, {2, 5}},
      {MoveKind::PlaceSwap, {"11..", "122.", ".2.."}, {"2200", "2110", "0100"}, {3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before[0]);
    for (const std::uint64_t seed : {1, 2, 3, 4}) {  // either department drawn first
      ProblemState ps = fixtures::Problem({"A"}, {4, 4}, c.blocks);
      DrawGrid(ps, c.before);
      std::optional<WorkingLayout> w = MakeWorkingLayout(ps);
      ASSERT_TRUE(w.has_value());
      SearchRandom random{seed};
      Move move;
      ASSERT_TRUE(ProposeMove(*w, random, c.kind, move));
      ASSERT_TRUE(MakeMove(*w, move));
      CopyGrid(*w, ps);
      EXPECT_EQ(LayoutRows(ps), c.after) << seed;
    }
  }
}

TEST(LayoutMoves, AMoveThatBreaksARuleChangesNothing) {
  struct Case {
    const char* what;
    std::vector<std::string> grid;
    std::vector<int> blocks;
    std::vector<BlockChange> changes;  // cells as (row, column) of a grid 7 wide with its border
  };
  const auto at = [](int r, int c) { return r * 7 + c; };
  const Case cases[] = {
      // Department 1's middle block goes to 2, which gives it the middle of
      // its own row: 1 falls in two pieces.
      {"a department in pieces", {"11111", "22222"}, {5, 5}, {{at(1, 3), 1, 2}, {at(2, 3), 2, 1}}},
      // A hole in the middle of a 3 × 3 square and a block sticking out:
      // perimeter 18 where 15 is the cap.
      {"a perimeter over the cap", {"111..", "111..", "111.2"}, {9, 1}, {{at(2, 2), 1, 0}, {at(1, 4), 0, 1}}},
      // 1 takes the empty block at the foot of its ring and gives up its
      // corner: the two empty blocks inside the ring have no way out.
      {"empty blocks walled in", {"1111.", "1..1.", "11.1.", "2...."}, {9, 1}, {{at(3, 3), 0, 1}, {at(1, 1), 1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProblemState ps = fixtures::Problem({"A"}, {4, 4}, c.blocks);
    DrawGrid(ps, c.grid);
    std::optional<WorkingLayout> w = MakeWorkingLayout(ps);
    ASSERT_TRUE(w.has_value());
    const WorkingLayout before = *w;
    Move move;
    move.changes = c.changes;
    EXPECT_FALSE(MakeMove(*w, move));
    EXPECT_EQ(w->owner, before.owner);
    EXPECT_EQ(w->perimeter, before.perimeter);
    EXPECT_EQ(w->gap, before.gap);
    EXPECT_EQ(w->score, before.score);
  }
}

TEST(LayoutMoves, ALayoutMayWallInAsManyEmptyBlocksAsItStartedWith) {
  // The refused move above, in a layout that started with two empty blocks
  // walled in: the move keeps every other rule, so now it is made.
  ProblemState ps = fixtures::Problem({"A"}, {4, 4}, {9, 1});
  DrawGrid(ps, {"1111.", "1..1.", "11.1.", "2...."});
  std::optional<WorkingLayout> w = MakeWorkingLayout(ps);
  ASSERT_TRUE(w.has_value());
  EXPECT_EQ(w->most_enclosed, 0);
  w->most_enclosed = 2;
  const auto at = [](int r, int c) { return r * 7 + c; };
  Move move;
  move.changes = {{at(3, 3), 0, 1}, {at(1, 1), 1, 0}};
  EXPECT_TRUE(MakeMove(*w, move));
  EXPECT_EQ(EnclosedEmpty(*w), 2);
}

}  // namespace
}  // namespace korvel
