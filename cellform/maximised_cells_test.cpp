/*
 * Checks the searched and the proved cells against an independent optimum. For small problems
 * BestByEnumeration tries every admissible partition, and its best ratio is compared with that of
 * MaximisedCells, of ProvedCells and of a proof started from a single cell. Efficacies are kept as
 * integer fractions, so equality is tested by cross multiplication without rounding. A larger
 * published problem, too big to enumerate, is used to check the bound a proof reports when its
 * steps run out.
 */
#include "cellform/maximised_cells.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "cellform/cell_figures.h"
#include "cellform/matrix_fixture.h"

namespace cellform {
namespace {

using fixtures::FromPublished;
using fixtures::FromUses;
using fixtures::Rows;

// Enough for any proof on these small matrices.
constexpr std::int64_t kEnoughSteps = 1'000'000'000;

// Ones inside and e + voids, to compare efficacies exactly.
struct Ratio {
  std::int64_t inside = 0;
  std::int64_t within = 1;
};

// Cross multiplication keeps the order of the fractions only while both denominators are positive.
// For 3/4 against 5/7 it compares 21 with 20, so 3/4 is above.
bool Above(const Ratio& x, const Ratio& y) { return x.inside * y.within > y.inside * x.within; }

Ratio EfficacyOf(const CellProblem& problem, const MachineGroups& machines, const std::vector<int>& component_cell) {
  // The operations inside the cells are all operations less the exceptional ones. With 8
  // operations, 1 exceptional and 2 voids the ratio is 7/10.
  const CellFigures f = MeasureCells(IncidenceOf(problem), machines, component_cell);
  return {f.operations - f.exceptional, f.operations + f.voids};
}

// The best efficacy over every partition with a machine and a component in
// each cell: machines split every way, components then each in any cell.
Ratio BestByEnumeration(const CellProblem& problem) {
  const int machines = Machines(problem);
  const int components = Components(problem);
  Ratio best{0, 1};
  std::vector<int> machine_cell(static_cast<std::size_t>(machines) + 1, 0);
  std::vector<int> component_cell(static_cast<std::size_t>(components) + 1, 0);
  // Gives components k and up each cell in turn, then measures the finished partition. It reads
  // the machine_cell that machines_from has filled, so it must run only once every machine is
  // placed.
  std::function<void(int, int)> components_from = [&](int k, int cells) {
    if (k > components) {
      MachineGroups groups(static_cast<std::size_t>(cells) + 1);
      std::vector<bool> used(static_cast<std::size_t>(cells) + 1, false);
      for (int m = 1; m <= machines; ++m) groups[machine_cell[m]].push_back(m);
      for (int c = 1; c <= components; ++c) used[component_cell[c]] = true;
      // A cell without a component is not admissible. Of the 4 ways to put two components in two
      // cells, only the 2 that use both cells pass.
      for (int c = 1; c <= cells; ++c)
        if (!used[c]) return;
      const Ratio r = EfficacyOf(problem, groups, component_cell);
      if (Above(r, best)) best = r;
      return;
    }
    for (int c = 1; c <= cells; ++c) {
      component_cell[k] = c;
      components_from(k + 1, cells);
    }
  };
  // Machines in restricted growth order: each set partition once.
  std::function<void(int, int)> machines_from = [&](int m, int cells) {
    if (m > machines) {
      // More cells than components would leave a cell empty, so such splits are cut before any
      // component is placed: with 6 machines and 5 components, the split into six single machines.
      if (cells <= components) components_from(1, cells);
      return;
    }
    // A machine joins one of the cells in use or opens the next one, so no split returns under
    // other numbers. Three machines give 111, 112, 121, 122 and 123. Nothing is undone after the
    // call, since each later entry is written again before it is read.
    for (int c = 1; c <= cells + 1; ++c) {
      machine_cell[m] = c;
      machines_from(m + 1, std::max(cells, c));
    }
  };
  machines_from(1, 0);
  return best;
}

// Each entry is 1 when its draw from 0..99 falls below `percent`. The fixed seed makes the problem
// the same in every run, and changing the loop order would change the matrix.
CellProblem Random(int machines, int components, int percent, unsigned seed) {
  CellProblem problem = NewProblem(static_cast<float>(machines), static_cast<float>(components), 0.5f);
  std::mt19937 rng(seed);
  for (int k = 1; k <= components; ++k)
    for (int m = 1; m <= machines; ++m)
      if (static_cast<int>(rng() % 100) < percent) problem.MachineComponentMatrix(k, m) = 1;
  return problem;
}

TEST(MaximisedCells, FindTheBestPartitionThatEnumerationFinds) {
  struct Case {
    std::string what;
    CellProblem problem;
  };
  const Case cases[] = {
      {"the published 5 x 7", FromPublished("5x7_King_Nakornchai(1982)[Figure-1a].txt", 0.5f)},
      {"two blocks and a bridge", FromUses(4, 0.5f, {{2, {1, 2}}, {2, {3, 4}}, {1, {2, 3}}})},
      {"a component on no machine", FromUses(4, 0.5f, {{2, {1, 2}}, {1, {}}, {2, {3, 4}}, {1, {1, 4}}})},
      {"one machine serves all", FromUses(4, 0.5f, {{2, {1, 2}}, {2, {1, 3}}, {2, {1, 4}}})},
      {"a single operation", FromUses(3, 0.5f, {{1, {2}}, {2, {}}})},
      {"sparse 5 x 6", Random(5, 6, 30, 1)},
      {"dense 5 x 6", Random(5, 6, 60, 2)},
      {"even 4 x 7", Random(4, 7, 45, 3)},
      {"tall 6 x 5", Random(6, 5, 40, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CellPartition found = MaximisedCells(IncidenceOf(c.problem), c.problem.Percentage);
    // A partition: every cell with a machine and a component.
    std::vector<bool> has_component(found.machines.size(), false);
    // A component in no cell marks entry 0, which the check below does not look at.
    for (std::size_t k = 1; k < found.component_cell.size(); ++k) has_component[found.component_cell[k]] = true;
    for (std::size_t g = 1; g < found.machines.size(); ++g) {
      EXPECT_FALSE(found.machines[g].empty()) << "cell " << g;
      EXPECT_TRUE(has_component[g]) << "cell " << g;
    }
    const Ratio got = EfficacyOf(c.problem, found.machines, found.component_cell);
    const Ratio best = BestByEnumeration(c.problem);
    EXPECT_EQ(got.inside * best.within, best.inside * got.within)
        << got.inside << "/" << got.within << " against " << best.inside << "/" << best.within;

    // The proof confirms it, and from one cell of everything finds it.
    EfficacyProof proof;
    const CellPartition proved = ProvedCells(IncidenceOf(c.problem), 0.5f, kEnoughSteps, &proof);
    EXPECT_TRUE(proof.optimal);
    EXPECT_EQ(proved.machines, found.machines);
    // The poorest plain start, all machines and components in cell 1, so the proof has to find the
    // optimum itself rather than confirm the search's cells.
    CellAssignment one{1, std::vector<int>(static_cast<std::size_t>(Machines(c.problem)) + 1, 1),
                       std::vector<int>(static_cast<std::size_t>(Components(c.problem)) + 1, 1)};
    one.machine_cell[0] = one.component_cell[0] = 0;
    proof = ProveEfficacy(IncidenceOf(c.problem), one, kEnoughSteps);
    EXPECT_TRUE(proof.optimal);
    MachineGroups machines(static_cast<std::size_t>(proof.best.count) + 1);
    for (int m = 1; m <= Machines(c.problem); ++m) machines[proof.best.machine_cell[m]].push_back(m);
    const Ratio from_one = EfficacyOf(c.problem, machines, proof.best.component_cell);
    EXPECT_EQ(from_one.inside * best.within, best.inside * from_one.within);
    // Once optimality is proved, the bound must have come down to the optimum itself.
    EXPECT_DOUBLE_EQ(proof.upper_bound, static_cast<double>(best.inside) / static_cast<double>(best.within));
  }
}

TEST(ProvedCells, AProofCutShortGivesABoundAboveTheOptimum) {
  const CellProblem problem = FromPublished("20x20_Mosier_Taube(1985b).txt", 0.5f);
  constexpr double kProvenOptimum = 0.4345;
  // Even the longest of these limits is expected to end before the proof does, so the bound must
  // still lie strictly above the optimum and may not fall below the cells found.
  for (const std::int64_t steps : {1, 1000, 100000}) {
    SCOPED_TRACE(steps);
    EfficacyProof proof;
    const CellPartition cells = ProvedCells(IncidenceOf(problem), 0.5f, steps, &proof);
    EXPECT_FALSE(proof.optimal);
    EXPECT_GT(proof.upper_bound, kProvenOptimum);
    EXPECT_LE(proof.upper_bound, 1.0);
    const Ratio found = EfficacyOf(problem, cells.machines, cells.component_cell);
    EXPECT_LE(static_cast<double>(found.inside) / static_cast<double>(found.within), proof.upper_bound);
  }
}

}  // namespace
}  // namespace cellform
