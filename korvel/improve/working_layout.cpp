#include "korvel/improve/working_layout.h"

#include <algorithm>
#include <climits>

#include "host/numbers.h"

namespace korvel {

namespace {

// Further than any two cells of the grid lie apart, and safe to add 1 to.
constexpr int kFar = 1 << 20;

// A fresh mark for the cells a count has seen.
void NewMark(WorkingLayout& w) {
  if (++w.seen_mark == 0) {  // the marks wrapped: start them again
    std::fill(w.seen.begin(), w.seen.end(), 0u);
    w.seen_mark = 1;
  }
}

// Marks the cells owned by d that `start` reaches through cells owned by
// d; returns how many.
int Spread(WorkingLayout& w, int start, int16 d) {
  std::vector<int>& stack = w.stack;
  int reached = 1;
  w.seen[start] = w.seen_mark;
  stack.push_back(start);
  while (!stack.empty()) {
    const int cell = stack.back();
    stack.pop_back();
    for (const int next : w.Neighbours(cell)) {
      if (w.owner[next] != d || w.seen[next] == w.seen_mark) continue;
      w.seen[next] = w.seen_mark;
      stack.push_back(next);
      ++reached;
    }
  }
  return reached;
}

// Pieces of department d, counted up to `stop_after`.
int CountPieces(WorkingLayout& w, int d, int stop_after) {
  NewMark(w);
  int pieces = 0;
  for (const int start : w.blocks[d]) {
    if (w.seen[start] == w.seen_mark) continue;
    if (++pieces >= stop_after) return pieces;
    Spread(w, start, static_cast<int16>(d));
  }
  return pieces;
}

int PerimeterOf(const WorkingLayout& w, int d) {
  int edges = 0;
  for (const int cell : w.blocks[d])
    for (const int next : w.Neighbours(cell)) edges += w.owner[next] != d;
  return edges;
}

}  // namespace

int LeastPerimeter(int blocks) {
  int side_sum = 0;  // ⌈2√n⌉: the least m with m² ≥ 4n
  while (side_sum * side_sum < 4 * blocks) ++side_sum;
  return 2 * side_sum;
}

std::optional<WorkingLayout> MakeWorkingLayout(const ProblemState& ps) {
  const int n = ps.DeptCount, rows = ps.GridRows, cols = ps.GridCols;
  const int last_row = static_cast<int>(ps.LayoutGrid.size()) - 1;
  const int last_col = static_cast<int>(ps.LayoutGrid[0].size()) - 1;
  if (n < 2 || n > kMaxDepts || rows < 1 || rows > last_row || cols < 1 || cols > last_col) return std::nullopt;
  WorkingLayout w;
  w.rows = rows;
  w.cols = cols;
  w.depts = n;
  const int cells = (rows + 2) * (cols + 2);
  w.owner.assign(cells, kOutsideFrame);
  w.slot.assign(cells, -1);
  w.seen.assign(cells, 0u);
  w.distance.assign(cells, kFar);
  w.blocks.assign(n + 1, {});
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) {
      const int d = ps.LayoutGrid[r][c];
      if (d < 0 || d > n) return std::nullopt;
      w.owner[w.Cell(r, c)] = static_cast<int16>(d);
      if (d == 0) continue;
      w.slot[w.Cell(r, c)] = static_cast<int>(w.blocks[d].size());
      w.blocks[d].push_back(w.Cell(r, c));
    }
  w.value.assign((n + 1) * (n + 1), 0);
  w.gap.assign((n + 1) * (n + 1), 0);
  w.perimeter.assign(n + 1, 0);
  w.rules.assign(n + 1, {});
  for (int d = 1; d <= n; ++d) {
    if (ps.BlockCount[d] < 1 || static_cast<int>(w.blocks[d].size()) != ps.BlockCount[d]) return std::nullopt;
    for (int e = 1; e <= n; ++e) w.value[w.Pair(d, e)] = d == e ? 0 : ps.RelValue[d][e];
    w.perimeter[d] = PerimeterOf(w, d);
    w.rules[d] = {std::max(5 * LeastPerimeter(ps.BlockCount[d]) / 4, w.perimeter[d]), CountPieces(w, d, INT_MAX)};
  }
  for (int d = 1; d <= n; ++d) UpdateGaps(w, d);
  w.most_enclosed = EnclosedEmpty(w);
  return w;
}

