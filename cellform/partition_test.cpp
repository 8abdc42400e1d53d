#include "cellform/partition.h"

#include <gtest/gtest.h>

#include <vector>

#include "cellform/matrix_fixture.h"

namespace cellform {
namespace {

using fixtures::FromUses;
using fixtures::Rows;

// Groups and each component's group, numbered from 1 as written.
MachineGroups Numbered(MachineGroups groups) {
  groups.insert(groups.begin(), std::vector<int>{});
  return groups;
}

std::vector<int> Numbered(std::vector<int> cells) {
  cells.insert(cells.begin(), 0);
  return cells;
}

TEST(PartitionCells, EveryMachineAndComponentInOneCellWithBoth) {
  struct Case {
    const char* what;
    int machines;
    std::vector<Rows> rows;
    MachineGroups groups;
    std::vector<int> component_groups;
    MachineGroups cells;               // the partition's machines
    std::vector<int> component_cells;  // the partition's components
  };
  const Case cases[] = {
      {"a partition already",
       4,
       {{2, {1, 2}}, {2, {3, 4}}},
       {{1, 2}, {3, 4}},
       {1, 1, 2, 2},
       {{1, 2}, {3, 4}},
       {1, 1, 2, 2}},
      // Component 3 uses no machine: it goes to the smaller cell.
      {"an empty component row",
       5,
       {{1, {1, 2, 3}}, {1, {4, 5}}, {1, {}}},
       {{1, 2, 3}, {4, 5}},
       {1, 2, 1},
       {{1, 2, 3}, {4, 5}},
       {1, 2, 2}},
      // Machine 2 serves one component of each group and stays in the lower.
      {"a machine in several groups", 3, {{1, {1, 2}}, {1, {2, 3}}}, {{1, 2}, {2, 3}}, {1, 2}, {{1, 2}, {3}}, {1, 2}},
      // Group 3 loses machines 2 and 3 to groups 1 and 2; its components
      // go where most of their machines are, a tie to the smaller cell.
      {"a group left without machines",
       5,
       {{2, {1, 2}}, {2, {3, 4, 5}}, {1, {2, 3}}, {1, {3, 4}}},
       {{1, 2}, {3, 4, 5}, {2, 3}},
       {1, 1, 2, 2, 3, 3},
       {{1, 2}, {3, 4, 5}, {}},
       {1, 1, 2, 2, 1, 2}},
      // Group 2 gets no component: its machine 3 joins the cell that uses it.
      {"a group left without components",
       4,
       {{1, {1, 2, 3}}, {1, {1, 2}}, {1, {4}}},
       {{1, 2}, {1, 3}, {4}},
       {1, 1, 3},
       {{1, 2, 3}, {}, {4}},
       {1, 1, 3}},
      // Machine 5 is in no group and used by none: it adds fewest voids to
      // the cell with fewer components.
      {"a machine in no group",
       5,
       {{1, {1, 2}}, {2, {3, 4}}},
       {{1, 2}, {3, 4}},
       {1, 2, 2},
       {{1, 2, 5}, {3, 4}},
       {1, 2, 2}},
      {"no group at all", 3, {{1, {1}}, {1, {2}}}, {}, {0, 0}, {{1, 2, 3}}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CellPartition got = PartitionCells(IncidenceOf(FromUses(c.machines, 0.5f, c.rows)), Numbered(c.groups),
                                             Numbered(c.component_groups));
    EXPECT_EQ(got.machines, Numbered(c.cells));
    EXPECT_EQ(got.component_cell, Numbered(c.component_cells));
  }
}

}  // namespace
}  // namespace cellform
