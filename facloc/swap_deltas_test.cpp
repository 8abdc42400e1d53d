#include "facloc/swap_deltas.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "facloc/problem_fixture.h"

namespace facloc {
namespace {

// m made symmetric by mirroring it over the diagonal.
void Mirror(int n, Matrix& m) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j < i; ++j) m[i][j] = m[j][i];
}

FacilityProblem Mirrored(FacilityProblem problem) {
  Mirror(problem.N, problem.LocationDistance);
  Mirror(problem.N, problem.FacilityFlow);
  return problem;
}

// Every change in a fresh table is that of the full cost of the problem as
// it is, also where the exchanges see the symmetric part of one side
// (halves of whole numbers, still exact).
TEST(MakeExchangeTable, GivesWhatEachExchangeChangesInTheFullCost) {
  std::mt19937 random(1);
  for (int n = 2; n <= 9; ++n) {
    FacilityProblem symmetric_distances = RandomProblem(n, random);
    Mirror(n, symmetric_distances.LocationDistance);
    FacilityProblem symmetric_flows = RandomProblem(n, random);
    Mirror(n, symmetric_flows.FacilityFlow);
    for (const FacilityProblem& original : {RandomProblem(n, random), symmetric_distances, symmetric_flows}) {
      const Assignment P = RandomAssignment(n, random);
      const ExchangeTable table = MakeExchangeTable(ForExchanges(Widen(original)), ToPlacement(n, P));
      for (int r = 1; r < n; ++r) {
        for (int s = r + 1; s <= n; ++s) {
          Assignment exchanged = P;
          std::swap(exchanged[r], exchanged[s]);
          EXPECT_EQ(table.delta[r][s], FullCost(original, exchanged) - FullCost(original, P))
              << "n " << n << ", pair " << r << ", " << s;
        }
      }
    }
  }
}

TEST(ForExchanges, IsSymmetricWhereEitherSideIs) {
  std::mt19937 random(7);
  const FacilityProblem asymmetric = RandomProblem(5, random);
  FacilityProblem symmetric_distances = asymmetric;
  Mirror(5, symmetric_distances.LocationDistance);
  FacilityProblem symmetric_flows = asymmetric;
  Mirror(5, symmetric_flows.FacilityFlow);
  EXPECT_FALSE(Widen(asymmetric).symmetric);
  EXPECT_FALSE(ForExchanges(Widen(asymmetric)).symmetric);
  EXPECT_FALSE(Widen(symmetric_distances).symmetric);
  EXPECT_TRUE(ForExchanges(Widen(symmetric_distances)).symmetric);
  EXPECT_TRUE(ForExchanges(Widen(symmetric_flows)).symmetric);
  EXPECT_TRUE(Widen(Mirrored(asymmetric)).symmetric);
  EXPECT_TRUE(Widen(Instance("nug12")).symmetric);
}

// Whole values keep every sum exact, so the table kept move by move must
// equal the one worked out afresh to the last bit, with asymmetric flows
// and distances and with symmetric ones, which take a shorter way.
TEST(ExchangeLocations, KeepsTheTableOfAFreshStart) {
  constexpr int kMoves = 40;
  std::mt19937 random(2);
  for (const int n : {2, 3, 5, 8, 13, kMaxFacilities}) {
    const FacilityProblem asymmetric = RandomProblem(n, random);
    for (const FacilityProblem& original : {asymmetric, Mirrored(asymmetric)}) {
      const DoubleProblem problem = Widen(original);
      SCOPED_TRACE(problem.symmetric ? "symmetric" : "asymmetric");
      ExchangeTable table = MakeExchangeTable(problem, ToPlacement(n, RandomAssignment(n, random)));
      std::uniform_int_distribution<int> facility(1, n);
      for (int move = 1; move <= kMoves; ++move) {
        int r = facility(random), s = facility(random);
        if (r == s) continue;
        if (r > s) std::swap(r, s);
        Placement expected = table.P;
        std::swap(expected[r], expected[s]);
        ExchangeLocations(problem, r, s, &table);
        ASSERT_EQ(table.P, expected);
        const ExchangeTable fresh = MakeExchangeTable(problem, table.P);
        for (int u = 1; u < n; ++u)
          for (int v = u + 1; v <= n; ++v)
            ASSERT_EQ(table.delta[u][v], fresh.delta[u][v]) << "n " << n << ", move " << move << ", pair " << u << ", "
                                                            << v << " after exchanging " << r << ", " << s;
      }
    }
  }
}

}  // namespace
}  // namespace facloc
