// The grouping at the largest problem the tables hold, 127 machines by 127
// components: a dense random matrix, and eight machine cells with noise
// around them. Counters give the pairs handled and the groups formed.

#include <benchmark/benchmark.h>

#include <random>

#include "cellform/grouping.h"

namespace cellform {
namespace {

constexpr int kSize = 127;

// Each value is 1 with the given chance in percent, from a fixed seed.
CellProblem Random(int inside_percent, int outside_percent, int blocks) {
  CellProblem problem = NewProblem(kSize, kSize, 0.5f);
  std::mt19937 rng(12345);
  const int block = (kSize + blocks - 1) / blocks;
  for (int k = 1; k <= kSize; ++k)
    for (int m = 1; m <= kSize; ++m) {
      const bool inside = (k - 1) / block == (m - 1) / block;
      if (static_cast<int>(rng() % 100) < (inside ? inside_percent : outside_percent))
        problem.MachineComponentMatrix(k, m) = 1;
    }
  return problem;
}

void Run(benchmark::State& state, const CellProblem& problem) {
  Grouping work;
  for (auto _ : state) {
    FormGroups(problem, work);
    benchmark::DoNotOptimize(work.ComponentGroup.data());
  }
  state.counters["pairs"] = static_cast<double>(work.PairList.size() - 1);
  state.counters["groups"] = GroupCount(work);
}

void BM_Dense(benchmark::State& state) { Run(state, Random(50, 50, 1)); }

void BM_BlockDiagonalWithNoise(benchmark::State& state) { Run(state, Random(80, 5, 8)); }

void BM_SortPairsDense(benchmark::State& state) {
  Grouping listed;
  const CellProblem problem = Random(50, 50, 1);
  ScorePairs(problem, listed);
  ListPairs(kSize, listed);
  for (auto _ : state) {
    Grouping work = listed;
    SortPairs(work);
    benchmark::DoNotOptimize(work.PairList.data());
  }
}

BENCHMARK(BM_Dense)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockDiagonalWithNoise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPairsDense)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cellform
