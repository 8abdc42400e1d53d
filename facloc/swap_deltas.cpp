#include "facloc/swap_deltas.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "facloc/vector_clones.h"

namespace facloc {
namespace {

using Row = std::vector<double>;

// Δ(k, x) for every k at once, into row[k]: the pairs that facility x is in.
// The sums run over whole rows, so that the compiler can use vector
// instructions; what they leave in row[k] for k = x is never read.
FACLOC_VECTOR_CLONES void PairsWith(const DoubleProblem& problem, const ExchangeTable& table, int x, Row& row) {
  const int n = problem.n;
  const Table& D = problem.D;
  const Table& F = problem.F;
  const Table& V = problem.V;
  const Table& placed = table.placed;
  const Table& placed_t = table.placed_transposed;
  const Placement& p = table.P;
  const int px = p[x];
  row.assign(n + 1, 0);
  double* sums = row.data();
  for (int m = 1; m <= n; ++m) {
    if (m == x) continue;
    const double* flows_from_m = F[m];
    const double* flows_to_m = problem.F_transposed[m];
    const double* from_m = placed[m];
    const double* to_m = placed_t[m];
    const double f_mx = F[m][x], f_xm = F[x][m], d_mx = placed[m][x], d_xm = placed[x][m];
    if (problem.symmetric) {
      for (int k = 1; k <= n; ++k) sums[k] += (flows_from_m[k] - f_mx) * (d_mx - from_m[k]);
    } else {
      for (int k = 1; k <= n; ++k)
        sums[k] += (flows_from_m[k] - f_mx) * (d_mx - from_m[k]) + (flows_to_m[k] - f_xm) * (d_xm - to_m[k]);
    }
  }
  // Symmetric, the two terms are equal; doubling is exact, so the sums are
  // the same to the last bit.
  if (problem.symmetric)
    for (double& sum : row) sum *= 2;
  for (int k = 1; k <= n; ++k) {
    if (k == x) continue;
    const int pk = p[k];
    // The sum above also took the terms of m = k, which the exchange of k
    // and x does not have in that form.
    row[k] -= (F[k][k] - F[k][x]) * (placed[k][x] - placed[k][k]) + (F[k][k] - F[x][k]) * (placed[x][k] - placed[k][k]);
    row[k] += V[k][px] + V[x][pk] - V[k][pk] - V[x][px] + (F[k][k] - F[x][x]) * (D[px][px] - D[pk][pk]) +
              (F[k][x] - F[x][k]) * (D[px][pk] - D[pk][px]);
  }
}

// m replaced by (m + mᵀ) / 2.
void MakeSymmetric(Table& m) {
  for (int i = 1; i <= m.n; ++i)
    for (int j = 1; j < i; ++j) m[i][j] = m[j][i] = (m[i][j] + m[j][i]) / 2;
}

void Place(const DoubleProblem& problem, ExchangeTable& table) {
  table.placed = Table(problem.n);
  table.placed_transposed = Table(problem.n);
  for (int i = 1; i <= problem.n; ++i) {
    for (int j = 1; j <= problem.n; ++j) {
      table.placed[i][j] = problem.D[table.P[i]][table.P[j]];
      table.placed_transposed[j][i] = table.placed[i][j];
    }
  }
}

}  // namespace

DoubleProblem ForExchanges(DoubleProblem problem) {
  if (problem.symmetric) return problem;
  if (IsSymmetric(problem.D)) {
    MakeSymmetric(problem.F);
    problem.F_transposed = problem.F;
  } else if (IsSymmetric(problem.F)) {
    MakeSymmetric(problem.D);
  } else {
    return problem;
  }
  problem.symmetric = true;
  return problem;
}

double SwapDelta(const DoubleProblem& problem, const Placement& P, int r, int s) {
  const Table& D = problem.D;
  const Table& F = problem.F;
  const Table& V = problem.V;
  const int pr = P[r], ps = P[s];
  double delta = V[r][ps] + V[s][pr] - V[r][pr] - V[s][ps];
  delta += (F[r][r] - F[s][s]) * (D[ps][ps] - D[pr][pr]) + (F[r][s] - F[s][r]) * (D[ps][pr] - D[pr][ps]);
  for (int k = 1; k <= problem.n; ++k) {
    if (k == r || k == s) continue;
    const int pk = P[k];
    delta += (F[k][r] - F[k][s]) * (D[pk][ps] - D[pk][pr]) + (F[r][k] - F[s][k]) * (D[ps][pk] - D[pr][pk]);
  }
  return delta;
}

ExchangeTable MakeExchangeTable(const DoubleProblem& problem, const Placement& P) {
  ExchangeTable table;
  table.P = P;
  Place(problem, table);
  table.delta = Table(problem.n);
  for (int r = 1; r < problem.n; ++r)
    for (int s = r + 1; s <= problem.n; ++s) table.delta[r][s] = SwapDelta(problem, P, r, s);
  return table;
}

FACLOC_VECTOR_CLONES void ExchangeLocations(const DoubleProblem& problem, int r, int s, ExchangeTable* table) {
  const int n = problem.n;
  const Table& F = problem.F;
  Placement& p = table->P;
  Table& placed = table->placed;
  Table& placed_t = table->placed_transposed;
  std::swap(p[r], p[s]);
  std::swap_ranges(placed[r] + 1, placed[r] + n + 1, placed[s] + 1);
  std::swap_ranges(placed_t[r] + 1, placed_t[r] + n + 1, placed_t[s] + 1);
  for (int k = 1; k <= n; ++k) {
    std::swap(placed[k][r], placed[k][s]);
    std::swap(placed_t[k][r], placed_t[k][s]);
  }
  // For a pair (u, v) apart from r and s only the terms of the flows
  // between u or v and r or s change, by (a(u) - a(v))·(b(u) - b(v)) +
  // (c(u) - c(v))·(e(u) - e(v)). The loops also pass over the pairs with r
  // or s, which are then worked out afresh.
  Row a(n + 1), b(n + 1), c(n + 1), e(n + 1);
  for (int u = 1; u <= n; ++u) {
    a[u] = F[r][u] - F[s][u];
    b[u] = placed[s][u] - placed[r][u];
    c[u] = F[u][r] - F[u][s];
    e[u] = placed[u][s] - placed[u][r];
  }
  Table& delta = table->delta;
  for (int u = 1; u < n; ++u) {
    double* deltas = delta[u];
    const double au = a[u], bu = b[u], cu = c[u], eu = e[u];
    if (problem.symmetric) {
      for (int v = u + 1; v <= n; ++v) deltas[v] += 2 * ((au - a[v]) * (bu - b[v]));
    } else {
      for (int v = u + 1; v <= n; ++v) deltas[v] += (au - a[v]) * (bu - b[v]) + (cu - c[v]) * (eu - e[v]);
    }
  }
  Row row;
  for (const int x : {r, s}) {
    PairsWith(problem, *table, x, row);
    for (int k = 1; k < x; ++k) delta[k][x] = row[k];
    for (int k = x + 1; k <= n; ++k) delta[x][k] = row[k];
  }
}

}  // namespace facloc
