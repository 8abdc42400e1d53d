#pragma once
// The cells of highest grouping efficacy the search finds for a problem,
// from the program's own cells.

#include "cellform/incidence.h"
#include "cellform/partition.h"

namespace cellform {

/// The search's cells (MaximiseEfficacy), started from the disjoint cells
/// of the run at `percentage` and of runs at percentages 0.1 to 0.9; the
/// run's own cells when the matrix has no operation. Cells are numbered from 1
/// in the order of their lowest machine, machines ascending.
CellPartition MaximisedCells(const Incidence& matrix, float percentage);

}  // namespace cellform
