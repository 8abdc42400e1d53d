#include "facloc/exchange_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "facloc/full_cost.h"
#include "facloc/problem_fixture.h"

namespace facloc {
namespace {

using Pair = std::optional<std::pair<int, int>>;

// Five locations on a line, one unit apart, and a flow of 10 from facility 1
// to facility 5 only. From the start 5 4 3 2 1 the two are 4 apart; moving
// facility 1 to location 2 (exchange 1, 4) or facility 5 to location 4
// (exchange 2, 5) brings them together and saves 30 either way.
FacilityProblem LineOfFive(Rows costs = {}) {
  Rows line = {{0, 1, 2, 3, 4}, {1, 0, 1, 2, 3}, {2, 1, 0, 1, 2}, {3, 2, 1, 0, 1}, {4, 3, 2, 1, 0}};
  Rows flow = {{0, 0, 0, 0, 10}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
  return MakeProblem(line, flow, costs);
}

TEST(EvaluateAssignment, AddsFlowCostByRowsThenVariableCosts) {
  const FacilityProblem problem = MakeProblem({{1, 4}, {2, 3}}, {{5, 6}, {7, 8}}, {{10, 20}, {30, 40}});
  PassWork work;
  // DP = 3 2 / 4 1, so F × DP = 15 12 / 28 8.
  EXPECT_EQ(EvaluateAssignment(problem, MakeAssignment({2, 1}), &work), 63 + 20 + 30);
  EXPECT_EQ(work.RS[1], 27);
  EXPECT_EQ(work.RS[2], 36);
  EXPECT_EQ(work.CS[1], 43);
  EXPECT_EQ(work.CS[2], 20);
}

TEST(EvaluateAssignment, AddsInSinglePrecisionInTheGivenOrder) {
  // 2^24 + 1 rounds back to 2^24, once for each variable cost; adding the
  // two variable costs first, or in double precision, would give 2^24 + 2.
  const FacilityProblem problem = MakeProblem({{0, 0}, {0, 16777216}}, {{1, 0}, {0, 0}}, {{1, 1}, {1, 1}});
  PassWork work;
  EXPECT_EQ(EvaluateAssignment(problem, MakeAssignment({2, 1}), &work), 16777216.0f);
}

TEST(BestExchange, TakesTheLargestSavingAndTheFirstPairOnATie) {
  struct Case {
    const char* what;
    FacilityProblem problem;
    Assignment P;
    Pair best;
  };
  const Case cases[] = {
      {"equal savings of 30", LineOfFive(), MakeAssignment({5, 4, 3, 2, 1}), std::pair{1, 4}},
      // Facility 1 at location 2 costs 35 more, which outweighs its saving.
      {"variable cost outweighs the flow saving",
       LineOfFive({{0, 35, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}),
       MakeAssignment({5, 4, 3, 2, 1}), std::pair{2, 5}},
      // Facility 3 costs 50 where it stands: moving it with facility 1 or 5
      // saves 50 + 20, more than the 30 of the flow alone.
      {"variable cost saving added to the flow saving",
       LineOfFive({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 50, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}),
       MakeAssignment({5, 4, 3, 2, 1}), std::pair{1, 3}},
      {"nothing left to save", LineOfFive(), MakeAssignment({2, 4, 3, 5, 1}), std::nullopt},
      {"a single facility", MakeProblem({{3}}, {{2}}), MakeAssignment({1}), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PassWork work;
    EvaluateAssignment(c.problem, c.P, &work);
    EXPECT_EQ(BestExchange(c.problem, c.P, work), c.best);
  }
}

TEST(RunPass, ExchangesUntilNothingSaves) {
  const PassRecord record = RunPass(LineOfFive());
  EXPECT_EQ(record.start, MakeAssignment({5, 4, 3, 2, 1}));
  ASSERT_EQ(record.evaluations.size(), 2u);
  EXPECT_EQ(record.evaluations[0].P, MakeAssignment({5, 4, 3, 2, 1}));
  EXPECT_EQ(record.evaluations[0].TC, 40);
  EXPECT_EQ(record.evaluations[1].P, MakeAssignment({2, 4, 3, 5, 1}));
  EXPECT_EQ(record.evaluations[1].TC, 10);
}

TEST(RunPass, EndsWhereTheExchangesWouldGoRound) {
  // Distances that are not symmetric: each exchange looks like a saving but
  // raises the cost, and the fourth would lead back to the start.
  const FacilityProblem problem = MakeProblem({{6, 1, 2}, {6, 6, 7}, {5, 9, 5}}, {{9, 3, 5}, {1, 0, 6}, {3, 4, 8}});
  const PassRecord record = RunPass(problem);
  struct Step {
    Assignment P;
    float TC;
  };
  const Step steps[] = {{MakeAssignment({3, 2, 1}), 198},
                        {MakeAssignment({3, 1, 2}), 206},
                        {MakeAssignment({2, 1, 3}), 207},
                        {MakeAssignment({1, 2, 3}), 206}};
  ASSERT_EQ(record.evaluations.size(), std::size(steps));
  for (std::size_t k = 0; k < std::size(steps); ++k) {
    EXPECT_EQ(record.evaluations[k].P, steps[k].P) << k;
    EXPECT_EQ(record.evaluations[k].TC, steps[k].TC) << k;
  }
  PassWork work;
  EvaluateAssignment(problem, steps[3].P, &work);
  EXPECT_EQ(BestExchange(problem, steps[3].P, work), (std::pair{1, 3}));
}

TEST(RunPass, RoundsInSinglePrecisionInTheGivenOrders) {
  // Facilities 1 and 2 have the same flows and costs, so exchanging them
  // changes nothing; but with these sums rounded in these orders it shows a
  // saving of 2^-8 and is taken. Another order of the flow sums misses it,
  // and adding the variable costs first gives 47501.28 for the start.
  const FacilityProblem problem = MakeProblem(
      {{0, 80.18f, 52.79f, 61.65f},
       {80.18f, 0, 65.98f, 34.19f},
       {52.79f, 65.98f, 0, 87.42f},
       {61.65f, 34.19f, 87.42f, 0}},
      {{0, 95.51f, 46.71f, 21.25f}, {95.51f, 0, 46.71f, 21.25f}, {46.71f, 46.71f, 0, 23}, {21.25f, 21.25f, 23, 0}},
      {{2634.85f, 8535.73f, 9796.55f, 5555.65f},
       {2634.85f, 8535.73f, 9796.55f, 5555.65f},
       {4192.49f, 7471.65f, 9837.18f, 618.88f},
       {7600.5f, 6506.92f, 2373.41f, 3147.67f}});
  const PassRecord record = RunPass(problem);
  ASSERT_EQ(record.evaluations.size(), 2u);
  EXPECT_EQ(record.evaluations[0].P, MakeAssignment({2, 1, 4, 3}));
  EXPECT_EQ(record.evaluations[0].TC, 47501.2734375f);
  EXPECT_EQ(record.evaluations[1].P, MakeAssignment({1, 2, 4, 3}));
  EXPECT_EQ(record.evaluations[1].TC, 47501.2734375f);
}

// Benchmark instances with symmetric distances, 0 from a location to
// itself, and integer data small enough for single precision to be exact:
// there every exchange lowers the cost by its saving.
TEST(RunPass, ReachesALocalOptimumOnBenchmarkInstances) {
  for (const char* name : {"chr12a", "nug12", "nug15", "nug20", "tai20a"}) {
    SCOPED_TRACE(name);
    const FacilityProblem problem = Instance(name);
    const int n = problem.N;
    const PassRecord record = RunPass(problem);
    ASSERT_FALSE(record.evaluations.empty());
    for (int i = 1; i <= n; ++i) ASSERT_EQ(record.start[i], n + 1 - i);
    EXPECT_EQ(record.evaluations.front().P, record.start);
    for (std::size_t k = 1; k < record.evaluations.size(); ++k) {
      const Evaluation& before = record.evaluations[k - 1];
      const Evaluation& after = record.evaluations[k];
      int moved = 0;
      for (int i = 1; i <= n; ++i) moved += before.P[i] != after.P[i];
      EXPECT_EQ(moved, 2) << "evaluation " << k;
      EXPECT_LT(after.TC, before.TC) << "evaluation " << k;
    }
    const Evaluation& final_one = record.evaluations.back();
    EXPECT_EQ(final_one.TC, FullCost(problem, final_one.P));
    for (int a = 1; a < n; ++a) {
      for (int b = a + 1; b <= n; ++b) {
        Assignment exchanged = final_one.P;
        std::swap(exchanged[a], exchanged[b]);
        EXPECT_GE(FullCost(problem, exchanged), final_one.TC) << "exchange " << a << ", " << b;
      }
    }
    EXPECT_GE(final_one.TC, KnownBest(name).value);
  }
}

// Read with the first matrix as the flows and the second as the distances,
// every published solution costs what is published; facloc4's own total
// agrees to the last digit where single precision holds the value.
TEST(EvaluateAssignment, GivesThePublishedValueOfBenchmarkSolutions) {
  constexpr double kSinglePrecisionWhole = 1 << 24;
  const std::vector<std::string> names = InstanceNames();
  EXPECT_EQ(names.size(), 52u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const FacilityProblem problem = Instance(name);
    const KnownSolution best = KnownBest(name);
    PassWork work;
    EXPECT_EQ(FullCost(problem, best.P), best.value);
    const float total = EvaluateAssignment(problem, best.P, &work);
    if (best.value < kSinglePrecisionWhole)
      EXPECT_EQ(total, best.value);
    else  // tai12b's costs of some 4·10^7 are beyond the 24 bits of a float
      EXPECT_NEAR(total, best.value, best.value * 1e-6);
  }
}

}  // namespace
}  // namespace facloc
