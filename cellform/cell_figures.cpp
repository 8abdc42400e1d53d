/*
 * Measures how well groups of machines and the components assigned to them cover the operations of
 * a matrix, and makes overlapping groups disjoint. MeasureCells produces the counts from which
 * both ratios are computed without looking at the matrix again. MeasureCells and DisjointGroups
 * both start from GroupsOf, which turns the group table round into a list of groups per machine.
 * Machines, components and groups are numbered from 1.
 */
#include "cellform/cell_figures.h"

#include <algorithm>

namespace cellform {

namespace {

// The groups each machine stands in, ascending.
std::vector<std::vector<int>> GroupsOf(const MachineGroups& groups, int machines) {
  // Slot 0 stays empty. Walking the groups upwards leaves each list ascending, which the binary
  // search in In needs.
  std::vector<std::vector<int>> groups_of(static_cast<std::size_t>(machines) + 1);
  for (std::size_t g = 1; g < groups.size(); ++g)
    for (int m : groups[g]) groups_of[m].push_back(static_cast<int>(g));
  return groups_of;
}

bool In(const std::vector<int>& ascending, int value) {
  return std::binary_search(ascending.begin(), ascending.end(), value);
}

}  // namespace

CellFigures MeasureCells(const Incidence& matrix, const MachineGroups& groups,
                         const std::vector<int>& component_group) {
  const std::vector<std::vector<int>> groups_of = GroupsOf(groups, matrix.machines);
  CellFigures figures;
  // Widened before the multiplication, so the product is formed in 64 bits.
  figures.entries = static_cast<std::int64_t>(matrix.machines) * matrix.components;
  figures.operations = matrix.operations;
  std::int64_t ones_inside_all = 0;
  for (int k = 1; k <= matrix.components; ++k) {
    const int g = component_group[k];
    // An empty group passes this test but adds no entries and matches no machine, so it counts
    // like no cell.
    const bool has_cell = g >= 1 && g < static_cast<int>(groups.size());
    if (has_cell) figures.inside += static_cast<std::int64_t>(groups[g].size());
    int ones_inside = 0;
    for (int m : matrix.machines_of[k]) ones_inside += has_cell && In(groups_of[m], g);
    figures.exceptional += static_cast<int>(matrix.machines_of[k].size()) - ones_inside;
    ones_inside_all += ones_inside;
    // Also true for a component that has no operations at all.
    if (ones_inside == 0) figures.components_without_machines.push_back(k);
  }
  figures.voids = figures.inside - ones_inside_all;
  for (int m = 1; m <= matrix.machines; ++m)
    if (groups_of[m].size() > 1) figures.machines_in_several_groups.push_back(m);
  return figures;
}

std::optional<double> GroupingEfficacy(const CellFigures& figures) {
  const std::int64_t within = figures.operations + figures.voids;
  if (within == 0) return std::nullopt;
  return static_cast<double>(figures.operations - figures.exceptional) / static_cast<double>(within);
}

std::optional<double> GroupingEfficiency(const CellFigures& figures) {
  const std::int64_t outside = figures.entries - figures.inside;
  if (figures.inside == 0 || outside == 0) return std::nullopt;
  const double ones_inside =
      static_cast<double>(figures.operations - figures.exceptional) / static_cast<double>(figures.inside);
  // Each exceptional element is a one outside: of 16 entries with 8 inside and 1 exceptional, 7 of
  // the 8 outside are zeros.
  const double zeros_outside = static_cast<double>(outside - figures.exceptional) / static_cast<double>(outside);
  return kEfficiencyWeight * ones_inside + (1 - kEfficiencyWeight) * zeros_outside;
}

MachineGroups DisjointGroups(const Incidence& matrix, const MachineGroups& groups,
                             const std::vector<int>& component_group) {
  const std::vector<std::vector<int>> groups_of = GroupsOf(groups, matrix.machines);
  // kept[m]: the one group machine m stays in.
  std::vector<int> kept(static_cast<std::size_t>(matrix.machines) + 1, 0);
  // Shared by all machines, so each one must set back to 0 the counts it raised before the next
  // begins.
  std::vector<int> uses(groups.size(), 0);
  for (int m = 1; m <= matrix.machines; ++m) {
    // Its kept entry stays 0, which matches no group below.
    if (groups_of[m].empty()) continue;
    for (int k : matrix.components_of[m])
      if (component_group[k] >= 1 && component_group[k] < static_cast<int>(groups.size())) ++uses[component_group[k]];
    // Starting below 0 lets a machine whose groups have no uses still keep its first group. The
    // strict comparison over ascending groups leaves a tie with the lowest.
    int most_uses = -1;
    for (int g : groups_of[m])
      if (uses[g] > most_uses) most_uses = uses[g], kept[m] = g;
    for (int k : matrix.components_of[m])
      if (component_group[k] >= 1 && component_group[k] < static_cast<int>(groups.size())) uses[component_group[k]] = 0;
  }
  MachineGroups disjoint(groups.size());
  for (std::size_t g = 1; g < groups.size(); ++g)
    for (int m : groups[g])
      if (kept[m] == static_cast<int>(g)) disjoint[g].push_back(m);
  return disjoint;
}

}  // namespace cellform