void SetOwner(WorkingLayout& w, int cell, int16 d) {
  const int16 old = w.owner[cell];
  if (old == d) return;
  int beside_old = 0, beside_new = 0;
  for (const int next : w.Neighbours(cell)) {
    beside_old += w.owner[next] == old;
    beside_new += w.owner[next] == d;
  }
  if (old > 0) {
    // The cell's own edges leave the perimeter; the neighbours' edges to it join.
    w.perimeter[old] += 2 * beside_old - 4;
    std::vector<int>& list = w.blocks[old];
    const int moved = list.back();
    list[w.slot[cell]] = moved;
    w.slot[moved] = w.slot[cell];
    list.pop_back();
    w.slot[cell] = -1;
  }
  if (d > 0) {
    w.perimeter[d] += 4 - 2 * beside_new;
    w.slot[cell] = static_cast<int>(w.blocks[d].size());
    w.blocks[d].push_back(cell);
  }
  w.owner[cell] = d;
}

bool WithinPieces(WorkingLayout& w, int d, int most) { return CountPieces(w, d, most + 1) <= most; }

int EnclosedEmpty(WorkingLayout& w) {
  NewMark(w);
  int empty = 0, reached = 0;
  for (int r = 1; r <= w.rows; ++r)
    for (int c = 1; c <= w.cols; ++c) {
      const int cell = w.Cell(r, c);
      if (w.owner[cell] != 0) continue;
      ++empty;
      const bool on_border = r == 1 || r == w.rows || c == 1 || c == w.cols;
      if (on_border && w.seen[cell] != w.seen_mark) reached += Spread(w, cell, 0);
    }
  return empty - reached;
}

// The distance in blocks from every cell of the frame to the nearest block
// of d, in two sweeps (the border stays far, so neither needs a bound
// test, and the first overwrites what the last update left), then the
// least of it over each other department's blocks.
void UpdateGaps(WorkingLayout& w, int d) {
  const int stride = w.cols + 2;
  std::vector<int>& dist = w.distance;
  for (int r = 1; r <= w.rows; ++r)
    for (int c = 1, i = w.Cell(r, 1); c <= w.cols; ++c, ++i)
      dist[i] = w.owner[i] == d ? 0 : std::min({kFar, dist[i - stride] + 1, dist[i - 1] + 1});
  for (int r = w.rows; r >= 1; --r)
    for (int c = w.cols, i = w.Cell(r, w.cols); c >= 1; --c, --i)
      dist[i] = std::min({dist[i], dist[i + stride] + 1, dist[i + 1] + 1});
  for (int e = 1; e <= w.depts; ++e) {
    if (e == d) continue;
    int nearest = kFar;
    for (const int cell : w.blocks[e]) nearest = std::min(nearest, dist[cell]);
    const int gap = nearest - 1;
    const int pair = w.Pair(d, e);
    w.score += static_cast<std::int64_t>(w.value[pair]) * (gap - w.gap[pair]);
    w.gap[pair] = w.gap[w.Pair(e, d)] = gap;
  }
}

int16 ShownScore(const WorkingLayout& w) { return host::Wrap16(w.score); }

void CopyGrid(const WorkingLayout& w, PlantLayout& out) {
  for (int r = 1; r <= w.rows; ++r)
    for (int c = 1; c <= w.cols; ++c) out.LayoutGrid[r][c] = w.owner[w.Cell(r, c)];
}

}  // namespace korvel
