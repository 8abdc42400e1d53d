/*
 * Solves assignment problems through the shared Hungarian solver. Both forms of OptimalAssignment
 * go through SolveAssignment, the single-precision one after copying its costs into a table of
 * doubles.
 */
#include "facloc/optimal_assignment.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "assignment/hungarian.h"

namespace facloc {

AssignmentWithDuals SolveAssignment(const Table& c) {
  const int n = c.n;
  assignment::Solution<double> solved = assignment::Hungarian<double>(n, n, [&](int i, int j) { return c[i][j]; });
  AssignmentWithDuals solution{Placement(solved.column_of_row.begin(), solved.column_of_row.end()), std::move(solved.u),
                               std::move(solved.v)};
  return solution;
}

Placement OptimalAssignment(const Table& c) { return SolveAssignment(c).P; }

Assignment OptimalAssignment(int n, const Matrix& c) {
  Table wide(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) wide[i][j] = c[i][j];
  const Placement p = OptimalAssignment(wide);
  // Starts at zero, so entries beyond those copied from `p` are 0.
  Assignment fixed{};
  std::copy(p.begin(), p.end(), fixed.begin());
  return fixed;
}

}  // namespace facloc
