/*
 * Turns the cells of a run at a given percentage into cells of higher grouping efficacy, by
 * searching from them and from the cells of nine other runs. OwnCells makes one run's groups
 * disjoint, Searched collects the distinct starts and MaximiseEfficacy improves them. Assignment
 * and Partition convert between a machine list per cell and a cell number per machine. In both
 * forms entry 0 of the vectors is unused and a component's cell 0 means no cell.
 */
#include "cellform/maximised_cells.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cellform/cell_search.h"
#include "cellform/grouping.h"

namespace cellform {

namespace {

// The other percentages whose runs start the search: 0.1, 0.2, ... 0.9.
constexpr int kStartPercentages = 9;
constexpr float kPercentageStep = 0.1f;

CellPartition OwnCells(const Incidence& matrix, float percentage) {
  Grouping work;
  FormGroups(matrix, percentage, work);
  return PartitionCells(matrix, work.GroupTable, work.ComponentGroup);
}

// The cells renumbered 1..count in group order, empty groups left out.
CellAssignment Assignment(const CellPartition& cells) {
  CellAssignment start;
  // A group without machines keeps number 0, so its components end in no cell. With machines {1,
  // 3}, none and {2} in groups 1 to 3, the numbers are 1, 0, 2 and the count is 2.
  std::vector<int> number(cells.machines.size(), 0);
  int machines = 0;
  for (std::size_t g = 1; g < cells.machines.size(); ++g) {
    if (cells.machines[g].empty()) continue;
    number[g] = ++start.count;
    machines += static_cast<int>(cells.machines[g].size());
  }
  // The size comes from counting the listed machines, so the indexing below holds only while
  // machines 1..n each stand in exactly one cell.
  start.machine_cell.assign(static_cast<std::size_t>(machines) + 1, 0);
  for (std::size_t g = 1; g < cells.machines.size(); ++g)
    for (int m : cells.machines[g]) start.machine_cell[m] = number[g];
  start.component_cell.assign(cells.component_cell.size(), 0);
  for (std::size_t k = 1; k < cells.component_cell.size(); ++k)
    start.component_cell[k] = number[cells.component_cell[k]];
  return start;
}

// The cells numbered in the order of their lowest machine.
CellPartition Partition(const CellAssignment& cells) {
  CellPartition partition;
  partition.machines.resize(static_cast<std::size_t>(cells.count) + 1);
  std::vector<int> number(static_cast<std::size_t>(cells.count) + 1, 0);
  int numbered = 0;
  for (std::size_t m = 1; m < cells.machine_cell.size(); ++m) {
    // Taken by reference, so the number given at a cell's first machine stays for its later ones:
    // machine cells 2, 1, 2 become 1, 2, 1.
    int& n = number[cells.machine_cell[m]];
    if (n == 0) n = ++numbered;
    partition.machines[n].push_back(static_cast<int>(m));
  }
  partition.component_cell.assign(cells.component_cell.size(), 0);
  for (std::size_t k = 1; k < cells.component_cell.size(); ++k)
    partition.component_cell[k] = number[cells.component_cell[k]];
  return partition;
}

CellAssignment Searched(const Incidence& matrix, const CellPartition& own) {
  std::vector<CellAssignment> starts = {Assignment(own)};
  for (int i = 1; i <= kStartPercentages; ++i) {
    CellAssignment start = Assignment(OwnCells(matrix, kPercentageStep * static_cast<float>(i)));
    const auto same = [&](const CellAssignment& s) {
      return s.machine_cell == start.machine_cell && s.component_cell == start.component_cell;
    };
    // Different percentages can lead to the same cells; a repeated start would only repeat work.
    if (std::none_of(starts.begin(), starts.end(), same)) starts.push_back(std::move(start));
  }
  return MaximiseEfficacy(matrix, starts);
}

}  // namespace

CellPartition MaximisedCells(const Incidence& matrix, float percentage) {
  CellPartition own = OwnCells(matrix, percentage);
  // Efficacy is 0 for any cells when there are no operations, so a search has nothing to improve.
  if (matrix.operations == 0) return own;
  return Partition(Searched(matrix, own));
}

CellPartition ProvedCells(const Incidence& matrix, float percentage, std::int64_t step_limit, EfficacyProof* proof) {
  CellPartition own = OwnCells(matrix, percentage);
  if (matrix.operations == 0) {
    *proof = EfficacyProof{true, Assignment(own), 0, 0};
    return own;
  }
  *proof = ProveEfficacy(matrix, Searched(matrix, own), step_limit);
  return Partition(proof->best);
}

}  // namespace cellform
