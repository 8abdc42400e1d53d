/*
 * Runs Improve with its default settings, which leave the proof off, so `optimal` can come only
 * from the cost meeting the lower bound. Fixed cases, small random problems with an enumerated
 * optimum and a problem with negative flows check the flag, the cost and the gap.
 */
#include "facloc/improvement.h"

#include <gtest/gtest.h>

#include <random>

#include "facloc/exchange_pass.h"
#include "facloc/full_cost.h"
#include "facloc/problem_fixture.h"

namespace facloc {
namespace {

TEST(Improve, IsOptimalExactlyWhenTheCostMeetsTheBound) {
  struct Case {
    const char* what;
    FacilityProblem problem;
    bool optimal;
  };
  // In the first case the flows cost 2 × 22 = 44 under every assignment, so the variable costs
  // alone decide: 1 + 2 + 3 = 6 at best, 50 in all.
  const Case cases[] = {
      // The same flow between every two facilities: the bound is tight.
      {"equal flows",
       MakeProblem({{0, 1, 5}, {2, 0, 7}, {4, 3, 0}}, {{0, 2, 2}, {2, 0, 2}, {2, 2, 0}},
                   {{9, 1, 5}, {4, 8, 2}, {3, 6, 7}}),
       true},
      {"a single facility", MakeProblem({{3}}, {{2}}, {{5}}), true},
      {"nug12", Instance("nug12"), false},
      {"chr12a", Instance("chr12a"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Improvement result =
        Improve(Widen(c.problem), ToPlacement(c.problem.N, RunPass(c.problem).evaluations.back().P), {});
    EXPECT_EQ(result.optimal, c.optimal);
    EXPECT_EQ(result.optimal, result.cost <= OptimalityThreshold(result.bound));
    EXPECT_EQ(result.cost, FullCost(Widen(c.problem), result.P));
    EXPECT_LE(result.bound, result.cost);
    if (result.optimal) {
      EXPECT_EQ(result.gap_percent, 0);
    } else {
      // Improve divides by the larger magnitude of cost and bound, which is the cost while 0 <=
      // bound <= cost.
      EXPECT_DOUBLE_EQ(result.gap_percent, 100 * (result.cost - result.bound) / result.cost);
    }
  }
}

TEST(Improve, MeetsTheBoundOfSmallProblemsWhereTheOptimumDoes) {
  // The fixed seed repeats the same problems on each run; n stops at 7, which has 5040
  // assignments.
  std::mt19937 random(5);
  for (int n = 1; n <= 7; ++n) {
    const FacilityProblem problem = RandomProblem(n, random);
    const Improvement result = Improve(Widen(problem), ToPlacement(n, RandomAssignment(n, random)), {});
    EXPECT_EQ(result.cost, EnumeratedOptimum(problem).cost) << "n " << n;
    EXPECT_EQ(result.optimal, result.cost <= OptimalityThreshold(result.bound)) << "n " << n;
  }
}

TEST(Improve, GivesAFiniteGapWhereTheCostIsBelowZero) {
  // Negative flows: the optimum costs -6 and the bound is -15, so the gap
  // is taken against the bound's larger magnitude: 9 of 15.
  const FacilityProblem problem = MakeProblem({{0, 1, 3, 2}, {1, 0, 1, 4}, {3, 1, 0, 1}, {2, 4, 1, 0}},
                                              {{0, -1, 0, 2}, {-1, 0, -2, 0}, {0, -2, 0, 1}, {2, 0, 1, 0}});
  // The start costs 4, so the search has to move to reach -6. That is the optimum, yet `optimal`
  // stays false because -6 is above the bound.
  const Improvement result = Improve(Widen(problem), MakePlacement({1, 2, 3, 4}), {});
  EXPECT_EQ(result.cost, -6);
  EXPECT_EQ(result.bound, -15);
  EXPECT_FALSE(result.optimal);
  EXPECT_DOUBLE_EQ(result.gap_percent, 60);
}

}  // namespace
}  // namespace facloc
