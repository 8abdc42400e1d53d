// The whole computation of a run on benchmark instances: both passes (the
// instances count as coming with a cost file of zeros) and the report,
// written into a buffer.

#include <benchmark/benchmark.h>

#include <sstream>

#include "facloc/problem_fixture.h"
#include "facloc/program.h"

namespace facloc {
namespace {

void BM_Solve(benchmark::State& state, const char* name) {
  FacilityProblem problem = Instance(name);
  problem.HasCostFile = true;
  for (auto _ : state) {
    std::ostringstream out;
    Solve(problem, out);
    benchmark::DoNotOptimize(out.str().size());
  }
}

BENCHMARK_CAPTURE(BM_Solve, nug12, "nug12")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Solve, chr12a, "chr12a")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Solve, nug15, "nug15")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Solve, nug20, "nug20")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Solve, tai20a, "tai20a")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace facloc
