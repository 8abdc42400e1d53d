#include "facloc/lower_bound.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "facloc/full_cost.h"
#include "facloc/optimal_assignment.h"

namespace facloc {
namespace {

// Row `i` of m without its diagonal entry, sorted with `order`.
std::vector<double> OffDiagonal(const DoubleMatrix& m, int n, int i, auto order) {
  std::vector<double> row;
  for (int j = 1; j <= n; ++j)
    if (j != i) row.push_back(m[i][j]);
  std::sort(row.begin(), row.end(), order);
  return row;
}

}  // namespace

double GilmoreLawlerBound(const FacilityProblem& problem) {
  const int n = problem.N;
  const DoubleProblem wide = Widen(problem);
  std::vector<std::vector<double>> flows(n + 1), distances(n + 1);
  for (int i = 1; i <= n; ++i) {
    flows[i] = OffDiagonal(wide.F, n, i, std::greater<>());
    distances[i] = OffDiagonal(wide.D, n, i, std::less<>());
  }
  DoubleMatrix least{};
  for (int i = 1; i <= n; ++i) {
    for (int k = 1; k <= n; ++k) {
      double cost = wide.F[i][i] * wide.D[k][k] + wide.V[i][k];
      for (int m = 0; m < n - 1; ++m) cost += flows[i][m] * distances[k][m];
      least[i][k] = cost;
    }
  }
  const Assignment cheapest = OptimalAssignment(n, least);
  double bound = 0;
  for (int i = 1; i <= n; ++i) bound += least[i][cheapest[i]];
  return bound;
}

}  // namespace facloc
