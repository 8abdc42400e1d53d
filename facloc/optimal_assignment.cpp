#include "facloc/optimal_assignment.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace facloc {

AssignmentWithDuals SolveAssignment(const Table& c) {
  const int n = c.n;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Column 0 is the search's virtual start; row_of[j] is the row holding column j.
  std::vector<double> u(n + 1, 0.0), v(n + 1, 0.0);
  std::vector<int> row_of(n + 1, 0), previous(n + 1, 0);
  for (int row = 1; row <= n; ++row) {
    row_of[0] = row;
    int column = 0;
    std::vector<double> distance(n + 1, kInfinity);
    std::vector<bool> reached(n + 1, false);
    do {
      reached[column] = true;
      const int i = row_of[column];
      double delta = kInfinity;
      int next = 0;
      for (int j = 1; j <= n; ++j) {
        if (reached[j]) continue;
        const double reduced = c[i][j] - u[i] - v[j];
        if (reduced < distance[j]) {
          distance[j] = reduced;
          previous[j] = column;
        }
        if (distance[j] < delta) {
          delta = distance[j];
          next = j;
        }
      }
      for (int j = 0; j <= n; ++j) {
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
  AssignmentWithDuals solution{Placement(n + 1, 0), std::move(u), std::move(v)};
  for (int j = 1; j <= n; ++j) solution.P[row_of[j]] = j;
  return solution;
}

Placement OptimalAssignment(const Table& c) { return SolveAssignment(c).P; }

Assignment OptimalAssignment(int n, const Matrix& c) {
  Table wide(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) wide[i][j] = c[i][j];
  const Placement p = OptimalAssignment(wide);
  Assignment fixed{};
  std::copy(p.begin(), p.end(), fixed.begin());
  return fixed;
}

}  // namespace facloc
