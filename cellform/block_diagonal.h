#pragma once
// The block-diagonal picture of the cells: the matrix with machines as rows
// and components as columns, both in the order of the disjoint cells, so
// that each cell is a block on the diagonal. As text (1 an operation, . none,
// each cell framed) and as an SVG image (cells shaded, operations outside
// them in red).

#include <string>
#include <vector>

#include "cellform/cell_figures.h"
#include "cellform/incidence.h"

namespace cellform {

/// The picture's heading, and the note on the machines marked "*".
inline constexpr char kBlockDiagonalTitle[] =
    "machines (rows) by components (columns), in the order of the disjoint cells";
inline constexpr char kMarkedMachineNote[] =
    "* stands in several groups; shown in the one whose components use it most";

/// The rows and columns of one cell, or of what lies in no cell.
struct CellBand {
  bool is_cell = true;          ///< false: machines in no group, components whose group has no machine
  std::vector<int> machines;    ///< in the group's order
  std::vector<int> components;  ///< ascending
};

/// The bands of disjoint groups (DisjointGroups) in group order, then a last
/// band, not a cell, when something lies in no cell.
std::vector<CellBand> CellBands(const Incidence& matrix, const MachineGroups& disjoint,
                                const std::vector<int>& component_group);

/// The picture as text lines; the machines of `marked` (ascending) carry a
/// "*", and a line at the foot says why.
std::vector<std::string> BlockDiagonalText(const Incidence& matrix, const std::vector<CellBand>& bands,
                                           const std::vector<int>& marked);

}  // namespace cellform
