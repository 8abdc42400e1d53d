#pragma once
// An exact solution of the linear assignment problem.

#include "facloc/problem.h"

namespace facloc {

/// A cheapest assignment of rows 1..n to columns 1..n for the costs c, by
/// the Hungarian method with shortest augmenting paths. Ties are fixed: rows
/// enter in ascending order, and of the columns at the same reduced distance
/// the lowest-numbered is taken.
Assignment OptimalAssignment(int n, const DoubleMatrix& c);

/// The same for single-precision costs, worked in double precision so that
/// no sum of costs overflows.
Assignment OptimalAssignment(int n, const Matrix& c);

}  // namespace facloc
