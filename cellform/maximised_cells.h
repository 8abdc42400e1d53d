#pragma once
// The cells of highest grouping efficacy the search finds for a problem,
// from the program's own cells.

#include <cstdint>

#include "cellform/efficacy_proof.h"
#include "cellform/incidence.h"
#include "cellform/partition.h"

namespace cellform {

/// The search's cells (MaximiseEfficacy), started from the disjoint cells
/// of the run at `percentage` and of runs at percentages 0.1 to 0.9; the
/// run's own cells when the matrix has no operation. Cells are numbered from 1
/// in the order of their lowest machine, machines ascending.
CellPartition MaximisedCells(const Incidence& matrix, float percentage);

/// The same cells, then the proof of their optimum within `step_limit`
/// steps (ProveEfficacy), and the cells the proof ends with.
CellPartition ProvedCells(const Incidence& matrix, float percentage, std::int64_t step_limit, EfficacyProof* proof);

}  // namespace cellform
