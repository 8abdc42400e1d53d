/*
 * Writes the partition as comma-separated lines. Machines are stored by cell, so an ordered map
 * turns them round to ascending machine numbers first; components are already indexed by number.
 * Entry 0 is skipped in both.
 */
#include "cellform/cell_table.h"

#include <map>

namespace cellform {

std::vector<std::string> CellTableLines(const CellPartition& cells) {
  std::map<int, int> machine_cell;
  for (std::size_t c = 1; c < cells.machines.size(); ++c)
    for (int m : cells.machines[c]) machine_cell[m] = static_cast<int>(c);
  std::vector<std::string> lines = {"kind,number,cell"};
  for (const auto& [m, c] : machine_cell) lines.push_back("machine," + std::to_string(m) + "," + std::to_string(c));
  for (std::size_t k = 1; k < cells.component_cell.size(); ++k)
    lines.push_back("component," + std::to_string(k) + "," + std::to_string(cells.component_cell[k]));
  return lines;
}

}  // namespace cellform
