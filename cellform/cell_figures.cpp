#include "cellform/cell_figures.h"

#include <algorithm>

namespace cellform {

namespace {

// member[g][m]: machine m stands in group g.
std::vector<std::vector<bool>> Membership(const MachineGroups& groups, int machines) {
  std::vector<std::vector<bool>> member(groups.size(), std::vector<bool>(static_cast<std::size_t>(machines) + 1));
  for (std::size_t g = 1; g < groups.size(); ++g)
    for (int m : groups[g]) member[g][m] = true;
  return member;
}

bool Uses(const CellProblem& problem, int component, int machine) {
  return problem.MachineComponentMatrix(component, machine) != 0;
}

}  // namespace

CellFigures MeasureCells(const CellProblem& problem, const MachineGroups& groups,
                         const std::vector<int>& component_group) {
  const int machines = Machines(problem);
  const std::vector<std::vector<bool>> member = Membership(groups, machines);
  CellFigures figures;
  figures.entries = machines * Components(problem);
  for (int k = 1; k <= Components(problem); ++k) {
    const int g = component_group[k];
    const bool has_cell = g >= 1 && g < static_cast<int>(groups.size());
    int ones_inside = 0;
    for (int m = 1; m <= machines; ++m) {
      const bool inside = has_cell && member[g][m];
      figures.inside += inside;
      if (!Uses(problem, k, m)) continue;
      ++figures.operations;
      if (inside) {
        ++ones_inside;
      } else {
        ++figures.exceptional;
      }
    }
    if (ones_inside == 0) figures.components_without_machines.push_back(k);
  }
  figures.voids = figures.inside - (figures.operations - figures.exceptional);
  for (int m = 1; m <= machines; ++m) {
    const auto groups_of_m = std::count_if(member.begin(), member.end(), [&](const auto& row) { return row[m]; });
    if (groups_of_m > 1) figures.machines_in_several_groups.push_back(m);
  }
  return figures;
}

std::optional<double> GroupingEfficacy(const CellFigures& figures) {
  const int within = figures.operations + figures.voids;
  if (within == 0) return std::nullopt;
  return static_cast<double>(figures.operations - figures.exceptional) / within;
}

std::optional<double> GroupingEfficiency(const CellFigures& figures) {
  const int outside = figures.entries - figures.inside;
  if (figures.inside == 0 || outside == 0) return std::nullopt;
  const double ones_inside = static_cast<double>(figures.operations - figures.exceptional) / figures.inside;
  const double zeros_outside = static_cast<double>(outside - figures.exceptional) / outside;
  return kEfficiencyWeight * ones_inside + (1 - kEfficiencyWeight) * zeros_outside;
}

MachineGroups DisjointGroups(const CellProblem& problem, const MachineGroups& groups,
                             const std::vector<int>& component_group) {
  const int machines = Machines(problem);
  const std::vector<std::vector<bool>> member = Membership(groups, machines);
  // kept[m]: the one group machine m stays in.
  std::vector<std::size_t> kept(static_cast<std::size_t>(machines) + 1, 0);
  for (int m = 1; m <= machines; ++m) {
    int most_uses = -1;
    for (std::size_t g = 1; g < groups.size(); ++g) {
      if (!member[g][m]) continue;
      int uses = 0;
      for (int k = 1; k <= Components(problem); ++k)
        uses += component_group[k] == static_cast<int>(g) && Uses(problem, k, m);
      if (uses > most_uses) {
        most_uses = uses;
        kept[m] = g;
      }
    }
  }
  MachineGroups disjoint(groups.size());
  for (std::size_t g = 1; g < groups.size(); ++g)
    for (int m : groups[g])
      if (kept[m] == g) disjoint[g].push_back(m);
  return disjoint;
}

}  // namespace cellform
