#pragma once
// The total cost of an assignment without the rounding of single precision.

#include "facloc/problem.h"

namespace facloc {

/// A problem's distances, flows and variable costs in double precision, 0
/// outside 1..n.
struct DoubleProblem {
  int n = 0;
  DoubleMatrix D{};             ///< D(k, l): from location k to location l
  DoubleMatrix F{};             ///< F(i, j): from facility i to facility j
  DoubleMatrix F_transposed{};  ///< F(j, i)
  DoubleMatrix V{};             ///< V(i, k): facility i placed at location k
  bool symmetric = false;       ///< F(i, j) = F(j, i) and D(k, l) = D(l, k) throughout
};

/// Whether m(i, j) = m(j, i) for i, j = 1..n.
bool IsSymmetric(int n, const DoubleMatrix& m);

/// The problem's tables, each value taken exactly.
DoubleProblem Widen(const FacilityProblem& problem);

/// F(i, j)·D(P(i), P(j)) over every i and j, the diagonal included, plus
/// V(i, P(i)) over every i: the report's total cost, summed in double
/// precision.
double FullCost(const DoubleProblem& problem, const Assignment& P);
double FullCost(const FacilityProblem& problem, const Assignment& P);

}  // namespace facloc
