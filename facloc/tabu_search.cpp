#include "facloc/tabu_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "facloc/swap_deltas.h"
#include "facloc/vector_clones.h"

namespace facloc {
namespace {

// The fixed seed of the tenures, so that every run of a problem is the same;
// the other workers mix their number into it.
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

TabuTables NoTabu(int n) { return {Square<std::int64_t>(n), Square<std::int64_t>(n), Square<std::int64_t>(n)}; }

// The placed tables worked out afresh for P.
void Place(const Placement& P, TabuTables& tabu) {
  const int n = tabu.until.n;
  for (int r = 1; r <= n; ++r)
    for (int s = 1; s <= n; ++s) tabu.placed_t[s][r] = tabu.placed[r][s] = tabu.until[r][P[s]];
}

// Facility f may not go back to where it stands now until `until`.
void Bar(int f, const Placement& P, std::int64_t until, TabuTables& tabu) {
  tabu.until[f][P[f]] = tabu.placed[f][f] = tabu.placed_t[f][f] = until;
}

// r and s have exchanged locations.
void FollowExchange(int r, int s, TabuTables& tabu) {
  const int n = tabu.until.n;
  for (int f = 1; f <= n; ++f) std::swap(tabu.placed[f][r], tabu.placed[f][s]);
  std::swap_ranges(tabu.placed_t[r] + 1, tabu.placed_t[r] + n + 1, tabu.placed_t[s] + 1);
}

std::mt19937 WorkerRandom(int worker) {
  if (worker == 0) return std::mt19937(kSeed);
  std::seed_seq seeds{kSeed, static_cast<std::uint32_t>(worker)};
  return std::mt19937(seeds);
}

// The perturbation: back to the best, then `exchanges` random exchanges.
void Jump(const DoubleProblem& problem, const Placement& best, int exchanges, std::mt19937& random,
          ExchangeTable* table) {
  const int n = problem.n;
  *table = MakeExchangeTable(problem, best);
  for (int k = 0; k < exchanges; ++k) {
    const int r = 1 + static_cast<int>(random() % n);
    int s = 1 + static_cast<int>(random() % (n - 1));
    if (s >= r) ++s;
    ExchangeLocations(problem, std::min(r, s), std::max(r, s), table);
  }
}

struct Move {
  int r = 0, s = 0;  ///< r < s; 0 when every exchange is tabu
  double delta = std::numeric_limits<double>::infinity();
};

enum class Standing { kTabu, kAllowed, kAspired };

// The tabu test of an exchange that changes the cost by `delta` at `move`,
// its facilities barred until `barred_r` and `barred_s` from where it puts
// them. It is tabu while both are barred, unless it aspires: it leads to a
// new best (a change below `new_best`), or it puts them where they were
// last barred before `long_ago`.
Standing TabuTest(double delta, std::int64_t barred_r, std::int64_t barred_s, double new_best, std::int64_t move,
                  std::int64_t long_ago) {
  const std::int64_t barred_until = std::min(barred_r, barred_s);
  if (delta < new_best || barred_until < long_ago) return Standing::kAspired;
  return barred_until >= move ? Standing::kTabu : Standing::kAllowed;
}

// The move choice, in one pass over the table: an aspiring exchange before
// any other, then the smallest change, then the first pair.
FACLOC_VECTOR_CLONES Move ChooseMove(const ExchangeTable& table, const TabuTables& tabu, double new_best,
                                     std::int64_t move, std::int64_t long_ago) {
  const int n = table.delta.n;
  Move aspiring, allowed;
  for (int r = 1; r < n; ++r) {
    const double* deltas = table.delta[r];
    const std::int64_t* barred_r = tabu.placed[r];
    const std::int64_t* barred_s = tabu.placed_t[r];
    for (int s = r + 1; s <= n; ++s) {
      const double delta = deltas[s];
      switch (TabuTest(delta, barred_r[s], barred_s[s], new_best, move, long_ago)) {
        case Standing::kAspired:
          if (delta < aspiring.delta) aspiring = {r, s, delta};
          break;
        case Standing::kAllowed:
          if (delta < allowed.delta) allowed = {r, s, delta};
          break;
        case Standing::kTabu:
          break;
      }
    }
  }
  return aspiring.r != 0 ? aspiring : allowed;
}

}  // namespace

TabuWalk StartWalk(const DoubleProblem& problem, const Placement& start, int worker) {
  const int n = problem.n;
  const DoubleProblem exchanges = ForExchanges(problem);
  const CostedAssignment from_start{start, FullCost(problem, start)};
  return {&problem,  exchanges,       WorkerRandom(worker), MakeExchangeTable(exchanges, start),
          NoTabu(n), from_start.cost, from_start,           from_start};
}

void Walk(TabuWalk& walk, std::int64_t until, double enough, SearchLink link) {
  const DoubleProblem& problem = *walk.problem;
  const int n = problem.n;
  if (n < 2) return;
  std::mt19937& random = walk.random;
  const auto shortest = static_cast<std::uint32_t>(std::floor(kShortestTenure * n));
  const auto longest = static_cast<std::uint32_t>(std::ceil(kLongestTenure * n));
  auto tenure = [&] { return shortest + random() % (longest - shortest + 1); };
  const std::int64_t aspiration = kAspirationPerPair * n * n;
  const std::int64_t stagnation = kStagnationPerPair * n * n;
  const int jump = std::max(2, static_cast<int>(kJumpShare * n));
  ExchangeTable& table = walk.table;
  TabuTables& tabu = walk.tabu;
  CostedAssignment& best = walk.best;
  while (walk.move < until && best.cost > enough) {
    if (link.stop && link.stop->load(std::memory_order_relaxed)) break;
    const std::int64_t move = ++walk.move;
    if (move - walk.last_best > stagnation) {
      Jump(walk.exchanges, best.P, jump, random, &table);
      Place(table.P, tabu);
      walk.cost = FullCost(problem, table.P);
      walk.last_best = move;
    }
    // An exchange that changes the cost by less than new_best is a new best.
    const Move chosen = ChooseMove(table, tabu, best.cost - walk.cost, move, move - aspiration);
    if (chosen.r == 0) continue;
    Bar(chosen.r, table.P, move + tenure(), tabu);
    Bar(chosen.s, table.P, move + tenure(), tabu);
    ExchangeLocations(walk.exchanges, chosen.r, chosen.s, &table);
    FollowExchange(chosen.r, chosen.s, tabu);
    walk.cost += chosen.delta;
    if (walk.cost < best.cost) {
      best = {table.P, walk.cost};
      walk.last_best = move;
      if (link.best_cost) link.best_cost->store(walk.cost, std::memory_order_relaxed);
    }
  }
}

void Adopt(TabuWalk& walk, const CostedAssignment& elite) {
  walk.best = elite;
  // Stagnant at once, so that the next move jumps from it.
  walk.last_best = walk.move - kStagnationPerPair * walk.problem->n * walk.problem->n;
}

CostedAssignment Result(const TabuWalk& walk) {
  // The running cost adds up rounded deltas; the result's cost is summed
  // afresh, and rounding can never make the result worse than its start.
  const CostedAssignment best{walk.best.P, FullCost(*walk.problem, walk.best.P)};
  return best.cost <= walk.start.cost ? best : walk.start;
}

CostedAssignment RobustTabuSearch(const DoubleProblem& problem, const Placement& start, std::int64_t moves,
                                  double enough, int worker, SearchLink link) {
  TabuWalk walk = StartWalk(problem, start, worker);
  Walk(walk, moves, enough, link);
  return Result(walk);
}

}  // namespace facloc
