#include "cellform/cell_figures.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "cellform/grouping.h"
#include "cellform/matrix_fixture.h"

namespace cellform {
namespace {

using fixtures::FromUses;
using fixtures::Rows;

// A matrix and cells on it: the groups' machines and each component's group,
// both numbered from 1 as written.
struct Cells {
  int machines = 0;
  std::vector<Rows> rows;
  MachineGroups groups;
  std::vector<int> component_groups;
};

CellProblem ProblemOf(const Cells& cells) { return FromUses(cells.machines, 0.5f, cells.rows); }

// With entry 0 in front, as the grouping keeps them.
MachineGroups GroupsOf(const Cells& cells) {
  MachineGroups groups = cells.groups;
  groups.insert(groups.begin(), std::vector<int>{});
  return groups;
}

std::vector<int> ComponentGroupsOf(const Cells& cells) {
  std::vector<int> component_groups = cells.component_groups;
  component_groups.insert(component_groups.begin(), 0);
  return component_groups;
}

void ExpectRatio(std::optional<double> got, std::optional<double> want) {
  ASSERT_EQ(got.has_value(), want.has_value());
  if (want) {
    EXPECT_DOUBLE_EQ(*got, *want);
  }
}

// Two perfect 2 × 2 cells: components 1-2 on machines 1-2, 3-4 on 3-4.
const Cells kTwoBlocks = {4, {{2, {1, 2}}, {2, {3, 4}}}, {{1, 2}, {3, 4}}, {1, 1, 2, 2}};
// Machine 2 stands in both groups, used by one component of each.
const Cells kSharedMachine = {3, {{1, {1, 2}}, {1, {2, 3}}}, {{1, 2}, {2, 3}}, {1, 2}};
// Machines 2 and 3 serve one component of group 3 and three of groups 1 and 2.
const Cells kGroupLeftEmpty = {
    4, {{2, {1, 2}}, {2, {3, 4}}, {2, {2, 3}}, {1, {2, 3}}}, {{1, 2}, {3, 4}, {2, 3}}, {1, 1, 2, 2, 1, 2, 3}};

TEST(MeasureCells, HandWorkedCells) {
  struct Case {
    const char* what;
    Cells cells;
    int operations, exceptional, voids;
    std::optional<double> efficacy, efficiency;
    std::vector<int> in_several, without_machines;
  };
  const Case cases[] = {
      {"perfect blocks", kTwoBlocks, 8, 0, 0, 1.0, 1.0, {}, {}},
      // Component 1 also on machine 3: e = 9; inside 8 of 8, outside 7 zeros of 8.
      {"one exceptional element",
       {4, {{1, {1, 2, 3}}, {1, {1, 2}}, {2, {3, 4}}}, {{1, 2}, {3, 4}}, {1, 1, 2, 2}},
       9,
       1,
       0,
       8.0 / 9,
       0.5 * 1 + 0.5 * 7 / 8,
       {},
       {}},
      // Component 2 without machine 2: ones inside 7 of 8, outside 8 zeros of 8.
      {"one void",
       {4, {{1, {1, 2}}, {1, {1}}, {2, {3, 4}}}, {{1, 2}, {3, 4}}, {1, 1, 2, 2}},
       7,
       0,
       1,
       7.0 / 8,
       0.5 * 7 / 8 + 0.5 * 1,
       {},
       {}},
      // Machine 2 is inside for each component.
      {"a machine in two groups", kSharedMachine, 4, 0, 0, 1.0, 0.5 * 1 + 0.5 * 2 / 2, {2}, {}},
      // Component 5 uses no machine, yet its group's two entries count as voids.
      {"a component with no machine",
       {4, {{2, {1, 2}}, {2, {3, 4}}, {1, {}}}, {{1, 2}, {3, 4}}, {1, 1, 2, 2, 1}},
       8,
       0,
       2,
       8.0 / 10,
       0.5 * 8 / 10 + 0.5 * 1,
       {},
       {5}},
      // Component 3's machine lies outside its group: its operation is exceptional.
      {"a component whose machines are all elsewhere",
       {4, {{2, {1, 2}}, {1, {3}}}, {{1, 2}, {3, 4}}, {1, 1, 1}},
       5,
       1,
       2,
       4.0 / 7,
       0.5 * 4 / 6 + 0.5 * 5 / 6,
       {},
       {3}},
      {"no groups", {2, {{1, {1, 2}}}, {}, {0}}, 2, 2, 0, 0.0, std::nullopt, {}, {1}},
      {"no operations", {2, {{1, {}}}, {}, {0}}, 0, 0, 0, std::nullopt, std::nullopt, {}, {1}},
      {"one cell holds every entry",
       {2, {{1, {1, 2}}, {1, {1}}}, {{1, 2}}, {1, 1}},
       3,
       0,
       1,
       0.75,
       std::nullopt,
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CellFigures figures =
        MeasureCells(IncidenceOf(ProblemOf(c.cells)), GroupsOf(c.cells), ComponentGroupsOf(c.cells));
    EXPECT_EQ(figures.operations, c.operations);
    EXPECT_EQ(figures.exceptional, c.exceptional);
    EXPECT_EQ(figures.voids, c.voids);
    ExpectRatio(GroupingEfficacy(figures), c.efficacy);
    ExpectRatio(GroupingEfficiency(figures), c.efficiency);
    EXPECT_EQ(figures.machines_in_several_groups, c.in_several);
    EXPECT_EQ(figures.components_without_machines, c.without_machines);
  }
}

TEST(MeasureCells, APublishedInstanceAsGrouped) {
  // Cells (1 4) × (2 4 5 6) and (2 3 5) × (1 3 7): all 14 operations inside,
  // 3 voids, 18 zeros outside; the efficacy the literature gives, 82.35 %.
  const CellProblem problem = fixtures::FromPublished("5x7_King_Nakornchai(1982)[Figure-1a].txt", 0.5f);
  Grouping work;
  FormGroups(problem, work);
  const CellFigures figures = MeasureCells(IncidenceOf(problem), work.GroupTable, work.ComponentGroup);
  EXPECT_EQ(figures.operations, 14);
  EXPECT_EQ(figures.exceptional, 0);
  EXPECT_EQ(figures.voids, 3);
  EXPECT_DOUBLE_EQ(*GroupingEfficacy(figures), 14.0 / 17);
  EXPECT_DOUBLE_EQ(*GroupingEfficiency(figures), 0.5 * 14 / 17 + 0.5 * 18 / 18);
}

TEST(DisjointGroups, AMachineStaysWhereItsComponentsUseItMost) {
  struct Case {
    const char* what;
    Cells cells;
    MachineGroups disjoint;  // from group 1
  };
  const Case cases[] = {
      {"already disjoint", kTwoBlocks, {{1, 2}, {3, 4}}},
      // Machine 2 serves one component of group 1 and two of group 2.
      {"the group using it more", {3, {{1, {1, 2}}, {2, {2, 3}}}, {{1, 2}, {3, 2}}, {1, 2, 2}}, {{1}, {3, 2}}},
      {"a tie goes to the lower group", kSharedMachine, {{1, 2}, {3}}},
      {"a group left without machines", kGroupLeftEmpty, {{1, 2}, {3, 4}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MachineGroups want = c.disjoint;
    want.insert(want.begin(), std::vector<int>{});
    EXPECT_EQ(DisjointGroups(IncidenceOf(ProblemOf(c.cells)), GroupsOf(c.cells), ComponentGroupsOf(c.cells)), want);
  }
}

// The figures of the cells as DisjointGroups leaves them.
CellFigures DisjointFigures(const Cells& cells) {
  const CellProblem problem = ProblemOf(cells);
  return MeasureCells(IncidenceOf(problem),
                      DisjointGroups(IncidenceOf(problem), GroupsOf(cells), ComponentGroupsOf(cells)),
                      ComponentGroupsOf(cells));
}

TEST(MeasureCells, DisjointCellsCountAMachineOnceOnly) {
  // Machine 2 stays in group 1 on the tie: component 2's operation on it
  // becomes exceptional.
  const CellFigures shared = DisjointFigures(kSharedMachine);
  EXPECT_EQ(shared.exceptional, 1);
  EXPECT_EQ(shared.voids, 0);
  EXPECT_DOUBLE_EQ(*GroupingEfficacy(shared), 3.0 / 4);
  EXPECT_TRUE(shared.machines_in_several_groups.empty());

  // A component whose group lost all its machines has every operation outside.
  const CellFigures emptied = DisjointFigures(kGroupLeftEmpty);
  EXPECT_EQ(emptied.components_without_machines, std::vector<int>{7});
  EXPECT_EQ(emptied.exceptional, 1 + 1 + 2);  // components 5, 6 and 7
}

}  // namespace
}  // namespace cellform
