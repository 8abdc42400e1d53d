/*
 * Turns possibly overlapping groups into cells that share out the machines and components, in a
 * fixed order of repairs. DisjointGroups gives the machine lists, components are then moved to
 * cells that have machines, and last the cells without components are emptied and their machines
 * handed on. Components must be settled first, so that the machine moves find at least one cell
 * with a component. Both kinds of move choose through BestCell, and cell_of mirrors the machine
 * lists.
 */
#include "cellform/partition.h"

#include <algorithm>
#include <numeric>

namespace cellform {

namespace {

// The best cell by `count` (the most), then `size` (the fewest), then the
// lowest number; 0 when no cell qualifies.
template <typename Count, typename Size, typename Qualifies>
int BestCell(int cells, Count count, Size size, Qualifies qualifies) {
  int best = 0;
  for (int c = 1; c <= cells; ++c) {
    if (!qualifies(c)) continue;
    // The strict comparisons keep the earlier cell on a full tie, which gives the lowest number.
    // Testing best == 0 first keeps count and size from being asked about cell 0.
    if (best == 0 || count(c) > count(best) || (count(c) == count(best) && size(c) < size(best))) best = c;
  }
  return best;
}

}  // namespace

CellPartition PartitionCells(const Incidence& matrix, const MachineGroups& groups,
                             const std::vector<int>& component_group) {
  const int machines = matrix.machines;
  const int components = matrix.components;
  CellPartition cells{DisjointGroups(matrix, groups, component_group), component_group};
  cells.component_cell.resize(static_cast<std::size_t>(components) + 1, 0);
  if (machines < 1 || components < 1) return cells;
  const int count = static_cast<int>(cells.machines.size()) - 1;
  const auto has_machines = [&](int c) { return !cells.machines[c].empty(); };

  if (std::none_of(cells.machines.begin(), cells.machines.end(), [](const auto& g) { return !g.empty(); })) {
    cells.machines.assign(2, {});
    cells.machines[1].resize(static_cast<std::size_t>(machines));
    std::iota(cells.machines[1].begin(), cells.machines[1].end(), 1);
    cells.component_cell.assign(static_cast<std::size_t>(components) + 1, 1);
    cells.component_cell[0] = 0;
    return cells;
  }

  std::vector<int> cell_of(static_cast<std::size_t>(machines) + 1, 0);
  for (int c = 1; c <= count; ++c)
    for (int m : cells.machines[c]) cell_of[m] = c;
  for (int k = 1; k <= components; ++k) {
    const int g = cells.component_cell[k];
    // A group number outside 1..count is caught here before it can index the machine lists.
    if (!matrix.machines_of[k].empty() && g >= 1 && g <= count && has_machines(g)) continue;
    // Entry 0 counts machines in no cell and never competes, since BestCell starts at 1. A
    // component using machines 2 and 3, with cells {1, 2} and {3, 4, 5}, holds 1 and 1, so the
    // smaller cell 1 wins.
    std::vector<int> held(static_cast<std::size_t>(count) + 1, 0);
    for (int m : matrix.machines_of[k]) ++held[cell_of[m]];
    cells.component_cell[k] = BestCell(
        count, [&](int c) { return held[c]; }, [&](int c) { return cells.machines[c].size(); }, has_machines);
  }

  std::vector<int> members(static_cast<std::size_t>(count) + 1, 0);
  for (int k = 1; k <= components; ++k) ++members[cells.component_cell[k]];
  // The machines are unmarked before the lists are cleared, because they are found through those
  // lists.
  for (int c = 1; c <= count; ++c)
    if (members[c] == 0)
      for (int m : cells.machines[c]) cell_of[m] = 0;
  for (int c = 1; c <= count; ++c)
    if (members[c] == 0) cells.machines[c].clear();
  for (int m = 1; m <= machines; ++m) {
    if (cell_of[m] != 0) continue;
    std::vector<int> uses(static_cast<std::size_t>(count) + 1, 0);
    for (int k : matrix.components_of[m]) ++uses[cells.component_cell[k]];
    // members stays fixed during this loop, so one placement does not sway the next. best cannot
    // be 0, because the components loop has left at least one cell with members.
    const int best = BestCell(
        count, [&](int c) { return uses[c]; }, [&](int c) { return members[c]; },
        [&](int c) { return members[c] > 0; });
    cell_of[m] = best;
    cells.machines[best].push_back(m);
  }
  return cells;
}

}  // namespace cellform
