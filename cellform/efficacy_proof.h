#pragma once
// A proof that no partition has a higher grouping efficacy than a given one:
// an exact branch and bound over the cells of the smaller side, with the
// other side's cells chosen best for each, on the efficacy's linear form
// (ones inside − λ (operations + voids) for λ the efficacy to beat), raising
// λ whenever it meets better cells. Its effort is a count of steps.

#include <cstdint>

#include "cellform/cell_search.h"
#include "cellform/incidence.h"

namespace cellform {

/// What the proof reached.
struct EfficacyProof {
  bool optimal = false;    ///< no partition has a higher efficacy than `best`
  CellAssignment best;     ///< the given cells, or better ones it met
  double upper_bound = 0;  ///< no partition's efficacy is higher (the efficacy of `best` when optimal)
  std::int64_t steps = 0;  ///< columns looked at in the search tree
};

/// Proves `cells` (a partition of the matrix, which has an operation)
/// optimal, or finds better cells, within about `step_limit` steps; when the limit
/// is reached first, the best upper bound on the efficacy that is known.
EfficacyProof ProveEfficacy(const Incidence& matrix, const CellAssignment& cells, std::int64_t step_limit);

}  // namespace cellform
