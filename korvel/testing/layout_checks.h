#pragma once
// Test support: each department's blocks, pieces and perimeter, and the
// empty blocks walled in, counted afresh from LayoutGrid, to check the
// improvement's own bookkeeping by.

#include <utility>
#include <vector>

#include "korvel/state/problem_state.h"

namespace korvel::fixtures {

struct DepartmentShape {
  int blocks = 0;
  int pieces = 0;     ///< 4-connected
  int perimeter = 0;  ///< block edges not shared with another block of the department
};

/// The shape of every department 1..DeptCount within GridRows × GridCols.
inline std::vector<DepartmentShape> Shapes(const ProblemState& ps) {
  const int rows = ps.GridRows, cols = ps.GridCols;
  const auto owner = [&](int r, int c) { return r < 1 || r > rows || c < 1 || c > cols ? -1 : ps.LayoutGrid[r][c]; };
  std::vector<DepartmentShape> shapes(ps.DeptCount + 1);
  std::vector<std::vector<bool>> seen(rows + 2, std::vector<bool>(cols + 2));
  constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) {
      const int d = owner(r, c);
      if (d < 1 || d > ps.DeptCount) continue;
      DepartmentShape& shape = shapes[d];
      ++shape.blocks;
      for (const auto& step : kSteps) shape.perimeter += owner(r + step[0], c + step[1]) != d;
      if (seen[r][c]) continue;
      ++shape.pieces;
      std::vector<std::pair<int, int>> stack = {{r, c}};
      seen[r][c] = true;
      while (!stack.empty()) {
        const auto [y, x] = stack.back();
        stack.pop_back();
        for (const auto& step : kSteps) {
          const int ny = y + step[0], nx = x + step[1];
          if (owner(ny, nx) != d || seen[ny][nx]) continue;
          seen[ny][nx] = true;
          stack.push_back({ny, nx});
        }
      }
    }
  return shapes;
}

/// The empty blocks within GridRows × GridCols that no path through empty
/// blocks (up, down, left, right) joins to a block on the frame's border.
inline int EnclosedEmptyBlocks(const ProblemState& ps) {
  const int rows = ps.GridRows, cols = ps.GridCols;
  std::vector<std::vector<bool>> open(rows + 2, std::vector<bool>(cols + 2));
  std::vector<std::pair<int, int>> stack;
  // Outside the frame counts as open floor, so the border's empty blocks start the walk.
  for (int r = 0; r <= rows + 1; ++r)
    for (int c = 0; c <= cols + 1; ++c)
      if (r == 0 || r == rows + 1 || c == 0 || c == cols + 1) {
        open[r][c] = true;
        stack.push_back({r, c});
      }
  while (!stack.empty()) {
    const auto [y, x] = stack.back();
    stack.pop_back();
    for (const auto& [dy, dx] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      const int ny = y + dy, nx = x + dx;
      if (ny < 1 || ny > rows || nx < 1 || nx > cols || open[ny][nx] || ps.LayoutGrid[ny][nx] != 0) continue;
      open[ny][nx] = true;
      stack.push_back({ny, nx});
    }
  }
  int enclosed = 0;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) enclosed += ps.LayoutGrid[r][c] == 0 && !open[r][c];
  return enclosed;
}

}  // namespace korvel::fixtures
