// Timings of the automatic improvement, and what it reaches within 50 and
// 200 ms on a set of plants: the four-department plant, the machine shop
// and plants made up from seeds, each laid out by the construction.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "korvel/improve/generated_plant.h"
#include "korvel/improve/improve_layout.h"
#include "korvel/layout/layout_fixture.h"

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
  for (const Size& size : kSizes)
    for (const int x_percent : {0, 5}) {
      const fixtures::PlantRecipe recipe{size.depts, size.blocks, size.depts, x_percent, 1};
      plants.push_back(
          {"n" + std::to_string(size.depts) + "_b" + std::to_string(size.blocks) + "_x" + std::to_string(x_percent),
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
  if (result.start_score > 0)
    state.counters["reduction_pct"] = 100.0 * (result.start_score - result.score) / result.start_score;
}

// The median reduction over the plants that start above 0.
void BM_MedianReduction(benchmark::State& state) {
  std::vector<double> reductions;
  for (auto _ : state) {
    reductions.clear();
    for (const NamedPlant& plant : AllPlants()) {
      ProblemState ps = plant.ps;
      const Improvement result = ImproveLayout(ps, {.time = std::chrono::milliseconds(state.range(0))});
      if (result.start_score > 0)
        reductions.push_back(100.0 * (result.start_score - result.score) / result.start_score);
    }
  }
  std::sort(reductions.begin(), reductions.end());
  const std::size_t n = reductions.size();
  state.counters["plants"] = static_cast<double>(n);
  state.counters["median_pct"] = n % 2 ? reductions[n / 2] : (reductions[n / 2 - 1] + reductions[n / 2]) / 2;
  state.counters["at_zero"] =
      static_cast<double>(std::count_if(reductions.begin(), reductions.end(), [](double r) { return r >= 100; }));
}

const bool kRegistered = [] {
  const ProblemState& shop = AllPlants()[1].ps;
  const ProblemState& full = AllPlants().back().ps;  // 20 departments, 608 blocks
  benchmark::RegisterBenchmark("BM_ImproveSteps/machine_shop", BM_ImproveSteps, shop)
      ->Arg(10000)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_ImproveSteps/n20_b608", BM_ImproveSteps, full)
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
