#include "facloc/exchange_pass.h"

#include "facloc/asgnp.h"

namespace facloc {

float EvaluateAssignment(const FacilityProblem& problem, const Assignment& P, PassWork* work) {
  const int n = problem.N;
  const Matrix& D = problem.LocationDistance;
  const Matrix& F = problem.FacilityFlow;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      work->DP[i][j] = D[P[i]][P[j]];
      work->DPT[j][i] = work->DP[i][j];
      work->FT[j][i] = F[i][j];
    }
  }
  work->RS.fill(0);
  work->CS.fill(0);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      const float fd = F[i][j] * work->DP[i][j];
      work->RS[i] += fd;
      work->CS[j] += fd;
    }
  }
  float tc = 0;
  for (int i = 1; i <= n; ++i) tc += work->RS[i];
  for (int i = 1; i <= n; ++i) tc += problem.VariableCost[i][P[i]];
  return tc;
}

namespace {

// NEWF(b) for every pair (a, b), b = a + 1..n: the flow cost of rows and
// columns a and b once the two exchange locations, DQ(i, j) being
// DP(s(i), s(j)) with s exchanging a and b. Each sum adds its terms in the
// order m = 1..n, rows before columns. The sums of all b run side by side
// over contiguous tables (FT and DPT are F and DP transposed), with the
// terms of m = a and m = b, where s moves the index, taken apart; the loops
// over b cover the whole table so that their fixed length lets the compiler
// use vector instructions, and what they leave in newf outside a + 1..n is
// never read.
void ExchangeFlowCosts(int n, int a, const Matrix& F, const PassWork& work,
                       std::array<float, kMaxFacilities + 1>& newf) {
  const Matrix& FT = work.FT;
  const Matrix& DP = work.DP;
  const Matrix& DPT = work.DPT;
  newf.fill(0);
  for (int m = 1; m <= n; ++m) {  // row terms: F(a, m)·DQ(a, m), then F(b, m)·DQ(b, m)
    if (m == a) {
      for (int b = 1; b <= kMaxFacilities; ++b) newf[b] = FT[a][b] * DP[a][b] + (F[a][a] * DP[b][b] + newf[b]);
      continue;
    }
    const float before = newf[m];
    for (int b = 1; b <= kMaxFacilities; ++b) newf[b] = FT[m][b] * DP[a][m] + (F[a][m] * DPT[m][b] + newf[b]);
    if (m > a) newf[m] = F[m][m] * DP[a][a] + (F[a][m] * DP[m][a] + before);
  }
  for (int m = 1; m <= n; ++m) {  // column terms: F(m, a)·DQ(m, a), then F(m, b)·DQ(m, b)
    if (m == a) {
      for (int b = 1; b <= kMaxFacilities; ++b) newf[b] = F[a][b] * DPT[a][b] + (F[a][a] * DP[b][b] + newf[b]);
      continue;
    }
    const float before = newf[m];
    for (int b = 1; b <= kMaxFacilities; ++b) newf[b] = F[m][b] * DP[m][a] + (F[m][a] * DP[m][b] + newf[b]);
    if (m > a) newf[m] = F[m][m] * DP[a][a] + (FT[a][m] * DP[a][m] + before);
  }
}

}  // namespace

std::optional<std::pair<int, int>> BestExchange(const FacilityProblem& problem, const Assignment& P,
                                                const PassWork& work) {
  const int n = problem.N;
  const Matrix& V = problem.VariableCost;
  float best_saving = 0;
  std::optional<std::pair<int, int>> best;
  std::array<float, kMaxFacilities + 1> newf{};
  for (int a = 1; a < n; ++a) {
    ExchangeFlowCosts(n, a, problem.FacilityFlow, work, newf);
    for (int b = a + 1; b <= n; ++b) {
      const float oldf = ((work.RS[b] + work.RS[a]) + work.CS[a]) + work.CS[b];
      const float dv = ((V[b][P[a]] + V[a][P[b]]) - V[a][P[a]]) - V[b][P[b]];
      const float saving = oldf - (newf[b] + dv);
      if (saving > best_saving) {
        best_saving = saving;
        best = std::pair{a, b};
      }
    }
  }
  return best;
}

PassRecord RunPass(const FacilityProblem& problem) {
  PassRecord record;
  ASGNP(problem.N, problem.VariableCost, &record.start);
  Assignment p = record.start;
  PassWork work;
  for (;;) {
    record.evaluations.push_back({p, EvaluateAssignment(problem, p, &work)});
    const auto pair = BestExchange(problem, p, work);
    if (!pair) return record;
    std::swap(p[pair->first], p[pair->second]);
    // The saving counts the cells where the rows and columns of a and b
    // cross twice, so where distances are not symmetric or not 0 from a
    // location to itself (and through rounding) an exchange can look like a
    // saving without lowering TC, and the exchanges can go round for ever:
    // coming back to an assignment already evaluated ends the pass.
    for (const Evaluation& earlier : record.evaluations)
      if (earlier.P == p) return record;
  }
}

}  // namespace facloc
