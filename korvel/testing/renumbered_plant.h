#pragma once
// Test support: a plant with its departments numbered in another order,
// the same plant to a planner, so that a search measured on it shows
// whether it leans on the order the departments happen to be numbered in.

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "korvel/improve/layout_moves.h"
#include "korvel/state/problem_state.h"

namespace korvel::fixtures {

/// `ps` with department d renumbered to a shuffle (from `seed`) of
/// 1..DeptCount in its chart, totals, blocks, diagram and layout.
inline ProblemState Renumbered(const ProblemState& ps, std::uint64_t seed) {
  const int n = ps.DeptCount;
  std::vector<int16> to(n + 1);
  std::iota(to.begin(), to.end(), int16{0});
  SearchRandom random{seed};
  for (int k = n; k > 1; --k) std::swap(to[k], to[1 + random.Below(k)]);
  ProblemState out = ps;
  for (int d = 1; d <= n; ++d) {
    out.BlockCount[to[d]] = ps.BlockCount[d];
    out.DeptArea[to[d]] = ps.DeptArea[d];
    out.ClosenessTotal[to[d]] = ps.ClosenessTotal[d];
    for (int e = 1; e <= n; ++e) {
      out.RelCode[to[d]][to[e]] = ps.RelCode[d][e];
      out.RelValue[to[d]][to[e]] = ps.RelValue[d][e];
    }
  }
  const auto renumber = [&](auto& grid, const auto& from) {
    for (std::size_t r = 0; r < grid.size(); ++r)
      for (std::size_t c = 0; c < grid[r].size(); ++c)
        grid[r][c] = from[r][c] > 0 && from[r][c] <= n ? to[from[r][c]] : from[r][c];
  };
  renumber(out.LayoutGrid, ps.LayoutGrid);
  renumber(out.NodalDiagram, ps.NodalDiagram);
  renumber(out.NodalCopy, ps.NodalCopy);
  return out;
}

}  // namespace korvel::fixtures
