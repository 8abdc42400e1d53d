/*
 * Draws problems loaded through the fixtures and checks the picture by counting text in its lines.
 * Each test runs FormGroups, then DisjointGroups, and hands the disjoint groups to CellBands, so
 * that a machine can fall in one band only. The expected counts come from MeasureCells on those
 * same disjoint groups, which ties the colours of the image to the figures.
 */
#include "cellform/block_diagonal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cellform/block_diagonal_svg.h"
#include "cellform/grouping.h"
#include "cellform/matrix_fixture.h"

namespace cellform {
namespace {

// Counts lines, not occurrences: two matches on one line add 1, so the totals below hold only
// while each shape or label has its own line.
int CountOf(const std::vector<std::string>& lines, const std::string& text) {
  int count = 0;
  for (const std::string& line : lines) count += line.find(text) != std::string::npos;
  return count;
}

// The image shows every operation once: black inside a cell, red outside,
// over one shaded block per cell, and every machine and component labelled.
TEST(BlockDiagonalSvg, ShadesTheCellsAndMarksTheExceptionalElements) {
  for (const char* file : {"14x24_Askin_Subramanian(1987).txt", "20x20_Mosier_Taube(1985b).txt"}) {
    SCOPED_TRACE(file);
    const CellProblem problem = fixtures::FromPublished(file, 0.5f);
    Grouping work;
    FormGroups(problem, work);
    // Taken before the groups are made disjoint, because afterwards no machine stands in several
    // groups and the list to mark would be lost.
    const CellFigures as_formed = MeasureCells(IncidenceOf(problem), work.GroupTable, work.ComponentGroup);
    const MachineGroups disjoint = DisjointGroups(IncidenceOf(problem), work.GroupTable, work.ComponentGroup);
    const CellFigures figures = MeasureCells(IncidenceOf(problem), disjoint, work.ComponentGroup);
    const std::vector<CellBand> bands = CellBands(IncidenceOf(problem), disjoint, work.ComponentGroup);
    const std::vector<std::string> svg =
        BlockDiagonalSvg(IncidenceOf(problem), bands, as_formed.machines_in_several_groups);
    int cells = 0;
    // A band need not be a cell, and only cells are expected to be shaded.
    for (const CellBand& band : bands) cells += band.is_cell;
    // Without an exceptional element the red count would pass as 0 = 0 and prove nothing.
    EXPECT_GT(figures.exceptional, 0);
    EXPECT_EQ(CountOf(svg, "fill=\"#d62728\""), figures.exceptional);
    EXPECT_EQ(CountOf(svg, "fill=\"#000000\""), figures.operations - figures.exceptional);
    EXPECT_EQ(CountOf(svg, "fill=\"#d9d9d9\""), cells);
    EXPECT_EQ(CountOf(svg, "<text"),
              Machines(problem) + Components(problem) + 1 + !as_formed.machines_in_several_groups.empty());
    EXPECT_EQ(CountOf(svg, "</text>"), CountOf(svg, "<text"));
    EXPECT_EQ(svg.front().rfind("<svg ", 0), 0u);
    EXPECT_EQ(svg.back(), "</svg>");
  }
}

TEST(CellBands, EveryMachineAndComponentOnce) {
  const CellProblem problem = fixtures::FromPublished("20x20_Mosier_Taube(1985b).txt", 0.5f);
  Grouping work;
  FormGroups(problem, work);
  const MachineGroups disjoint = DisjointGroups(IncidenceOf(problem), work.GroupTable, work.ComponentGroup);
  std::vector<int> machines, components;
  for (const CellBand& band : CellBands(IncidenceOf(problem), disjoint, work.ComponentGroup)) {
    machines.insert(machines.end(), band.machines.begin(), band.machines.end());
    components.insert(components.end(), band.components.begin(), band.components.end());
  }
  std::sort(machines.begin(), machines.end());
  std::sort(components.begin(), components.end());
  // Numbers run from 1, so a missing or repeated one makes the sorted list differ from 1..20.
  std::vector<int> all(20);
  for (int i = 0; i < 20; ++i) all[i] = i + 1;
  EXPECT_EQ(machines, all);
  EXPECT_EQ(components, all);
}

}  // namespace
}  // namespace cellform
