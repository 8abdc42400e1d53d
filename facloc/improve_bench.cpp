// What --improve adds to a run, with its default effort, on every benchmark
// instance in testdata/: the tabu search from the heuristic's result and the
// lower bound. Beside the time each shows the heuristic's cost, the improved
// cost, the bound and the best known cost. Four of them alone:
// --benchmark_filter='BM_Improve/(nug12|chr15a|nug20|tai20a)$'.

#include <benchmark/benchmark.h>

#include <string>

#include "facloc/full_cost.h"
#include "facloc/improvement.h"
#include "facloc/problem_fixture.h"
#include "facloc/program.h"

namespace facloc {
namespace {

void BM_Improve(benchmark::State& state, const std::string& name) {
  const FacilityProblem problem = Instance(name);
  const Assignment start = StandingResult(RunHeuristic(problem)).P;
  Improvement improvement;
  for (auto _ : state) {
    improvement = Improve(problem, start, kDefaultImprovementMoves);
    benchmark::DoNotOptimize(improvement);
  }
  state.counters["heuristic"] = FullCost(problem, start);
  state.counters["improved"] = improvement.cost;
  state.counters["bound"] = improvement.bound;
  state.counters["best_known"] = KnownBest(name).value;
}

const bool kRegistered = [] {
  for (const std::string& name : InstanceNames())
    benchmark::RegisterBenchmark(("BM_Improve/" + name).c_str(), BM_Improve, name)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace facloc
