/*
 * Takes a scored layout from a saved plant whose own score and gaps are out of date, and checks
 * that score, pairs and areas come from the grid and leave the workspace as it was. A second test
 * follows the block side through its fallbacks.
 */
#include "korvel/layout/scored_layout.h"

#include <gtest/gtest.h>

#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

TEST(TakeScoredLayout, ScoresTheGridAfreshWhateverTheWorkspaceHolds) {
  ProblemState ps = PlantWithLayout();
  ps.LayoutScore = 77;  // a recalled layout's saved score, shown as it is
  ps.BlockGap = {};     // no scoring done yet
  const ScoredLayout layout = TakeScoredLayout(ps, {"", "receiving"}, 10);
  EXPECT_EQ(layout.score, 1);
  ASSERT_EQ(layout.pairs.size(), 6u);
  const PairShare& two_four = layout.pairs[4];  // pairs 1-2 1-3 1-4 2-3 2-4 3-4
  EXPECT_EQ(two_four.a, 2);
  EXPECT_EQ(two_four.b, 4);
  EXPECT_EQ(two_four.code, "O");
  EXPECT_EQ(two_four.between, 1);
  EXPECT_EQ(two_four.share, 1);
  EXPECT_EQ(layout.blocks, (std::vector<int>{0, 10, 12, 8, 6}));
  EXPECT_EQ(layout.names, (std::vector<std::string>{"", "receiving", "", "", ""}));
  // Department 2 holds 12 blocks; with side 10 that is 12 * 10 * 10 = 1200. Side 0 yields no area
  // rather than an area of 0.
  EXPECT_EQ(AreaOf(layout, 2), 1200);
  EXPECT_EQ(AreaOf(TakeScoredLayout(ps, {}, 0), 2), std::nullopt);
  EXPECT_EQ(ps.LayoutScore, 77) << "the workspace is only read";
}

TEST(DialogueBlockSide, TakesTheAreasBlockSideElseTheDistancesOne) {
  ProblemState ps;
  EXPECT_EQ(DialogueBlockSide(ps), 0);
  ps.DistanceBlockSide = 30;
  EXPECT_EQ(DialogueBlockSide(ps), 30);
  ps.BlockSide = 12;
  EXPECT_EQ(DialogueBlockSide(ps), 12);
}

}  // namespace
}  // namespace korvel
