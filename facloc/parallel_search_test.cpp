#include "facloc/parallel_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "facloc/full_cost.h"
#include "facloc/problem_fixture.h"

namespace facloc {
namespace {

constexpr double kNoBound = -std::numeric_limits<double>::infinity();

// The problem under other numbers: facility i becomes facilities[i] and
// location k becomes locations[k].
DoubleProblem Renumbered(const DoubleProblem& problem, const Placement& facilities, const Placement& locations) {
  const int n = problem.n;
  DoubleProblem copy = EmptyProblem(n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      copy.F[facilities[i]][facilities[j]] = problem.F[i][j];
      copy.D[locations[i]][locations[j]] = problem.D[i][j];
      copy.V[facilities[i]][locations[j]] = problem.V[i][j];
    }
  }
  Complete(copy);
  return copy;
}

Placement Shuffled(int n, std::mt19937& random) {
  Placement p = Identity(n);
  std::shuffle(p.begin() + 1, p.end(), random);
  return p;
}

// The result is the same for the same effort and number of workers, however
// the threads are scheduled; each worker's own search is, too.
TEST(ParallelSearch, GivesTheSameResultForTheSameMovesAndWorkers) {
  constexpr std::int64_t kMoves = 2000;
  const DoubleProblem problem = ExactInstance("tai15a");
  for (const int workers : {1, 3}) {
    SCOPED_TRACE(workers);
    const CostedAssignment first = ParallelSearch(problem, Identity(15), kMoves, workers, kNoBound, {}, {});
    for (int again = 0; again < 3; ++again) {
      const CostedAssignment next = ParallelSearch(problem, Identity(15), kMoves, workers, kNoBound, {}, {});
      EXPECT_EQ(next.P, first.P);
      EXPECT_EQ(next.cost, first.cost);
    }
    EXPECT_EQ(first.cost, FullCost(problem, first.P));
  }
  // Worker 0 makes the one worker's search, so more workers never do worse.
  const CostedAssignment one = ParallelSearch(problem, Identity(15), kMoves, 1, kNoBound, {}, {});
  EXPECT_EQ(one.P, RobustTabuSearch(problem, Identity(15), kMoves, kNoBound).P);
  EXPECT_LE(ParallelSearch(problem, Identity(15), kMoves, 3, kNoBound, {}, {}).cost, one.cost);
}

// The same problem under other numbers is the same problem: the search
// reaches the same best cost, the best known one, on each copy.
TEST(ParallelSearch, ReachesTheSameBestOnARenumberedCopy) {
  std::mt19937 random(11);
  for (const char* name : {"nug12", "chr15a", "had14"}) {
    SCOPED_TRACE(name);
    const DoubleProblem problem = ExactInstance(name);
    const int n = problem.n;
    const double best_known = KnownBest(name).value;
    for (int copy = 0; copy < 3; ++copy) {
      const DoubleProblem renumbered = Renumbered(problem, Shuffled(n, random), Shuffled(n, random));
      const CostedAssignment found = ParallelSearch(renumbered, Identity(n), 50000, 2, best_known, {}, {});
      EXPECT_EQ(found.cost, best_known) << "copy " << copy;
      EXPECT_EQ(found.cost, FullCost(renumbered, found.P));
    }
  }
}

TEST(ParallelSearch, StopsAtTheDeadlineWithAnAssignmentNoDearerThanTheStart) {
  const DoubleProblem problem = ExactInstance("tai20a");
  const Placement start = Identity(20);
  const CostedAssignment found = ParallelSearch(problem, start, 1'000'000'000, 2, kNoBound, Clock::now(), {});
  EXPECT_LE(found.cost, FullCost(problem, start));
  EXPECT_EQ(found.cost, FullCost(problem, found.P));
}

}  // namespace
}  // namespace facloc
