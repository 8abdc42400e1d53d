#pragma once
// The problem as the search sees it, of any size, and the total cost of an
// assignment without the rounding of single precision.

#include <cstdint>
#include <vector>

#include "facloc/problem.h"
#include "facloc/square.h"

namespace facloc {

/// P(i) for facilities 1..n, index 0 unused: an assignment of any size.
using Placement = std::vector<std::int32_t>;

/// A problem's distances, flows and variable costs in double precision.
struct DoubleProblem {
  int n = 0;
  Table D;                 ///< D(k, l): from location k to location l
  Table F;                 ///< F(i, j): from facility i to facility j
  Table F_transposed;      ///< F(j, i)
  Table V;                 ///< V(i, k): facility i placed at location k
  bool symmetric = false;  ///< F(i, j) = F(j, i) and D(k, l) = D(l, k) throughout
};

/// A problem of n facilities with every value 0.
DoubleProblem EmptyProblem(int n);

/// Whether m(i, j) = m(j, i) for i, j = 1..n.
bool IsSymmetric(const Table& m);

/// Fills F_transposed and `symmetric` from the tables.
void Complete(DoubleProblem& problem);

/// The problem's tables, each value taken exactly.
DoubleProblem Widen(const FacilityProblem& problem);

/// The first n places of a fixed-size assignment.
Placement ToPlacement(int n, const Assignment& P);

/// 1, 2, ..., n.
Placement Identity(int n);

/// F(i, j)·D(P(i), P(j)) over every i and j, the diagonal included, plus
/// V(i, P(i)) over every i: the report's total cost, summed in double
/// precision (exact for whole values while the sums stay below 2⁵³).
double FullCost(const DoubleProblem& problem, const Placement& P);
double FullCost(const FacilityProblem& problem, const Assignment& P);

}  // namespace facloc
