#pragma once
// The search for the cells of highest grouping efficacy: machines and
// components moved between cells, cells opened and merged, each step judged
// by the efficacy itself, then shaken and searched again (an iterated local
// search). Its effort is a count of steps, so one input gives one result.

#include <vector>

#include "cellform/incidence.h"

namespace cellform {

/// A partition into cells 1..count, each with a machine and a component.
struct CellAssignment {
  int count = 0;
  std::vector<int> machine_cell;    ///< machines 1..M (entry 0 holds nothing)
  std::vector<int> component_cell;  ///< components 1..N (entry 0 holds nothing)
};

/// The partition of the highest efficacy found from the starts, each a
/// partition of this matrix; cells numbered in the order of their lowest
/// machine. The matrix needs a machine, a component and an operation.
CellAssignment MaximiseEfficacy(const Incidence& matrix, const std::vector<CellAssignment>& starts);

}  // namespace cellform
