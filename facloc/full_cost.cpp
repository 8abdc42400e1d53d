#include "facloc/full_cost.h"

namespace facloc {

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
  wide.symmetric = wide.F == wide.F_transposed;
  for (int k = 1; k <= problem.N; ++k)
    for (int l = 1; l <= problem.N; ++l) wide.symmetric = wide.symmetric && wide.D[k][l] == wide.D[l][k];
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
