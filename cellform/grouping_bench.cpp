// The grouping at the largest problem the tables hold, 127 machines by 127
// components: a dense random matrix, and eight machine cells with noise
// around them. Counters give the pairs listed and the groups formed.

#include <benchmark/benchmark.h>

#include "cellform/grouping.h"
#include "cellform/matrix_fixture.h"
#include "cellform/pair_sort.h"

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

BENCHMARK(BM_Dense)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockDiagonalWithNoise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPairsDense)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPairsRising)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cellform
