/*
 * Carries a fixed-size, single-precision problem and assignment over to double-precision tables
 * and adds up the cost there. Widen goes from EmptyProblem through the cell-by-cell copy to
 * Complete, and the FacilityProblem overload of FullCost runs both conversions before calling the
 * other one.
 */
#include "facloc/full_cost.h"

#include <numeric>

namespace facloc {

DoubleProblem EmptyProblem(int n) { return {n, Table(n), Table(n), Table(n), Table(n), false}; }

bool IsSymmetric(const Table& m) {
  for (int i = 1; i <= m.n; ++i)
    for (int j = 1; j < i; ++j)
      if (m[i][j] != m[j][i]) return false;
  return true;
}

// Needed again after any change to F or D, because both results are stored and don't follow the
// tables.
void Complete(DoubleProblem& problem) {
  for (int i = 1; i <= problem.n; ++i)
    for (int j = 1; j <= problem.n; ++j) problem.F_transposed[j][i] = problem.F[i][j];
  problem.symmetric = IsSymmetric(problem.F) && IsSymmetric(problem.D);
}

DoubleProblem Widen(const FacilityProblem& problem) {
  DoubleProblem wide = EmptyProblem(problem.N);
  for (int i = 1; i <= problem.N; ++i) {
    for (int j = 1; j <= problem.N; ++j) {
      wide.D[i][j] = problem.LocationDistance[i][j];
      wide.F[i][j] = problem.FacilityFlow[i][j];
      wide.V[i][j] = problem.VariableCost[i][j];
    }
  }
  Complete(wide);
  return wide;
}

// Entry 0 is copied too, hence n + 1 entries, so facility i stays at index i.
Placement ToPlacement(int n, const Assignment& P) { return Placement(P.begin(), P.begin() + n + 1); }

Placement Identity(int n) {
  Placement p(n + 1);
  std::iota(p.begin(), p.end(), 0);
  return p;
}

double FullCost(const DoubleProblem& problem, const Placement& P) {
  double cost = 0;
  for (int i = 1; i <= problem.n; ++i) {
    // With P = 2 1, facility 1 reads row 2 of D, at column 2 and then column 1.
    const double* flows = problem.F[i];
    const double* distances = problem.D[P[i]];
    for (int j = 1; j <= problem.n; ++j) cost += flows[j] * distances[P[j]];
    cost += problem.V[i][P[i]];
  }
  return cost;
}

double FullCost(const FacilityProblem& problem, const Assignment& P) {
  return FullCost(Widen(problem), ToPlacement(problem.N, P));
}

}  // namespace facloc
