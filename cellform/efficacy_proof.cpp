#include "cellform/efficacy_proof.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "assignment/hungarian.h"

namespace cellform {

namespace {

constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min() / 4;

// The side whose cells are branched on (rows, the smaller) and the other.
struct Sides {
  int rows = 0;
  int cols = 0;
  const std::vector<std::vector<int>>* ones_of_row = nullptr;  // rows 1..R: their columns, ascending
  bool transposed = false;                                     // rows are components
};

Sides SidesOf(const Incidence& matrix) {
  if (matrix.components < matrix.machines) return {matrix.components, matrix.machines, &matrix.machines_of, true};
  return {matrix.machines, matrix.components, &matrix.components_of, false};
}

// Ones inside the cells and operations + voids: the efficacy is their ratio.
struct Ratio {
  std::int64_t ones_inside = 0;
  std::int64_t within = 1;
};

Ratio RatioOf(const Incidence& matrix, const CellAssignment& cells) {
  std::vector<std::int64_t> machines(static_cast<std::size_t>(cells.count) + 1), components(machines.size());
  Ratio r{0, 0};
  for (int m = 1; m <= matrix.machines; ++m) {
    ++machines[cells.machine_cell[m]];
    for (int k : matrix.components_of[m]) r.ones_inside += cells.machine_cell[m] == cells.component_cell[k];
  }
  for (int k = 1; k <= matrix.components; ++k) ++components[cells.component_cell[k]];
  std::int64_t inside = 0;
  for (int c = 1; c <= cells.count; ++c) inside += machines[c] * components[c];
  r.within = matrix.operations + inside - r.ones_inside;
  return r;
}

// The least total cost of giving each of the rows of `cost` its own column
// (rows no more than columns).
std::int64_t LeastAssignment(const std::vector<std::vector<std::int64_t>>& cost, std::vector<int>* column_of_row) {
  const int n = static_cast<int>(cost.size());
  const int m = n == 0 ? 0 : static_cast<int>(cost[0].size());
  const assignment::Solution<std::int64_t> solved =
      assignment::Hungarian<std::int64_t>(n, m, [&](int i, int j) { return cost[i - 1][j - 1]; });
  column_of_row->assign(static_cast<std::size_t>(n), -1);
  std::int64_t total = 0;
  for (int i = 1; i <= n; ++i) {
    const int j = solved.column_of_row[i];
    (*column_of_row)[i - 1] = j;
    total += cost[i - 1][j - 1];
  }
  return total;
}

// The branch and bound at one λ = p / q: each one inside a cell weighs q,
// each zero inside −p, and cells are better than the given ones when they
// weigh more than p · e.
struct Tree {
  const Sides* sides = nullptr;
  std::int64_t q = 1, p = 0, threshold = 0;
  std::vector<int> order;     // rows in the order they are placed
  std::vector<int> row_cell;  // 0-based cells, -1 while unplaced
  int cells = 0, most_cells = 0;
  std::vector<std::vector<std::int64_t>> weight;  // [cell][column]: the weight of its rows there, made as cells open
  std::vector<int> open_ones;                     // per column: unplaced rows with a one there
  std::int64_t steps = 0, step_limit = 0;         // columns looked at
  bool stopped = false;
  std::int64_t open_bound = kNone;  // the highest bound of what was left unexplored
  bool improved = false;
  std::vector<int> better_rows, better_cols;
};

void Place(Tree& t, int row, int cell, int sign) {
  std::vector<std::int64_t>& w = t.weight[cell];
  for (int k = 1; k <= t.sides->cols; ++k) w[k] -= sign * t.p;
  for (int k : (*t.sides->ones_of_row)[row]) {
    w[k] += sign * (t.q + t.p);
    t.open_ones[k] -= sign;
  }
}

// Per column the best weight over the cells and the cell giving it, and the
// best over the others.
struct Tops {
  std::vector<std::int64_t> first, second;
  std::vector<int> first_cell;
};

Tops TopsOf(const Tree& t) {
  Tops tops{std::vector<std::int64_t>(static_cast<std::size_t>(t.sides->cols) + 1, kNone),
            std::vector<std::int64_t>(static_cast<std::size_t>(t.sides->cols) + 1, kNone),
            std::vector<int>(static_cast<std::size_t>(t.sides->cols) + 1, -1)};
  for (int c = 0; c < t.cells; ++c)
    for (int k = 1; k <= t.sides->cols; ++k) {
      const std::int64_t w = t.weight[c][k];
      if (w > tops.first[k]) {
        tops.second[k] = tops.first[k];
        tops.first[k] = w, tops.first_cell[k] = c;
      } else if (w > tops.second[k]) {
        tops.second[k] = w;
      }
    }
  return tops;
}

// The bound with row `row` placed in `cell` (a new one when it is t.cells):
// each column takes its best cell, or a cell still empty while rows remain
// unplaced, and every unplaced row with a one in it.
std::int64_t BoundWith(const Tree& t, const Tops& tops, int row, int cell, bool rows_remain) {
  const std::vector<int>& ones = (*t.sides->ones_of_row)[row];
  const bool open = rows_remain && std::max(t.cells, cell + 1) < t.most_cells;
  std::int64_t bound = 0;
  std::size_t next = 0;
  for (int k = 1; k <= t.sides->cols; ++k) {
    const bool one = next < ones.size() && ones[next] == k;
    next += one;
    const std::int64_t here = (cell < t.cells ? t.weight[cell][k] : 0) + (one ? t.q : -t.p);
    const std::int64_t others = tops.first_cell[k] == cell ? tops.second[k] : tops.first[k];
    std::int64_t best = std::max(here, others);
    if (open) best = std::max<std::int64_t>(best, 0);
    bound += best + t.q * (t.open_ones[k] - one);
  }
  return bound;
}

// Every row placed: the columns' best cells with each cell given a column.
void Leaf(Tree& t) {
  const int cols = t.sides->cols;
  std::int64_t relaxed = 0;
  std::vector<std::int64_t> best(static_cast<std::size_t>(cols) + 1, kNone);
  for (int k = 1; k <= cols; ++k) {
    for (int c = 0; c < t.cells; ++c) best[k] = std::max(best[k], t.weight[c][k]);
    relaxed += best[k];
  }
  if (relaxed <= t.threshold) return;
  std::vector<std::vector<std::int64_t>> cost(static_cast<std::size_t>(t.cells),
                                              std::vector<std::int64_t>(static_cast<std::size_t>(cols)));
  for (int c = 0; c < t.cells; ++c)
    for (int k = 1; k <= cols; ++k) cost[c][k - 1] = best[k] - t.weight[c][k];
  std::vector<int> column_of_cell;
  if (relaxed - LeastAssignment(cost, &column_of_cell) <= t.threshold) return;
  t.improved = true;
  t.better_rows = t.row_cell;
  t.better_cols.assign(static_cast<std::size_t>(cols) + 1, -1);
  for (int c = 0; c < t.cells; ++c) t.better_cols[column_of_cell[c]] = c;
  for (int k = 1; k <= cols; ++k) {
    if (t.better_cols[k] >= 0) continue;
    int cell = 0;
    for (int c = 1; c < t.cells; ++c)
      if (t.weight[c][k] > t.weight[cell][k]) cell = c;
    t.better_cols[k] = cell;
  }
}

void Branch(Tree& t, int depth) {
  t.steps += static_cast<std::int64_t>(t.sides->cols) * (2 * t.cells + 1);
  if (depth == t.sides->rows) {
    Leaf(t);
    return;
  }
  const int row = t.order[depth];
  const bool rows_remain = depth + 1 < t.sides->rows;
  const Tops tops = TopsOf(t);
  std::vector<std::pair<std::int64_t, int>> children;  // bound, cell
  for (int c = 0; c <= std::min(t.cells, t.most_cells - 1); ++c) {
    const std::int64_t bound = BoundWith(t, tops, row, c, rows_remain);
    if (bound > t.threshold) children.emplace_back(bound, c);
  }
  std::stable_sort(children.begin(), children.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (t.stopped || t.steps > t.step_limit) {
      t.stopped = true;
      t.open_bound = std::max(t.open_bound, children[i].first);
      continue;
    }
    const int cell = children[i].second;
    const bool opens = cell == t.cells;
    if (opens && static_cast<int>(t.weight.size()) == t.cells++)
      t.weight.emplace_back(static_cast<std::size_t>(t.sides->cols) + 1, 0);
    t.row_cell[row] = cell;
    Place(t, row, cell, 1);
    Branch(t, depth + 1);
    Place(t, row, cell, -1);
    t.row_cell[row] = -1;
    if (opens) --t.cells;
    if (t.improved) return;
  }
}

CellAssignment AssignmentOf(const Sides& sides, const std::vector<int>& rows, const std::vector<int>& cols) {
  CellAssignment cells;
  std::vector<int>& row_cell = sides.transposed ? cells.component_cell : cells.machine_cell;
  std::vector<int>& col_cell = sides.transposed ? cells.machine_cell : cells.component_cell;
  row_cell.assign(rows.size(), 0);
  col_cell.assign(cols.size(), 0);
  for (std::size_t r = 1; r < rows.size(); ++r) row_cell[r] = rows[r] + 1;
  for (std::size_t k = 1; k < cols.size(); ++k) col_cell[k] = cols[k] + 1;
  for (int c : row_cell) cells.count = std::max(cells.count, c);
  return cells;
}

// The busiest rows first: their ones tighten the bounds early.
std::vector<int> RowOrder(const Sides& sides) {
  std::vector<int> order(static_cast<std::size_t>(sides.rows));
  for (int r = 1; r <= sides.rows; ++r) order[r - 1] = r;
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return (*sides.ones_of_row)[a].size() > (*sides.ones_of_row)[b].size(); });
  return order;
}

}  // namespace

