#pragma once
// The disjoint cells of a run as a partition: every machine and every
// component in exactly one cell, and every cell with a machine and a
// component, so that the figures of the cells are figures of a set of cells.

#include <vector>

#include "cellform/cell_figures.h"
#include "cellform/incidence.h"

namespace cellform {

/// Cells numbered as the groups they come from; a group that makes no cell
/// keeps its number with no machines and no components.
struct CellPartition {
  MachineGroups machines;           ///< cells 1..NG (entry 0 holds nothing)
  std::vector<int> component_cell;  ///< cell of components 1..N
};

/// The groups made a partition. A machine in several groups stays in one
/// (DisjointGroups). A component whose group is left without machines goes to
/// the cell holding most of its machines, on a tie the one with fewest
/// machines (fewest voids), then the lower; a component that uses no machine
/// at all goes, whatever its group, where it adds fewest voids. A group then left without
/// components makes no cell: its machines, and every machine in no group, go
/// to the cell whose components use them most, on a tie the one with fewest
/// components, then the lower. With no group at all, one cell holds
/// everything. A problem without machines or components has no cells.
CellPartition PartitionCells(const Incidence& matrix, const MachineGroups& groups,
                             const std::vector<int>& component_group);

}  // namespace cellform
