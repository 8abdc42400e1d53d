#include "facloc/branch_and_bound.h"

#include <gtest/gtest.h>

#include <random>

#include "facloc/full_cost.h"
#include "facloc/improvement.h"
#include "facloc/lower_bound.h"
#include "facloc/problem_fixture.h"

namespace facloc {
namespace {

// From any incumbent, a good one or a poor one, the proof ends with the
// optimum that trying every assignment finds, and never calls a dearer one
// optimal; with more workers it gives the same assignment.
TEST(ProveOptimum, FindsTheEnumeratedOptimumFromAnyIncumbent) {
  std::mt19937 random(8);
  for (int n = 1; n <= 8; ++n) {
    for (int k = 0; k < 4; ++k) {
      const DoubleProblem problem = Widen(RandomProblem(n, random));
      const CostedAssignment optimum = EnumeratedOptimum(problem);
      const Placement poor = ToPlacement(n, RandomAssignment(n, random));
      for (const CostedAssignment& incumbent : {optimum, CostedAssignment{poor, FullCost(problem, poor)}}) {
        const Proof proof = ProveOptimum(problem, incumbent, {});
        ASSERT_TRUE(proof.complete);
        EXPECT_EQ(proof.best.cost, optimum.cost) << "n " << n << ", problem " << k;
        EXPECT_EQ(FullCost(problem, proof.best.P), optimum.cost);
        EXPECT_EQ(proof.bound, optimum.cost);
        const Proof shared = ProveOptimum(problem, incumbent, {}, 3);
        EXPECT_TRUE(shared.complete);
        EXPECT_EQ(shared.best.P, proof.best.P);
        EXPECT_EQ(shared.bound, proof.bound);
      }
    }
  }
}

// Through the whole improvement: OPTIMAL only on the optimum, and the bound
// then equal to the cost; a search of no moves leaves the proof the work.
TEST(ProveOptimum, MakesTheImprovementOptimalOnlyAtTheOptimum) {
  std::mt19937 random(9);
  for (int n = 2; n <= 8; ++n) {
    const DoubleProblem problem = Widen(RandomProblem(n, random));
    const double optimum = EnumeratedOptimum(problem).cost;
    for (const std::int64_t moves : {std::int64_t{0}, kDefaultImprovementMoves}) {
      const Improvement result =
          Improve(problem, ToPlacement(n, RandomAssignment(n, random)), {.moves = moves, .workers = 2, .prove = true});
      EXPECT_TRUE(result.optimal) << "n " << n;
      EXPECT_EQ(result.cost, optimum) << "n " << n;
      EXPECT_EQ(result.bound, result.cost);
      EXPECT_EQ(result.cost, FullCost(problem, result.P));
    }
  }
}

TEST(ProveOptimum, ProvesTheBestKnownCostsOfTwelveFacilities) {
  for (const char* name : {"nug12", "chr12a", "rou12", "tai12a"}) {
    SCOPED_TRACE(name);
    const DoubleProblem problem = ExactInstance(name);
    const Placement known = ToPlacement(12, KnownBest(name).P);
    const Proof proof = ProveOptimum(problem, {known, FullCost(problem, known)}, {});
    EXPECT_TRUE(proof.complete);
    EXPECT_EQ(proof.best.cost, KnownBest(name).value);
  }
}

// Cut at its first look at the clock, the proof gives what it met and a
// bound that is still a bound: not above the optimum, not below the root's.
TEST(ProveOptimum, GivesTheBoundItReachedWhenTheTimeRunsOut) {
  const DoubleProblem problem = ExactInstance("tai15a");
  const Placement start = Identity(15);
  const CostedAssignment incumbent{start, FullCost(problem, start)};
  const Proof proof = ProveOptimum(problem, incumbent, Clock::now());
  EXPECT_FALSE(proof.complete);
  EXPECT_LE(proof.best.cost, incumbent.cost);
  EXPECT_EQ(proof.best.cost, FullCost(problem, proof.best.P));
  EXPECT_LE(proof.bound, KnownBest("tai15a").value);
  EXPECT_GE(proof.bound, GilmoreLawlerBound(problem));
}

}  // namespace
}  // namespace facloc
