#pragma once
// A robust tabu search over pairwise exchanges: every move makes the best
// exchange that is not tabu, a facility may not go back to a location it
// left for a random number of moves, and an exchange is made all the same
// when it leads to a new best or puts a facility where it has not been for
// a long time. A search that finds no new best for long jumps from its
// best by a few random exchanges, which are not counted as moves.

#include <atomic>
#include <cstdint>
#include <random>

#include "facloc/full_cost.h"
#include "facloc/square.h"
#include "facloc/swap_deltas.h"

namespace facloc {

/// An assignment with its full cost.
struct CostedAssignment {
  Placement P;
  double cost = 0;
};

/// What a search shares while it runs: a request to stop, and its best cost
/// so far for whoever watches. Either may be absent.
struct SearchLink {
  const std::atomic<bool>* stop = nullptr;
  std::atomic<double>* best_cost = nullptr;
};

/// The last move at which facility i may not go back to location k, kept
/// also as the move choice reads it, row by row: at [r][s] until when r may
/// not take the location s holds, and its transpose, until when s may not
/// take r's.
struct TabuTables {
  Square<std::int64_t> until;
  Square<std::int64_t> placed;
  Square<std::int64_t> placed_t;
};

/// One search, to be run on in stretches: its state after the moves so far.
struct TabuWalk {
  const DoubleProblem* problem = nullptr;
  DoubleProblem exchanges;  ///< the problem as the exchanges see it
  std::mt19937 random;
  ExchangeTable table;  ///< where the walk stands
  TabuTables tabu;
  double cost = 0;  ///< of table.P, as the moves have added it up
  CostedAssignment start, best;
  std::int64_t move = 0;       ///< moves made
  std::int64_t last_best = 0;  ///< the move that found the best, or the last jump
};

/// A walk of `worker`'s random numbers that has made no move from `start`.
TabuWalk StartWalk(const DoubleProblem& problem, const Placement& start, int worker);

/// Makes moves until `until` are made, the best costs `enough` or less, or
/// the walk is asked to stop.
void Walk(TabuWalk& walk, std::int64_t until, double enough, SearchLink link = {});

/// Takes `elite` as the walk's best, so that it jumps from it at its next
/// move.
void Adopt(TabuWalk& walk, const CostedAssignment& elite);

/// The walk's best, its cost summed afresh, or its start where that is no
/// dearer.
CostedAssignment Result(const TabuWalk& walk);

/// The best assignment met in `moves` moves from `start`; the search ends
/// early once its best costs `enough` or less, or when it is asked to stop.
/// Each `worker` number draws its own random numbers; the same problem,
/// start and worker always give the same result, which never costs more than
/// the start.
CostedAssignment RobustTabuSearch(const DoubleProblem& problem, const Placement& start, std::int64_t moves,
                                  double enough, int worker = 0, SearchLink link = {});

}  // namespace facloc
