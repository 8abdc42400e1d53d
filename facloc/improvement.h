#pragma once
// What --improve adds to a run: a better assignment than the heuristic's,
// a lower bound on every assignment's cost, and how far apart the two are.

#include <cstdint>
#include <functional>
#include <optional>

#include "facloc/parallel_search.h"

namespace facloc {

/// Moves of each worker's tabu search when --improve names no number: a run
/// of 20 facilities stays well under a second.
inline constexpr std::int64_t kDefaultImprovementMoves = 50000;

/// How hard the improvement works.
struct SearchSettings {
  std::int64_t moves = kDefaultImprovementMoves;  ///< of each worker
  int workers = 1;
  std::optional<double> seconds{};  ///< the cap on the search and the proof together
  bool prove = false;               ///< branch and bound after the search
};

struct Improvement {
  Placement P;
  double cost = 0;         ///< full cost of P
  double bound = 0;        ///< no assignment costs less
  double gap_percent = 0;  ///< the most that the optimum can save of the cost, in percent
  bool optimal = false;    ///< the cost meets the bound, so P is optimal
  bool proof_cut = false;  ///< a proof was asked for and the time ran out first
};

/// Called about ten times a second during the search with the seconds since
/// it began, the best cost so far and the bound.
using ImprovementProgress = std::function<void(double elapsed, double best_cost, double bound)>;

/// The cost up to which an assignment counts as meeting `bound`: the bound
/// itself, with room for the rounding of sums in double precision.
double OptimalityThreshold(double bound);

/// The bound and the search from `start` (the heuristic's result), the
/// search ending early when it meets the bound, then with `prove` the
/// branch and bound.
Improvement Improve(const DoubleProblem& problem, const Placement& start, const SearchSettings& settings,
                    const ImprovementProgress& progress = {});

}  // namespace facloc
