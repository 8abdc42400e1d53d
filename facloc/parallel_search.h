#pragma once
// The tabu search on every core: workers with their own starts and random
// numbers that share nothing but their bests, which they compare at fixed
// counts of moves, and a request to stop.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "facloc/tabu_search.h"

namespace facloc {

using Clock = std::chrono::steady_clock;

/// Called about ten times a second while the workers run, with the seconds
/// since they started and the best cost any of them has found so far.
using ProgressReport = std::function<void(double elapsed, double best_cost)>;

/// Worker 0 searches from `start`, every other worker from its own
/// shuffle of it, each `moves` moves. After every stretch of 2 n² moves
/// the workers meet: an odd-numbered worker that found no new best in the
/// stretch goes on from the cheapest best of all (the lowest-numbered
/// worker's among equal costs). The result is the cheapest of their bests,
/// again the lowest-numbered worker's among equals, so that it depends on
/// the moves and the number of workers but not on the order in which they
/// run. A worker ends early when its best costs `enough` or less. At
/// `deadline` every worker is asked to stop, and the result then depends on
/// how far each has come.
CostedAssignment ParallelSearch(const DoubleProblem& problem, const Placement& start, std::int64_t moves, int workers,
                                double enough, std::optional<Clock::time_point> deadline,
                                const ProgressReport& progress);

}  // namespace facloc
