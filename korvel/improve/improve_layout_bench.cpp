// The automatic improvement on a set of plants: the four-department plant,
// the machine shop and plants made up from seeds, each laid out by the
// construction, and each again with its departments renumbered. Shows the
// time a step takes, and at a few step counts (the default among them) the
// median score reduction over the plants that start above 0 and the empty
// blocks walled in before and after.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "korvel/improve/improve_layout.h"
#include "korvel/layout/layout_fixture.h"
#include "korvel/testing/generated_plant.h"
#include "korvel/testing/layout_checks.h"
#include "korvel/testing/renumbered_plant.h"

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

const std::vector<NamedPlant>& RenumberedPlants() {
  static const std::vector<NamedPlant> plants = [] {
    std::vector<NamedPlant> renumbered;
    std::uint64_t seed = 100;
    for (const NamedPlant& plant : AllPlants())
      renumbered.push_back({plant.name + "_renumbered", fixtures::Renumbered(plant.ps, ++seed)});
    return renumbered;
  }();
  return plants;
}

// Steps only: the cap lies beyond any of these runs.
ImprovementEffort Steps(long steps) { return {.steps = steps, .cap = std::chrono::hours(1)}; }

double ReductionPercent(const Improvement& result) {
  return 100.0 * (result.start_score - result.score) / result.start_score;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool HasXPairs(const ProblemState& ps) {
  for (int d1 = 1; d1 < ps.DeptCount; ++d1)
    for (int d2 = d1 + 1; d2 <= ps.DeptCount; ++d2)
      if (ps.RelValue[d1][d2] < 0) return true;
  return false;
}

// A fixed number of steps: the time a step takes.
void BM_ImproveSteps(benchmark::State& state, const ProblemState& plant) {
  Improvement result;
  for (auto _ : state) {
    ProblemState ps = plant;
    result = ImproveLayout(ps, ps, Steps(state.range(0)));
  }
  state.counters["start"] = result.start_score;
  state.counters["score"] = result.score;
  state.counters["steps"] = static_cast<double>(result.steps);
}

// One plant at a number of steps: its scores and walled-in empty blocks.
void BM_Improve(benchmark::State& state, const ProblemState& plant) {
  Improvement result;
  int enclosed_after = 0;
  for (auto _ : state) {
    ProblemState ps = plant;
    result = ImproveLayout(ps, ps, Steps(state.range(0)));
    enclosed_after = fixtures::EnclosedEmptyBlocks(ps);
  }
  state.counters["start"] = result.start_score;
  state.counters["score"] = result.score;
  state.counters["steps"] = static_cast<double>(result.steps);
  state.counters["enclosed_before"] = fixtures::EnclosedEmptyBlocks(plant);
  state.counters["enclosed_after"] = enclosed_after;
  if (result.start_score > 0) state.counters["reduction_pct"] = ReductionPercent(result);
}

// Over a set of plants at a number of steps: the median reduction over the
// plants that start above 0 (and over those without X pairs, whose
// reduction cannot pass 100 %), the walled-in empty blocks in all and the
// plants that end with more of them than they started with (none may).
void BM_MedianReduction(benchmark::State& state, const std::vector<NamedPlant>* plants) {
  std::vector<double> all, without_x;
  int at_zero = 0, enclosed_before = 0, enclosed_after = 0, more_enclosed = 0;
  double slowest_ms = 0;
  for (auto _ : state) {
    all.clear();
    without_x.clear();
    at_zero = enclosed_before = enclosed_after = more_enclosed = 0;
    for (const NamedPlant& plant : *plants) {
      ProblemState ps = plant.ps;
      const auto started = std::chrono::steady_clock::now();
      const Improvement result = ImproveLayout(ps, ps, Steps(state.range(0)));
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
      slowest_ms = std::max(slowest_ms, took.count());
      const int before = fixtures::EnclosedEmptyBlocks(plant.ps), after = fixtures::EnclosedEmptyBlocks(ps);
      enclosed_before += before;
      enclosed_after += after;
      more_enclosed += after > before;
      if (result.start_score <= 0) continue;
      all.push_back(ReductionPercent(result));
      if (!HasXPairs(plant.ps)) without_x.push_back(all.back());
      at_zero += result.score <= 0;
    }
  }
  state.counters["plants"] = static_cast<double>(all.size());
  state.counters["median_pct"] = Median(all);
  state.counters["median_without_x_pct"] = Median(without_x);
  state.counters["at_or_below_zero"] = at_zero;
  state.counters["enclosed_before"] = enclosed_before;
  state.counters["enclosed_after"] = enclosed_after;
  state.counters["plants_more_enclosed"] = more_enclosed;
  state.counters["slowest_ms"] = slowest_ms;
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
  for (const std::vector<NamedPlant>* plants : {&AllPlants(), &RenumberedPlants()})
    for (const NamedPlant& plant : *plants)
      benchmark::RegisterBenchmark(("BM_Improve/" + plant.name).c_str(), BM_Improve, plant.ps)
          ->Arg(kDefaultImprovementSteps)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
  for (const auto& [name, plants] : {std::pair{"", &AllPlants()}, {"/renumbered", &RenumberedPlants()}})
    benchmark::RegisterBenchmark((std::string("BM_MedianReduction") + name).c_str(), BM_MedianReduction, plants)
        ->Arg(kDefaultImprovementSteps / 4)
        ->Arg(kDefaultImprovementSteps / 2)
        ->Arg(kDefaultImprovementSteps)
        ->Arg(kDefaultImprovementSteps * 2)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace korvel
