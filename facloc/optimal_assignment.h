#pragma once
// An exact solution of the linear assignment problem.

#include <vector>

#include "facloc/full_cost.h"

namespace facloc {

/// A cheapest assignment of rows 1..n to columns 1..n for the costs c, by
/// the Hungarian method with shortest augmenting paths. Ties are fixed: rows
/// enter in ascending order, and of the columns at the same reduced distance
/// the lowest-numbered is taken.
Placement OptimalAssignment(const Table& c);

/// The cheapest assignment with the dual values that prove it cheapest:
/// c(i, j) − u(i) − v(j) ≥ 0 everywhere, 0 where P(i) = j, so that the sum
/// of u and v is its cost and any assignment that gives row i column j costs
/// at least that sum plus c(i, j) − u(i) − v(j).
struct AssignmentWithDuals {
  Placement P;
  std::vector<double> u, v;  ///< indices 1..n
};
AssignmentWithDuals SolveAssignment(const Table& c);

/// The same for single-precision costs, worked in double precision so that
/// no sum of costs overflows.
Assignment OptimalAssignment(int n, const Matrix& c);

}  // namespace facloc
