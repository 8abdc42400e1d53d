#pragma once
// An exact search for the cheapest assignment: branch and bound over the
// facilities one at a time, each node bounded by the Gilmore–Lawler bound of
// what is still open given what is placed.

#include <cstdint>
#include <functional>
#include <optional>

#include "facloc/parallel_search.h"
#include "facloc/tabu_search.h"

namespace facloc {

struct Proof {
  CostedAssignment best;   ///< the incumbent, or a cheaper assignment the search met
  double bound = 0;        ///< no assignment costs less
  bool complete = false;   ///< the whole tree was searched: best is optimal and bound its cost
  std::int64_t nodes = 0;  ///< nodes bounded
};

/// Called about ten times a second during the proof with the best cost so
/// far and the bound reached.
using ProofProgress = std::function<void(double best_cost, double bound)>;

/// Searches for an assignment cheaper than `incumbent` until none can be
/// left, or until `deadline`, when the bound is the least of what the
/// unsearched subtrees may hold. Costs within the rounding of
/// `OptimalityThreshold` count as equal. The subtrees below the first two
/// facilities are shared out among `workers`, each searched against the
/// incumbent alone, so that the result does not depend on their order; the
/// progress is shown with one worker only.
Proof ProveOptimum(const DoubleProblem& problem, const CostedAssignment& incumbent,
                   std::optional<Clock::time_point> deadline, int workers = 1, const ProofProgress& progress = {});

}  // namespace facloc
