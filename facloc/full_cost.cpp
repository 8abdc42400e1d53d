#include "facloc/full_cost.h"

namespace facloc {

bool IsSymmetric(int n, const DoubleMatrix& m) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j < i; ++j)
      if (m[i][j] != m[j][i]) return false;
  return true;
}

DoubleProblem Widen(const FacilityProblem& problem) {
  DoubleProblem wide;
  wide.n = problem.N;
  for (int i = 1; i <= problem.N; ++i) {
    for (int j = 1; j <= problem.N; ++j) {
      wide.D[i][j] = problem.LocationDistance[i][j];
      wide.F[i][j] = problem.FacilityFlow[i][j];
      wide.F_transposed[j][i] = problem.FacilityFlow[i][j];
      wide.V[i][j] = problem.VariableCost[i][j];
    }
  }
  wide.symmetric = IsSymmetric(wide.n, wide.F) && IsSymmetric(wide.n, wide.D);
  return wide;
}

double FullCost(const DoubleProblem& problem, const Assignment& P) {
  double cost = 0;
  for (int i = 1; i <= problem.n; ++i) {
    for (int j = 1; j <= problem.n; ++j) cost += problem.F[i][j] * problem.D[P[i]][P[j]];
    cost += problem.V[i][P[i]];
  }
  return cost;
}

double FullCost(const FacilityProblem& problem, const Assignment& P) { return FullCost(Widen(problem), P); }

}  // namespace facloc
