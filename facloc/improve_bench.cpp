// What --improve adds to a run, with its default effort on one worker, on
// every benchmark instance in testdata/: the tabu search from the
// heuristic's result and the lower bound. Beside the time each shows the
// heuristic's cost, the improved cost, the bound and the best known cost.
// Four of them alone:
// --benchmark_filter='BM_Improve/(nug12|chr15a|nug20|tai20a)$'.
// BM_Moves: one worker's moves a second on random problems of n = 20 to 256.

#include <benchmark/benchmark.h>

#include <limits>
#include <random>
#include <string>

#include "facloc/full_cost.h"
#include "facloc/improvement.h"
#include "facloc/problem_fixture.h"
#include "facloc/program.h"

namespace facloc {
namespace {

void BM_Improve(benchmark::State& state, const std::string& name) {
  const FacilityProblem problem = Instance(name);
  const DoubleProblem exact = ExactInstance(name);
  const Placement start = ToPlacement(problem.N, StandingResult(RunHeuristic(problem)).P);
  Improvement improvement;
  for (auto _ : state) {
    improvement = Improve(exact, start, {});
    benchmark::DoNotOptimize(improvement);
  }
  state.counters["heuristic"] = FullCost(exact, start);
  state.counters["improved"] = improvement.cost;
  state.counters["bound"] = improvement.bound;
  state.counters["best_known"] = KnownBest(name).value;
}

// A symmetric problem with flows and distances from 0 to 99, as dense as
// the random QAPLIB instances.
DoubleProblem RandomSymmetricProblem(int n) {
  constexpr int kLargestValue = 99;
  std::mt19937 random(static_cast<std::uint32_t>(n));
  std::uniform_int_distribution<int> value(0, kLargestValue);
  DoubleProblem problem = EmptyProblem(n);
  for (Table* m : {&problem.F, &problem.D})
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j < i; ++j) (*m)[i][j] = (*m)[j][i] = value(random);
  Complete(problem);
  return problem;
}

void BM_Moves(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const DoubleProblem problem = RandomSymmetricProblem(n);
  constexpr std::int64_t kMoves = 2000;
  const double never = -std::numeric_limits<double>::infinity();
  for (auto _ : state) benchmark::DoNotOptimize(RobustTabuSearch(problem, Identity(n), kMoves, never));
  state.counters["moves"] =
      benchmark::Counter(static_cast<double>(kMoves), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_Moves)->Arg(20)->Arg(50)->Arg(100)->Arg(256)->Unit(benchmark::kMillisecond);

const bool kRegistered = [] {
  for (const std::string& name : InstanceNames())
    benchmark::RegisterBenchmark(("BM_Improve/" + name).c_str(), BM_Improve, name)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace facloc
