/*
 * Fills a table with the least cost each facility can have at each location, then sums a cheapest
 * one-to-one assignment of that table. Rows are sorted once beforehand, so each entry needs only a
 * sum of products.
 */
#include "facloc/lower_bound.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "facloc/optimal_assignment.h"

namespace facloc {
namespace {

// Row `i` of m without its diagonal entry, sorted with `order`.
std::vector<double> OffDiagonal(const Table& m, int i, auto order) {
  std::vector<double> row;
  for (int j = 1; j <= m.n; ++j)
    if (j != i) row.push_back(m[i][j]);
  std::sort(row.begin(), row.end(), order);
  return row;
}

}  // namespace

double GilmoreLawlerBound(const DoubleProblem& problem) {
  const int n = problem.n;
  std::vector<std::vector<double>> flows(n + 1), distances(n + 1);
  for (int i = 1; i <= n; ++i) {
    flows[i] = OffDiagonal(problem.F, i, std::greater<>());
    distances[i] = OffDiagonal(problem.D, i, std::less<>());
  }
  Table least(n);
  for (int i = 1; i <= n; ++i) {
    for (int k = 1; k <= n; ++k) {
      double cost = problem.F[i][i] * problem.D[k][k] + problem.V[i][k];
      // Descending flows meet ascending distances: 5, 2 with 1, 3 gives 11, the reverse pairing
      // 17. For n = 1 nothing is added.
      for (int m = 0; m < n - 1; ++m) cost += flows[i][m] * distances[k][m];
      least[i][k] = cost;
    }
  }
  const Placement cheapest = OptimalAssignment(least);
  double bound = 0;
  for (int i = 1; i <= n; ++i) bound += least[i][cheapest[i]];
  return bound;
}

}  // namespace facloc
