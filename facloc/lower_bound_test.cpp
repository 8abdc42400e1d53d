#include "facloc/lower_bound.h"

#include <gtest/gtest.h>

#include <random>

#include "facloc/full_cost.h"
#include "facloc/problem_fixture.h"

namespace facloc {
namespace {

TEST(GilmoreLawlerBound, IsNeverAboveTheOptimum) {
  std::mt19937 random(3);
  for (int n = 1; n <= 8; ++n) {
    for (int k = 0; k < 3; ++k) {
      const FacilityProblem problem = RandomProblem(n, random);
      EXPECT_LE(GilmoreLawlerBound(Widen(problem)), EnumeratedOptimum(problem).cost) << "n " << n << ", problem " << k;
    }
  }
}

TEST(GilmoreLawlerBound, IsNeverAboveTheBestKnownCost) {
  for (const std::string& name : InstanceNames()) {
    SCOPED_TRACE(name);
    EXPECT_LE(GilmoreLawlerBound(ExactInstance(name)), KnownBest(name).value);
  }
}

// With the same flow between every two facilities, every assignment has the
// same flow cost, and the bound is the optimum: that flow cost plus the
// cheapest assignment of the variable costs.
TEST(GilmoreLawlerBound, IsTheOptimumWhereEveryFlowIsTheSame) {
  const FacilityProblem problem = MakeProblem({{0, 1, 5}, {2, 0, 7}, {4, 3, 0}}, {{0, 2, 2}, {2, 0, 2}, {2, 2, 0}},
                                              {{9, 1, 5}, {4, 8, 2}, {3, 6, 7}});
  // 2 × (1 + 5 + 2 + 7 + 4 + 3) = 44, plus V(1, 2) + V(2, 3) + V(3, 1) = 6.
  EXPECT_EQ(GilmoreLawlerBound(Widen(problem)), 50);
  EXPECT_EQ(EnumeratedOptimum(problem).cost, 50);
}

}  // namespace
}  // namespace facloc
