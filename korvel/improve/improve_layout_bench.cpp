// Timings of the automatic improvement, and what it reaches within 50 and
// 200 ms on a set of plants: the four-department plant, the machine shop
// and plants made up from seeds, each laid out by the construction.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "korvel/improve/improve_layout.h"
#include "korvel/layout/layout_fixture.h"
#include "korvel/testing/generated_plant.h"

namespace korvel {
namespace {

// The first seed from `seed` on whose plant the construction finds room.
ProblemState Generated(fixtures::PlantRecipe recipe) {
  for (;; ++recipe.seed)
    if (std::optional<ProblemState> ps = fixtures::GeneratedPlant(recipe)) return *ps;
}

struct NamedPlant {
  std::string name;
  ProblemState ps;
};

std::vector<NamedPlant> Plants() {
  // The four-department plant of the store's tests: receiving, machining,
  // assembly, shipping.
  const ProblemState plant = fixtures::Problem({"AUU", "EO", "A"}, {4, 8, 7, 5}, {10, 12, 8, 6});
  std::vector<NamedPlant> plants = {{"plant", *fixtures::LaidOut(plant)},
                                    {"machine_shop", *fixtures::LaidOut(fixtures::MachineShop())}};
  struct Size {
    int depts, blocks;
  };
  constexpr Size kSizes[] = {{5, 40},   {6, 90},   {8, 60},   {8, 200},  {10, 100}, {10, 300}, {12, 150}, {12, 400},
                             {14, 250}, {15, 120}, {16, 500}, {18, 300}, {18, 450}, {20, 200}, {20, 400}, {20, 608}};
  // Each size twice: half as many items as departments and no X, then as
  // many items as departments and X on a tenth of the unrelated pairs.
  std::uint64_t seed = 0;
  for (const Size& size : kSizes)
    for (const bool busy : {false, true}) {
      const fixtures::PlantRecipe recipe{.depts = size.depts,
                                         .blocks = size.blocks,
                                         .items = busy ? size.depts : std::max(3, size.depts / 2),
                                         .x_percent = busy ? 10 : 0,
                                         .seed = ++seed};
      plants.push_back({"n" + std::to_string(recipe.depts) + "_b" + std::to_string(recipe.blocks) + "_i" +
                            std::to_string(recipe.items) + "_x" + std::to_string(recipe.x_percent),
                        Generated(recipe)});
    }
  return plants;
}

const std::vector<NamedPlant>& AllPlants() {
  static const std::vector<NamedPlant> plants = Plants();
  return plants;
}

// A fixed number of steps: the time a step takes.
void BM_ImproveSteps(benchmark::State& state, const ProblemState& plant) {
  Improvement result;
  for (auto _ : state) {
    ProblemState ps = plant;
    result = ImproveLayout(ps, {.time = std::chrono::hours(1), .steps = state.range(0)});
  }
  state.counters["start"] = result.start_score;
  state.counters["score"] = result.score;
  state.counters["steps"] = static_cast<double>(result.steps);
}

double ReductionPercent(const Improvement& result) {
  return 100.0 * (result.start_score - result.score) / result.start_score;
}

// The score within a time budget, once.
void BM_ImproveWithin(benchmark::State& state, const ProblemState& plant) {
  Improvement result;
  for (auto _ : state) {
    ProblemState ps = plant;
    result = ImproveLayout(ps, {.time = std::chrono::milliseconds(state.range(0))});
  }
  state.counters["start"] = result.start_score;
  state.counters["score"] = result.score;
  state.counters["steps"] = static_cast<double>(result.steps);
  if (result.start_score > 0) state.counters["reduction_pct"] = ReductionPercent(result);
}

bool HasXPairs(const ProblemState& ps) {
  for (int d1 = 1; d1 < ps.DeptCount; ++d1)
    for (int d2 = d1 + 1; d2 <= ps.DeptCount; ++d2)
      if (ps.RelValue[d1][d2] < 0) return true;
  return false;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median reduction over the plants that start above 0, and over those
// of them without X pairs, whose reduction cannot pass 100 %.
void BM_MedianReduction(benchmark::State& state) {
  std::vector<double> all, without_x;
  int at_zero = 0;
  for (auto _ : state) {
    all.clear();
    without_x.clear();
    at_zero = 0;
    for (const NamedPlant& plant : AllPlants()) {
      ProblemState ps = plant.ps;
      const Improvement result = ImproveLayout(ps, {.time = std::chrono::milliseconds(state.range(0))});
      if (result.start_score <= 0) continue;
      all.push_back(ReductionPercent(result));
      if (!HasXPairs(plant.ps)) without_x.push_back(all.back());
      at_zero += result.score <= 0;
    }
  }
  state.counters["plants"] = static_cast<double>(all.size());
  state.counters["median_pct"] = Median(all);
  state.counters["without_x"] = static_cast<double>(without_x.size());
  state.counters["median_without_x_pct"] = Median(without_x);
  state.counters["at_or_below_zero"] = at_zero;
}

const bool kRegistered = [] {
  const ProblemState& shop = AllPlants()[1].ps;
  const ProblemState& full = AllPlants().back().ps;  // 20 departments, 608 blocks
  benchmark::RegisterBenchmark("BM_ImproveSteps/machine_shop", BM_ImproveSteps, shop)
      ->Arg(10000)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("BM_ImproveSteps/" + AllPlants().back().name).c_str(), BM_ImproveSteps, full)
      ->Arg(10000)
      ->Unit(benchmark::kMillisecond);
  for (const NamedPlant& plant : AllPlants())
    benchmark::RegisterBenchmark(("BM_ImproveWithin/" + plant.name).c_str(), BM_ImproveWithin, plant.ps)
        ->Arg(50)
        ->Arg(200)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_MedianReduction", BM_MedianReduction)
      ->Arg(50)
      ->Arg(200)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace korvel
