#include "facloc/asgnp.h"

#include <array>

#include "facloc/optimal_assignment.h"

namespace facloc {
namespace {

using Marks = std::array<bool, kMaxFacilities + 1>;

constexpr float kMinimumStart = 99999.0f;
constexpr int kCountStart = 99999;

void ReduceRows(int n, Matrix& w) {
  for (int i = 1; i <= n; ++i) {
    float m = w[i][1];
    for (int j = 1; j <= n; ++j)
      if (m > w[i][j]) m = w[i][j];
    for (int j = 1; j <= n; ++j) w[i][j] -= m;
  }
}

void ReduceColumns(int n, Matrix& w) {
  for (int j = 1; j <= n; ++j) {
    float m = w[1][j];
    for (int i = 1; i <= n; ++i)
      if (m > w[i][j]) m = w[i][j];
    for (int i = 1; i <= n; ++i) w[i][j] -= m;
  }
}

struct Covering {
  Marks row_covered{};
  Marks col_covered{};
  int lines = 0;
  bool no_zero = false;  ///< the first count found no zero at all
};

bool AnyUncoveredZero(int n, const Matrix& w, const Covering& cover) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (w[i][j] == 0 && !cover.row_covered[i] && !cover.col_covered[j]) return true;
  return false;
}

// Covers the zeros greedily, each time with the line through the most
// uncovered zeros; rows before columns, lower numbers first on a tie.
Covering CoverZeros(int n, const Matrix& w) {
  Covering cover;
  do {
    ++cover.lines;
    std::array<int, 2 * kMaxFacilities + 1> counts{};
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        if (w[i][j] != 0 || cover.row_covered[i] || cover.col_covered[j]) continue;
        ++counts[i];
        ++counts[n + j];
      }
    }
    int largest = -1, entry = 0;
    for (int k = 1; k <= 2 * n; ++k) {
      if (counts[k] > largest) {
        largest = counts[k];
        entry = k;
      }
    }
    if (largest == 0) {
      cover.no_zero = true;
      return cover;
    }
    if (entry <= n)
      cover.row_covered[entry] = true;
    else
      cover.col_covered[entry - n] = true;
  } while (AnyUncoveredZero(n, w, cover));
  return cover;
}

// Moves the smallest uncovered value from the uncovered cells to the cells
// covered twice.
void Adjust(int n, Matrix& w, const Covering& cover) {
  float m = kMinimumStart;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (!cover.row_covered[i] && !cover.col_covered[j] && w[i][j] < m) m = w[i][j];
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (!cover.row_covered[i] && !cover.col_covered[j])
        w[i][j] -= m;
      else if (cover.row_covered[i] && cover.col_covered[j])
        w[i][j] += m;
    }
  }
}

// Rows one at a time, the one with the fewest zeros in free columns first,
// each taking its highest free zero column. False when a row has none left.
bool AssignAmongZeros(int n, const Matrix& w, Assignment* P) {
  Assignment& p = *P;
  p.fill(0);
  Marks taken{};
  for (int step = 1; step <= n; ++step) {
    int fewest = kCountStart, row = 0;
    for (int i = 1; i <= n; ++i) {
      if (p[i] != 0) continue;
      int count = 0;
      for (int j = 1; j <= n; ++j)
        if (w[i][j] == 0 && !taken[j]) ++count;
      if (count < fewest) {
        fewest = count;
        row = i;
      }
    }
    if (fewest == 0) return false;
    int column = n;
    while (w[row][column] != 0 || taken[column]) --column;
    p[row] = column;
    taken[column] = true;
  }
  return true;
}

// Reduces and adjusts w until a covering of its zeros takes n lines (or
// finds no zero at all); kFinished then, else why it stopped. The rounds
// are a fixed sequence of matrices, so one that comes back means they would
// go round for ever; Brent's method finds such a return within a few
// rounds of any period, comparing with one saved matrix.
AsgnpOutcome ReduceUntilCovered(int n, Matrix& w) {
  Matrix saved = w;
  int saved_round = 0, next_save = 1;
  for (int round = 1; round <= kAsgnpRoundLimit; ++round) {
    ReduceRows(n, w);
    ReduceColumns(n, w);
    const Covering cover = CoverZeros(n, w);
    if (cover.no_zero || cover.lines == n) return AsgnpOutcome::kFinished;
    Adjust(n, w, cover);
    if (w == saved) return AsgnpOutcome::kMatrixRepeated;
    if (round - saved_round == next_save) {
      saved = w;
      saved_round = round;
      next_save *= 2;
    }
  }
  return AsgnpOutcome::kRoundLimit;
}

}  // namespace

AsgnpOutcome ASGNP(int n, const Matrix& c, Assignment* P) {
  Matrix w = c;
  AsgnpOutcome outcome = ReduceUntilCovered(n, w);
  if (outcome == AsgnpOutcome::kFinished && !AssignAmongZeros(n, w, P)) outcome = AsgnpOutcome::kGreedyStuck;
  if (outcome != AsgnpOutcome::kFinished) *P = OptimalAssignment(n, c);
  return outcome;
}

}  // namespace facloc
