#include "facloc/tabu_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

#include "facloc/full_cost.h"
#include "facloc/swap_deltas.h"

namespace facloc {
namespace {

// The fixed seed of the tenures, so that every run of a problem is the same.
constexpr std::uint32_t kSeed = 5489;
// A tenure is drawn from about 0.9 n to 1.1 n moves.
constexpr double kShortestTenure = 0.9;
constexpr double kLongestTenure = 1.1;
// A facility kept away from a location for this many times n² moves may go
// there although the exchange is tabu: the search is driven into parts it
// has not seen for long.
constexpr std::int64_t kAspirationPerPair = 5;
// A search that has found no new best for n² moves goes back to its best
// and jumps from there by this share of n random exchanges: on problems
// with few flows (the chr family) the tabu walk alone circles for long
// around one poor region, and the jumps halve the mean gap to the best
// known costs of the benchmark instances.
constexpr std::int64_t kStagnationPerPair = 1;
constexpr double kJumpShare = 0.3;

// The last move at which facility i may not go back to location k.
using TabuUntil = std::array<std::array<std::int64_t, kMaxFacilities + 1>, kMaxFacilities + 1>;

}  // namespace

CostedAssignment RobustTabuSearch(const FacilityProblem& problem, const Assignment& start, std::int64_t moves,
                                  double enough) {
  const int n = problem.N;
  const DoubleProblem wide = Widen(problem);
  const CostedAssignment from_start{start, FullCost(wide, start)};
  if (n < 2) return from_start;

  std::mt19937 random(kSeed);
  const auto shortest = static_cast<std::uint32_t>(std::floor(kShortestTenure * n));
  const auto longest = static_cast<std::uint32_t>(std::ceil(kLongestTenure * n));
  auto tenure = [&] { return shortest + random() % (longest - shortest + 1); };
  const std::int64_t aspiration = kAspirationPerPair * n * n;
  const std::int64_t stagnation = kStagnationPerPair * n * n;
  const int jump = std::max(2, static_cast<int>(kJumpShare * n));
  auto other_than = [&](int r) {
    const int s = 1 + static_cast<int>(random() % (n - 1));
    return s >= r ? s + 1 : s;
  };

  const DoubleProblem exchanges = ForExchanges(problem);
  ExchangeTable table = MakeExchangeTable(exchanges, start);
  const Assignment& p = table.P;
  const DoubleMatrix& deltas = table.delta;
  TabuUntil tabu_until{};
  double cost = from_start.cost;
  CostedAssignment best = from_start;
  std::int64_t last_best = 0;
  for (std::int64_t move = 1; move <= moves && best.cost > enough; ++move) {
    if (move - last_best > stagnation) {
      table = MakeExchangeTable(exchanges, best.P);
      for (int k = 0; k < jump; ++k) {
        const int r = 1 + static_cast<int>(random() % n);
        const int s = other_than(r);
        ExchangeLocations(exchanges, std::min(r, s), std::max(r, s), &table);
      }
      cost = FullCost(wide, p);
      last_best = move;
    }
    int best_r = 0, best_s = 0;
    bool best_aspired = false;
    double best_delta = std::numeric_limits<double>::infinity();
    const std::int64_t long_ago = move - aspiration;
    const double new_best = best.cost - cost;  // an exchange that changes the cost by less is a new best
    for (int r = 1; r < n; ++r) {
      for (int s = r + 1; s <= n; ++s) {
        const double delta = deltas[r][s];
        // The exchange is tabu while both facilities are barred from where it puts them.
        const std::int64_t barred_until = std::min(tabu_until[r][p[s]], tabu_until[s][p[r]]);
        const bool aspired = delta < new_best || barred_until < long_ago;
        if (barred_until >= move && !aspired) continue;
        // An aspired exchange goes before any other, then the smallest change, then the first pair.
        if (aspired == best_aspired ? delta < best_delta : aspired) {
          best_r = r;
          best_s = s;
          best_aspired = aspired;
          best_delta = delta;
        }
      }
    }
    if (best_r == 0) continue;
    tabu_until[best_r][p[best_r]] = move + tenure();
    tabu_until[best_s][p[best_s]] = move + tenure();
    ExchangeLocations(exchanges, best_r, best_s, &table);
    cost += best_delta;
    if (cost < best.cost) {
      best = {p, cost};
      last_best = move;
    }
  }
  // The running cost adds up rounded deltas; the result's cost is summed
  // afresh, and rounding can never make the result worse than its start.
  best.cost = FullCost(wide, best.P);
  return best.cost <= from_start.cost ? best : from_start;
}

}  // namespace facloc
