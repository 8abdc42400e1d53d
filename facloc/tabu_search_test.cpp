/*
 * Runs whole tabu searches and checks their results against enumerated optima, best known costs
 * and cases small enough to work out by hand. Costs are compared exactly, which can hold because
 * Result sums the cost of the best placement afresh instead of handing out the walk's running sum.
 */
#include "facloc/tabu_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "facloc/exchange_pass.h"
#include "facloc/full_cost.h"
#include "facloc/improvement.h"
#include "facloc/problem_fixture.h"

namespace facloc {
namespace {

// No finite cost is this low, so Walk's test `best.cost > enough` stays true and the number of
// moves alone ends the search.
constexpr double kNoBound = -std::numeric_limits<double>::infinity();

bool IsPermutation(int n, const Placement& P) {
  Placement sorted = P;
  // Placements count from 1: element 0 is kept out of the sort and compared as it stands.
  std::sort(sorted.begin() + 1, sorted.end());
  return sorted == Identity(n);
}

// The heuristic's result, where the improvement starts.
Placement HeuristicResult(const FacilityProblem& problem) {
  // back() needs at least one evaluation in the pass.
  return ToPlacement(problem.N, RunPass(problem).evaluations.back().P);
}

TEST(RobustTabuSearch, FindsTheOptimumOfSmallProblems) {
  // With 8 facilities a walk jumps once 64 moves have brought no new best, so 2000 moves leave
  // room for about 30 jumps. With one facility Walk returns before its first move.
  constexpr int kMoves = 2000;
  // One generator draws the problems and the starts in turn, so a change to either loop changes
  // the cases that follow.
  std::mt19937 random(4);
  for (int n = 1; n <= 8; ++n) {
    for (int k = 0; k < 3; ++k) {
      const FacilityProblem problem = RandomProblem(n, random);
      const CostedAssignment found =
          RobustTabuSearch(Widen(problem), ToPlacement(n, RandomAssignment(n, random)), kMoves, kNoBound);
      EXPECT_EQ(found.cost, EnumeratedOptimum(problem).cost) << "n " << n << ", problem " << k;
    }
  }
}

TEST(RobustTabuSearch, GivesTheSameBetterAssignmentEveryTime) {
  constexpr int kMoves = 3000;
  for (const char* name : {"nug12", "chr12a", "tai12b"}) {
    SCOPED_TRACE(name);
    const DoubleProblem problem = ExactInstance(name);
    const Placement start = HeuristicResult(Instance(name));
    const CostedAssignment first = RobustTabuSearch(problem, start, kMoves, kNoBound);
    // Each call starts its own walk with a newly seeded generator, so nothing carries over from
    // the first run.
    const CostedAssignment second = RobustTabuSearch(problem, start, kMoves, kNoBound);
    EXPECT_EQ(first.P, second.P);
    EXPECT_EQ(first.cost, second.cost);
    EXPECT_TRUE(IsPermutation(problem.n, first.P));
    EXPECT_EQ(first.cost, FullCost(problem, first.P));
    // Strictly less: handing back the start, as Result may, would not pass here.
    EXPECT_LT(first.cost, FullCost(problem, start));
    EXPECT_GE(first.cost, KnownBest(name).value);
  }
}

// The sparse flows of the chr family hold a plain tabu walk for long in
// one poor region; at the default effort the search still ends within 1 %
// of the best known cost.
TEST(RobustTabuSearch, GetsNearTheBestKnownCostOfTheHardestInstances) {
  // With 20 facilities a walk jumps after more than 400 moves without a new best, by 6 random
  // exchanges.
  for (const char* name : {"chr20a", "chr20b", "chr20c"}) {
    SCOPED_TRACE(name);
    const CostedAssignment found =
        RobustTabuSearch(ExactInstance(name), HeuristicResult(Instance(name)), kDefaultImprovementMoves, kNoBound);
    EXPECT_LE(found.cost, 1.01 * KnownBest(name).value);
  }
}

TEST(RobustTabuSearch, KeepsTheStartWhenItMayNotSearch) {
  const DoubleProblem nug12 = ExactInstance("nug12");
  const Placement start = HeuristicResult(Instance("nug12"));
  const double start_cost = FullCost(nug12, start);
  struct Case {
    const char* what;
    DoubleProblem problem;
    Placement start;
    std::int64_t moves;
    double enough;
  };
  // Each case ends Walk by another test: fewer than two facilities, no moves left (0 < 0 is
  // false), and a best cost equal to `enough`, which already counts as good enough.
  const Case cases[] = {
      {"a single facility", Widen(MakeProblem({{3}}, {{2}}, {{5}})), MakePlacement({1}), 100, kNoBound},
      {"no moves", nug12, start, 0, kNoBound},
      {"the start is good enough", nug12, start, 100, start_cost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CostedAssignment found = RobustTabuSearch(c.problem, c.start, c.moves, c.enough);
    EXPECT_EQ(found.P, c.start);
    EXPECT_EQ(found.cost, FullCost(c.problem, c.start));
  }
}

TEST(RobustTabuSearch, TakesTheOnlyExchangeOfTwoFacilities) {
  // Both assignments have the flow cost 8; the exchange saves the variable costs of 20.
  const FacilityProblem problem = MakeProblem({{0, 4}, {4, 0}}, {{0, 1}, {1, 0}}, {{10, 0}, {0, 10}});
  // The start costs 8 + 20 = 28. The first exchange changes that by -20, which is below new_best
  // (0 at the start), so it is made as a new best. Later moves may exchange the pair back, but the
  // best stays at 8.
  const CostedAssignment found = RobustTabuSearch(Widen(problem), MakePlacement({1, 2}), 10, kNoBound);
  EXPECT_EQ(found.P, MakePlacement({2, 1}));
  EXPECT_EQ(found.cost, 8);
}

}  // namespace
}  // namespace facloc