EfficacyProof ProveEfficacy(const Incidence& matrix, const CellAssignment& cells, std::int64_t step_limit) {
  const Sides sides = SidesOf(matrix);
  EfficacyProof proof;
  proof.best = cells;
  for (;;) {
    const Ratio r = RatioOf(matrix, proof.best);
    Tree t;
    t.sides = &sides;
    t.p = r.ones_inside;
    t.q = r.within;
    t.threshold = t.p * matrix.operations;
    t.order = RowOrder(sides);
    t.row_cell.assign(static_cast<std::size_t>(sides.rows) + 1, -1);
    t.most_cells = std::min(sides.rows, sides.cols);
    t.open_ones.assign(static_cast<std::size_t>(sides.cols) + 1, 0);
    for (int row = 1; row <= sides.rows; ++row)
      for (int k : (*sides.ones_of_row)[row]) ++t.open_ones[k];
    t.step_limit = step_limit - proof.steps;
    Branch(t, 0);
    proof.steps += t.steps;
    const double efficacy = static_cast<double>(r.ones_inside) / static_cast<double>(r.within);
    if (t.improved) {
      proof.best = AssignmentOf(sides, t.better_rows, t.better_cols);
      continue;
    }
    proof.optimal = !t.stopped;
    const double bound = static_cast<double>(std::max(t.open_bound, t.threshold)) /
                         (static_cast<double>(t.q) * static_cast<double>(matrix.operations));
    proof.upper_bound = proof.optimal ? efficacy : std::min(1.0, std::max(efficacy, bound));
    return proof;
  }
}

}  // namespace cellform
