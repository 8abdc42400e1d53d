#pragma once
// The linear assignment problem solved exactly: each row its own column, the
// least total cost, by the Hungarian method with shortest augmenting paths.
// The answer is fixed: rows enter in ascending order, and of the columns at
// the same reduced distance the lowest-numbered is taken.

#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace assignment {

template <typename Cost>
struct Solution {
  std::vector<int> column_of_row;  ///< rows 1..rows; index 0 unused
  /// The duals that prove the answer least: cost(i, j) − u(i) − v(j) ≥ 0
  /// everywhere, 0 on the answer, so that their sum is its cost.
  std::vector<Cost> u, v;  ///< rows 1..rows, columns 1..cols
};

/// `cost(i, j)` for rows 1..rows and columns 1..cols, rows no more than
/// columns.
template <typename Cost, typename CostOf>
Solution<Cost> Hungarian(int rows, int cols, const CostOf& cost) {
  constexpr Cost kInfinite = std::numeric_limits<Cost>::has_infinity ? std::numeric_limits<Cost>::infinity()
                                                                     : std::numeric_limits<Cost>::max() / 4;
  const auto size = [](int n) { return static_cast<std::size_t>(n) + 1; };
  std::vector<Cost> u(size(rows), Cost{}), v(size(cols), Cost{});
  // Column 0 is the search's virtual start; row_of[j] is the row holding column j.
  std::vector<int> row_of(size(cols), 0), previous(size(cols), 0);
  for (int row = 1; row <= rows; ++row) {
    row_of[0] = row;
    int column = 0;
    std::vector<Cost> distance(size(cols), kInfinite);
    std::vector<bool> reached(size(cols), false);
    do {
      reached[column] = true;
      const int i = row_of[column];
      Cost delta = kInfinite;
      int next = 0;
      for (int j = 1; j <= cols; ++j) {
        if (reached[j]) continue;
        const Cost reduced = cost(i, j) - u[i] - v[j];
        if (reduced < distance[j]) {
          distance[j] = reduced;
          previous[j] = column;
        }
        if (distance[j] < delta) {
          delta = distance[j];
          next = j;
        }
      }
      for (int j = 0; j <= cols; ++j) {
        if (reached[j]) {
          u[row_of[j]] += delta;
          v[j] -= delta;
        } else {
          distance[j] -= delta;
        }
      }
      column = next;
    } while (row_of[column] != 0);
    while (column != 0) {
      const int back = previous[column];
      row_of[column] = row_of[back];
      column = back;
    }
  }
  Solution<Cost> solution{std::vector<int>(size(rows), 0), std::move(u), std::move(v)};
  for (int j = 1; j <= cols; ++j)
    if (row_of[j] != 0) solution.column_of_row[row_of[j]] = j;
  return solution;
}

}  // namespace assignment
