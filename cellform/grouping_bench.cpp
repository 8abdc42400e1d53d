// The grouping at the largest problem the tables hold, 127 machines by 127
// components: a dense random matrix, and eight machine cells with noise
// around them. Counters give the pairs listed and the groups formed.

#include <benchmark/benchmark.h>

#include "cellform/cell_figures.h"
#include "cellform/grouping.h"
#include "cellform/matrix_fixture.h"
#include "cellform/pair_sort.h"
#include "cellform/partition.h"

namespace cellform {
namespace {

using fixtures::RandomCells;

void Run(benchmark::State& state, const CellProblem& problem) {
  Grouping work;
  for (auto _ : state) {
    FormGroups(problem, work);
    benchmark::DoNotOptimize(work.ComponentGroup.data());
  }
  state.counters["pairs"] = static_cast<double>(work.PairList.size() - 1);
  state.counters["groups"] = GroupCount(work);
}

void BM_Dense(benchmark::State& state) { Run(state, RandomCells(50, 50, 1)); }

void BM_BlockDiagonalWithNoise(benchmark::State& state) { Run(state, RandomCells(80, 5, 8)); }

void BM_SortPairsDense(benchmark::State& state) {
  Grouping listed;
  const CellProblem problem = RandomCells(50, 50, 1);
  ScorePairs(IncidenceOf(problem), listed);
  ListPairs(Machines(problem), listed);
  for (auto _ : state) {
    Grouping work = listed;
    SortPairs(work);
    benchmark::DoNotOptimize(work.PairList.data());
  }
}

// Scores rising along the list: every pass of an exchange sort moves every
// entry still to be sorted, which the sort's order must not cost.
void BM_SortPairsRising(benchmark::State& state) {
  constexpr int kPairs = 127 * 126 / 2;
  Grouping listed;
  listed.PairList.resize(1);
  for (int i = 1; i <= kPairs; ++i) listed.PairList.push_back({static_cast<float>(i), i, i + 1});
  for (auto _ : state) {
    Grouping work = listed;
    SortPairs(work);
    benchmark::DoNotOptimize(work.PairList.data());
  }
}

// What a batch run does with a matrix beyond the menu's tables: the groups,
// then the disjoint cells and their figures. Planted cells with noise, at
// the menu's largest size, at 500 x 2000 and at the batch run's largest.
void BM_BatchCells(benchmark::State& state) {
  constexpr unsigned kSeed = 4321;
  constexpr float kPercentage = 0.5f;
  const int machines = static_cast<int>(state.range(0));
  const int components = static_cast<int>(state.range(1));
  const Incidence matrix =
      fixtures::PlantedCells(machines, components, static_cast<int>(state.range(2)), 300, 5, kSeed);
  Grouping work;
  CellFigures figures;
  for (auto _ : state) {
    FormGroups(matrix, kPercentage, work);
    const CellPartition cells = PartitionCells(matrix, work.GroupTable, work.ComponentGroup);
    figures = MeasureCells(matrix, cells.machines, cells.component_cell);
    benchmark::DoNotOptimize(figures.voids);
  }
  state.counters["operations"] = matrix.operations;
  state.counters["pairs"] = static_cast<double>(work.PairList.size() - 1);
  state.counters["groups"] = GroupCount(work);
  state.counters["efficacy"] = GroupingEfficacy(figures).value_or(0);
}

BENCHMARK(BM_Dense)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchCells)
    ->Args({127, 127, 8})
    ->Args({500, 2000, 20})
    ->Args({2000, 10000, 40})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_BlockDiagonalWithNoise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPairsDense)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPairsRising)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cellform
