#pragma once
// How good machine cells are, by the standard figures of cell formation. The
// cell of a group is its machines by the components assigned to it; an entry
// lies inside the cells when its machine belongs to its component's group,
// so a machine that stands in several groups is inside for each of them.
// Every non-zero matrix value is one operation, whatever its value.

#include <cstdint>
#include <optional>
#include <vector>

#include "cellform/incidence.h"

namespace cellform {

/// Machines of groups 1..NG (entry 0 holds nothing); a group may be empty.
using MachineGroups = std::vector<std::vector<int>>;

/// The weight q of the ones inside the cells in the grouping efficiency.
inline constexpr double kEfficiencyWeight = 0.5;

struct CellFigures {
  std::int64_t entries = 0;                      ///< M × N
  std::int64_t inside = 0;                       ///< entries inside the cells, zero or not
  int operations = 0;                            ///< e: the non-zero entries
  int exceptional = 0;                           ///< operations outside the cells
  std::int64_t voids = 0;                        ///< zero entries inside the cells
  std::vector<int> machines_in_several_groups;   ///< ascending
  std::vector<int> components_without_machines;  ///< no machine of their own group: all their operations outside
};

/// The figures of the cells that `groups` and the components' groups make
/// (`component_group[k]` for k = 1..N; 0 or an empty group: no cell).
CellFigures MeasureCells(const Incidence& matrix, const MachineGroups& groups, const std::vector<int>& component_group);

/// Grouping efficacy (e − exceptional) / (e + voids); nullopt when e + voids is 0.
std::optional<double> GroupingEfficacy(const CellFigures& figures);

/// Grouping efficiency q · (ones inside / entries inside) + (1 − q) ·
/// (zeros outside / entries outside); nullopt when either region is empty.
std::optional<double> GroupingEfficiency(const CellFigures& figures);

/// The groups made disjoint: a machine that stands in several keeps only the
/// one with the most components that use it (the lowest on a tie); the
/// others keep their order. A group left without machines stays as an empty
/// entry, so that the group numbers, and the components' groups, still hold.
MachineGroups DisjointGroups(const Incidence& matrix, const MachineGroups& groups,
                             const std::vector<int>& component_group);

}  // namespace cellform
