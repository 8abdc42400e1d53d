#pragma once
// Plants made up from a seed for the improvement's tests and benchmarks:
// block counts drawn around their mean; items with random daily rates and
// routings through three to seven distinct departments, three in four of
// them in the departments' order as along a flow line, the others in any
// order; the chart from their flows as the program derives it (default
// shares and code values), and a share of the unrelated pairs marked X as
// by hand. Placed on the nodal diagram and laid out by the program's own
// construction in the standard frame.

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "korvel/improve/layout_moves.h"
#include "korvel/layout/block_layout.h"
#include "korvel/relchart/closeness_codes.h"
#include "korvel/relchart/code_values.h"
#include "korvel/relchart/item_routings.h"
#include "korvel/state/problem_state.h"

namespace korvel::fixtures {

struct PlantRecipe {
  int depts = 10;
  int blocks = 150;   ///< in all, at most 608
  int items = 10;     ///< at most 20
  int x_percent = 0;  ///< share of the U pairs marked X
  std::uint64_t seed = 1;
};

/// Places the departments of a plant with its chart, totals and block
/// counts on the nodal diagram and lays them out in the standard frame,
/// trimmed; nullopt when the construction finds no room.
inline std::optional<ProblemState> LaidOut(ProblemState ps) {
  if (!LayOutWithoutScreens(ps)) return std::nullopt;
  return ps;
}

/// The recipe's plant laid out, or nullopt when the construction found no
/// room for it.
inline std::optional<ProblemState> GeneratedPlant(const PlantRecipe& recipe) {
  SearchRandom random{recipe.seed};
  ProblemState ps;
  const int n = recipe.depts;
  ps.DeptCount = static_cast<int16>(n);
  // Weights 1..4 shared out in proportion, the rest a block each in turn.
  int weights[kMaxDepts + 1] = {}, weight_sum = 0, laid = 0;
  for (int d = 1; d <= n; ++d) weight_sum += weights[d] = 1 + random.Below(4);
  for (int d = 1; d <= n; ++d) {
    ps.BlockCount[d] = static_cast<int16>((recipe.blocks - n) * weights[d] / weight_sum + 1);
    laid += ps.BlockCount[d];
  }
  for (int d = 1; laid < recipe.blocks; d = d % n + 1, ++laid) ++ps.BlockCount[d];
  ps.TotalBlocks = static_cast<int16>(laid);
  ps.ItemCount = static_cast<int16>(recipe.items);
  for (int item = 1; item <= recipe.items; ++item) {
    ps.ItemAttr[item][4] = static_cast<int16>(10 * (1 + random.Below(20)));
    std::vector<int16> routing(n);
    std::iota(routing.begin(), routing.end(), int16{1});
    for (int k = n - 1; k > 0; --k) std::swap(routing[k], routing[random.Below(k + 1)]);
    routing.resize(std::min(n, 3 + random.Below(5)));
    if (random.Below(4) > 0) std::sort(routing.begin(), routing.end());  // a flow line
    AddRouting(ps, ps, item, routing);
  }
  FoldRoutes(ps, ps);
  ListPairFlows(ps, ps);
  ps.CodePercent = kDefaultCodePercent;
  AssignClosenessCodes(ps, ps);
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (ps.RelCode[i][j] == "U" && random.Below(100) < recipe.x_percent) ps.RelCode[i][j] = ps.RelCode[j][i] = "X";
  ps.CodeValues = kDefaultCodeValues;
  RelValuesFromCodes(ps, ps);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (i != j) ps.ClosenessTotal[i] = static_cast<int16>(ps.ClosenessTotal[i] + ps.RelValue[i][j]);
  return LaidOut(ps);
}

}  // namespace korvel::fixtures
