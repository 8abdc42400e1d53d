#pragma once
// Hand-checked problems for the layout tests: relationship charts as code
// letters with the default code values, the closeness totals worked out by
// hand, block counts, and nodal diagrams set up directly.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "korvel/state/problem_state.h"

namespace korvel::fixtures {

inline int16 DefaultValue(char code) {
  switch (code) {
    case 'A':
      return 4;
    case 'E':
      return 3;
    case 'I':
      return 2;
    case 'O':
      return 1;
    case 'X':
      return -1;
    default:
      return 0;
  }
}

/// A problem with the default code values. chart[i - 1] holds the codes of
/// the pairs (i, i + 1..n); totals and blocks list departments 1..n.
inline ProblemState Problem(const std::vector<std::string>& chart, const std::vector<int>& totals,
                            const std::vector<int>& blocks) {
  ProblemState ps;
  const int n = static_cast<int>(totals.size());
  if (static_cast<int>(chart.size()) != std::max(n - 1, 0) || blocks.size() != totals.size())
    throw std::invalid_argument("a chart needs a row for each department but the last");
  for (int i = 1; i < n; ++i)
    if (static_cast<int>(chart[i - 1].size()) != n - i) throw std::invalid_argument("chart row " + std::to_string(i));
  ps.DeptCount = static_cast<int16>(n);
  ps.CodeValues = {4, 3, 2, 1, 0, -1};
  for (int i = 1; i <= n; ++i) {
    ps.RelCode[i][i] = "S";
    for (int j = i + 1; j <= n; ++j) {
      const char code = chart[i - 1][j - i - 1];
      ps.RelCode[i][j] = ps.RelCode[j][i] = std::string(1, code);
      ps.RelValue[i][j] = ps.RelValue[j][i] = DefaultValue(code);
    }
    ps.ClosenessTotal[i] = static_cast<int16>(totals[i - 1]);
    ps.BlockCount[i] = static_cast<int16>(blocks[i - 1]);
    ps.TotalBlocks = static_cast<int16>(ps.TotalBlocks + blocks[i - 1]);
  }
  return ps;
}

/// Sets NodalSize, NodalCentre, the diagram and its copy; rows of nodes.
inline void SetDiagram(ProblemState& ps, const std::vector<std::vector<int>>& nodes, int centre_row, int centre_col) {
  ps.NodalSize = static_cast<int16>(nodes.size());
  ps.NodalCentre = {static_cast<int16>(centre_row), static_cast<int16>(centre_col)};
  for (std::size_t i = 0; i < nodes.size(); ++i)
    for (std::size_t j = 0; j < nodes[i].size(); ++j)
      ps.NodalDiagram[i + 1][j + 1] = ps.NodalCopy[i + 1][j + 1] = static_cast<int16>(nodes[i][j]);
}

/// Lays out rows of digits ('.' for an empty block) from block (1, 1) and
/// sets GridRows and GridCols to their size; the block counts stay as set.
inline void DrawGrid(ProblemState& ps, const std::vector<std::string>& rows) {
  ps.GridRows = static_cast<int16>(rows.size());
  ps.GridCols = static_cast<int16>(rows[0].size());
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      ps.LayoutGrid[r + 1][c + 1] = static_cast<int16>(rows[r][c] == '.' ? 0 : rows[r][c] - '0');
}

/// Ten departments of a machine shop: 1 receiving, 2 stores, 3 saw, 4 lathe,
/// 5 mill, 6 drill, 7 heat treatment, 8 grinding, 9 assembly, 10 shipping;
/// 142 blocks. Departments 4, 5 and 8 share the highest total, 14.
inline ProblemState MachineShop() {
  return Problem({"AUUUUUUOI", "EIOUUUIU", "AEUUUUU", "IOEIUU", "AUEOU", "UIOU", "AXU", "EU", "A"},
                 {7, 12, 10, 14, 14, 8, 6, 14, 11, 6}, {12, 16, 8, 20, 18, 10, 9, 14, 24, 11});
}

}  // namespace korvel::fixtures
