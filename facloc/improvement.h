#pragma once
// What --improve adds to a run: a better assignment than the heuristic's,
// a lower bound on every assignment's cost, and how far apart the two are.

#include <cstdint>

#include "facloc/problem.h"

namespace facloc {

/// Moves of the tabu search when --improve names no number: a run of 20
/// facilities stays well under a second.
inline constexpr std::int64_t kDefaultImprovementMoves = 50000;

struct Improvement {
  Assignment P{};
  double cost = 0;         ///< full cost of P
  double bound = 0;        ///< no assignment costs less
  double gap_percent = 0;  ///< the most that the optimum can save of the cost, in percent
  bool optimal = false;    ///< the cost meets the bound, so P is optimal
};

/// The cost up to which an assignment counts as meeting `bound`: the bound
/// itself, with room for the rounding of sums in double precision.
double OptimalityThreshold(double bound);

/// The bound and the tabu search from `start` (the heuristic's result), the
/// search ending early when it meets the bound.
Improvement Improve(const FacilityProblem& problem, const Assignment& start, std::int64_t moves);

}  // namespace facloc
