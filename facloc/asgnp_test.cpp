#include "facloc/asgnp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "facloc/optimal_assignment.h"
#include "facloc/problem_fixture.h"

namespace facloc {
namespace {

constexpr float kBig = std::numeric_limits<float>::max();

double Cost(int n, const Matrix& c, const Assignment& p) {
  double sum = 0;
  for (int i = 1; i <= n; ++i) sum += c[i][p[i]];
  return sum;
}

bool IsPermutation(int n, const Assignment& p) {
  std::vector<bool> seen(n + 1, false);
  for (int i = 1; i <= n; ++i) {
    if (p[i] < 1 || p[i] > n || seen[p[i]]) return false;
    seen[p[i]] = true;
  }
  return true;
}

// The cheapest assignment's cost by dynamic programming over the sets of
// columns already given to rows 1..k.
double CheapestCost(int n, const Matrix& c) {
  std::vector<double> best(std::size_t{1} << n, std::numeric_limits<double>::infinity());
  best[0] = 0;
  for (unsigned used = 0; used < best.size(); ++used) {
    const int row = std::popcount(used) + 1;
    if (row > n) continue;
    for (int j = 1; j <= n; ++j) {
      const unsigned bit = 1u << (j - 1);
      if (!(used & bit)) best[used | bit] = std::min(best[used | bit], best[used] + c[row][j]);
    }
  }
  return best.back();
}

TEST(ASGNP, FinishesOnMatricesItCanSolve) {
  struct Case {
    const char* what;
    Rows costs;
    Assignment expected;
  };
  const Case cases[] = {
      {"one facility", {{7}}, MakeAssignment({1})},
      {"reductions leave one zero per row and column", {{4, 1, 9}, {5, 8, 2}, {1, 7, 6}}, MakeAssignment({2, 3, 1})},
      // After the reductions rows 1 and 2 have zeros in columns 1 and 2, row 3
      // only in column 3: row 3 goes first (fewest zeros), then row 1 (the
      // lower of two equal rows) takes its higher column.
      {"tie rules of the greedy choice", {{4, 4, 9}, {3, 3, 8}, {7, 7, 1}}, MakeAssignment({2, 1, 3})},
      // Reduced to 0 0 0 / 0 1 2 / 0 2 4: row 1 and column 1 cover every
      // zero, so 1 is moved from the uncovered cells to cell (1, 1).
      {"needs the adjustment", {{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, MakeAssignment({3, 2, 1})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Matrix costs = MakeMatrix(c.costs);
    const int n = static_cast<int>(c.costs.size());
    Assignment p{};
    EXPECT_EQ(ASGNP(n, costs, &p), AsgnpOutcome::kFinished);
    EXPECT_EQ(p, c.expected);
    EXPECT_EQ(Cost(n, costs, p), CheapestCost(n, costs));
  }
}

TEST(ASGNP, AllZeroCostsGiveTheReversedOrder) {
  for (int n = 1; n <= kMaxFacilities; ++n) {
    SCOPED_TRACE(n);
    Assignment p{};
    EXPECT_EQ(ASGNP(n, Matrix{}, &p), AsgnpOutcome::kFinished);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(p[i], n + 1 - i);
  }
}

TEST(ASGNP, FallsBackToAnOptimalAssignmentWhereItWouldNotFinish) {
  struct Case {
    const char* what;
    Rows costs;
    AsgnpOutcome outcome;
    Assignment expected;
  };
  const Case cases[] = {
      // Reduced to 0 1 0 / 2 0 0 / 2 0 0, covered by columns 3, 2 and row 1;
      // the greedy step gives row 1 column 3 and row 2 column 2, which leaves
      // row 3 without a zero.
      {"greedy step stuck", {{1, 2, 2}, {3, 1, 2}, {2, 0, 1}}, AsgnpOutcome::kGreedyStuck, MakeAssignment({1, 2, 3})},
      // Column 4, row 3, rows 1, 2 and 4: five lines cover the zeros and no
      // cell is left uncovered, so the adjustment adds 99999 to column 4 and
      // the column reduction takes it off again, round after round.
      {"covering of more than N lines",
       {{1, 3, 0, 0}, {3, 1, 3, 1}, {3, 0, 0, 1}, {0, 3, 1, 0}},
       AsgnpOutcome::kMatrixRepeated,
       MakeAssignment({3, 4, 2, 1})},
      // The uncovered cells stay at the largest real, which subtracting
      // 99999 cannot change, while cell (3, 3) grows by 99999 a round.
      {"no progress at the edge of single precision",
       {{kBig, kBig, 0}, {kBig, kBig, 1}, {0, 0, 0}},
       AsgnpOutcome::kRoundLimit,
       MakeAssignment({3, 1, 2})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Matrix costs = MakeMatrix(c.costs);
    const int n = static_cast<int>(c.costs.size());
    Assignment p{};
    EXPECT_EQ(ASGNP(n, costs, &p), c.outcome);
    EXPECT_EQ(p, c.expected);
    EXPECT_EQ(Cost(n, costs, p), CheapestCost(n, costs));
  }
}

TEST(ASGNP, LeavesTheCostMatrixAsItWas) {
  const Matrix costs = MakeMatrix({{1, 2, 3}, {2, 4, 6}, {3, 6, 9}});
  const Matrix copy = costs;
  Assignment p{};
  ASGNP(3, costs, &p);
  EXPECT_EQ(costs, copy);
}

TEST(ASGNP, AlwaysGivesAPermutationAndTheOptimumWhenItFallsBack) {
  std::mt19937 random(20240601);
  struct Kind {
    const char* what;
    std::function<float()> value;
  };
  std::uniform_real_distribution<float> real(0, 1000);
  std::uniform_int_distribution<int> small(0, 3), digit(0, 9);
  const Kind kinds[] = {
      {"real", [&] { return real(random); }},
      {"0..3", [&] { return static_cast<float>(small(random)); }},
      {"0..9", [&] { return static_cast<float>(digit(random)); }},
  };
  int fell_back = 0, finished = 0;
  for (const Kind& kind : kinds) {
    for (int n = 1; n <= kMaxFacilities; ++n) {
      // The exact check costs 2^n steps, so large n get fewer matrices.
      const int matrices = n <= 12 ? 60 : 3;
      for (int k = 0; k < matrices; ++k) {
        Matrix c{};
        for (int i = 1; i <= n; ++i)
          for (int j = 1; j <= n; ++j) c[i][j] = kind.value();
        Assignment p{};
        const AsgnpOutcome outcome = ASGNP(n, c, &p);
        SCOPED_TRACE(testing::Message() << kind.what << " n=" << n << " matrix " << k);
        ASSERT_TRUE(IsPermutation(n, p));
        if (outcome == AsgnpOutcome::kFinished) {
          ++finished;
          continue;
        }
        ++fell_back;
        const double cheapest = CheapestCost(n, c);
        EXPECT_NEAR(Cost(n, c, p), cheapest, 1e-9 * std::max(1.0, cheapest));
      }
    }
  }
  // Both ways must have been taken for the check to mean anything.
  EXPECT_GT(finished, 100);
  EXPECT_GT(fell_back, 100);
}

TEST(OptimalAssignment, TakesTheLowestColumnAmongEqualCosts) {
  const Assignment p = OptimalAssignment(4, Matrix{});
  EXPECT_EQ(p, MakeAssignment({1, 2, 3, 4}));
}

TEST(OptimalAssignment, HandlesCostsAtTheEdgeOfSinglePrecision) {
  const Matrix c = MakeMatrix({{kBig, -kBig}, {-kBig, kBig}});
  EXPECT_EQ(OptimalAssignment(2, c), MakeAssignment({2, 1}));
}

}  // namespace
}  // namespace facloc
