#pragma once
// A robust tabu search over pairwise exchanges: every move makes the best
// exchange that is not tabu, a facility may not go back to a location it
// left for a random number of moves, and an exchange is made all the same
// when it leads to a new best or puts a facility where it has not been for
// a long time. A search that finds no new best for long jumps from its
// best by a few random exchanges, which are not counted as moves.

#include <atomic>
#include <cstdint>

#include "facloc/full_cost.h"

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

/// The best assignment met in `moves` moves from `start`; the search ends
/// early once its best costs `enough` or less, or when it is asked to stop.
/// Each `worker` number draws its own random numbers; the same problem,
/// start and worker always give the same result, which never costs more than
/// the start.
CostedAssignment RobustTabuSearch(const DoubleProblem& problem, const Placement& start, std::int64_t moves,
                                  double enough, int worker = 0, SearchLink link = {});

}  // namespace facloc
