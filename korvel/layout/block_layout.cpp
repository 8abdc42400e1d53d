#include "korvel/layout/block_layout.h"

#include <algorithm>
#include <utility>

#include "host/numbers.h"
#include "korvel/layout/layout_display.h"
#include "korvel/layout/nodal_placement.h"

namespace korvel {

namespace {

constexpr int kSweepArms = 80;
constexpr int kSpiralArms = 120;

bool InFrame(const PlantLayout& layout, int r, int c) {
  return r >= 1 && r <= layout.GridRows && c >= 1 && c <= layout.GridCols;
}

// Calls visit (r, c) for each frame cell on a square spiral around the
// start (the start itself excluded), until visit returns true. The walk
// ends early once every other cell of the frame has been reached, since
// the arms beyond lie wholly outside.
template <typename Visit>
void WalkSpiral(const PlantLayout& layout, int r, int c, int arms, Visit visit) {
  int left = layout.GridRows * layout.GridCols - 1;
  for (int k = 1; k <= arms && left > 0; ++k) {
    const int step = k % 2 == 1 ? 1 : -1;
    for (int vertical = 0; vertical < 2; ++vertical)
      for (int i = 0; i < k; ++i) {
        (vertical ? r : c) += step;
        if (!InFrame(layout, r, c)) continue;
        if (visit(r, c) || --left == 0) return;
      }
  }
}

void BuildSweepPath(PlantLayout& out, int r, int c) {
  int n = 0;
  WalkSpiral(out, r, c, kSweepArms, [&](int y, int x) {
    ++n;
    out.SweepRow[n] = static_cast<int16>(y);
    out.SweepCol[n] = static_cast<int16>(x);
    return false;
  });
}

bool Touches(const PlantLayout& layout, int r, int c, int d) {
  const auto& g = layout.LayoutGrid;
  return (r > 1 && g[r - 1][c] == d) || (r < layout.GridRows && g[r + 1][c] == d) || (c > 1 && g[r][c - 1] == d) ||
         (c < layout.GridCols && g[r][c + 1] == d);
}

bool InLayOrder(const PlantLayout& layout, int d) {
  for (int k = 1; k <= layout.OrderCount; ++k)
    if (layout.LayOrder[k] == d) return true;
  return false;
}

// A scan range of rows or columns, inclusive, stepping by +1 or -1.
struct Range {
  int from, to, step;
};

bool FirstEmptyIn(const PlantLayout& layout, bool columns_outer, Range outer, Range inner, int* r, int* c) {
  for (int a = outer.from; outer.step > 0 ? a <= outer.to : a >= outer.to; a += outer.step)
    for (int b = inner.from; inner.step > 0 ? b <= inner.to : b >= inner.to; b += inner.step) {
      const int row = columns_outer ? b : a, col = columns_outer ? a : b;
      if (layout.LayoutGrid[row][col] == 0) {
        *r = row;
        *c = col;
        return true;
      }
    }
  return false;
}

// The first empty cell on one side of the department expanded from
// (r0, c0): the near region, then the far one.
bool ScanSide(const PlantLayout& layout, Side side, int r0, int c0, int* r, int* c) {
  const int rows = layout.GridRows, cols = layout.GridCols;
  switch (side) {
    case Above:
      return FirstEmptyIn(layout, true, {c0, cols, 1}, {r0, 1, -1}, r, c) ||
             FirstEmptyIn(layout, true, {c0 - 1, 1, -1}, {r0, 1, -1}, r, c);
    case Left:
      return FirstEmptyIn(layout, false, {r0, rows, 1}, {c0, 1, -1}, r, c) ||
             FirstEmptyIn(layout, false, {r0 - 1, 1, -1}, {c0, 1, -1}, r, c);
    case Right:
      return FirstEmptyIn(layout, false, {r0, rows, 1}, {c0, cols, 1}, r, c) ||
             FirstEmptyIn(layout, false, {r0 - 1, 1, -1}, {c0, cols, 1}, r, c);
    case Below:
    default:
      return FirstEmptyIn(layout, true, {c0, cols, 1}, {r0, rows, 1}, r, c) ||
             FirstEmptyIn(layout, true, {c0 - 1, 1, -1}, {r0, rows, 1}, r, c);
  }
}

// The numbers of two opposite sides always add up to Above + Below.
Side Opposite(Side side) { return static_cast<Side>(Above + Below - side); }

bool FindFirstBlock(const PlantLayout& layout, Side side, int r0, int c0, int* r, int* c) {
  return ScanSide(layout, side, r0, c0, r, c) || ScanSide(layout, Opposite(side), r0, c0, r, c);
}

// The first node holding d, in reading order.
bool FindNode(const PlantLayout& layout, int d, int* i, int* j) {
  for (*i = 1; *i <= layout.NodalSize; ++*i)
    for (*j = 1; *j <= layout.NodalSize; ++*j)
      if (d > 0 && layout.NodalDiagram[*i][*j] == d) return true;
  return false;
}

bool LayFrom(const ProblemState& ps, PlantLayout& out, int d, int r, int c) {
  out.FirstBlockRow[d] = static_cast<int16>(r);
  out.FirstBlockCol[d] = static_cast<int16>(c);
  return LayDepartment(ps, out, r, c);
}

// Lays the diagram neighbours of d that are not laid yet, the one of
// larger closeness total first. Returns the department that failed, or 0.
int Expand(const ProblemState& ps, PlantLayout& out, int d, int r0, int c0) {
  const int s = out.NodalSize;
  int node_r = 0, node_c = 0;
  if (!FindNode(out, d, &node_r, &node_c)) return 0;
  out.NodalDiagram[node_r][node_c] = 0;

  struct Step {
    Side side;
    int di, dj;
  };
  constexpr Step kSteps[] = {{Above, -1, 0}, {Left, 0, -1}, {Right, 0, 1}, {Below, 1, 0}};
  int n = 0;
  for (const Step& step : kSteps) {
    const int i = node_r + step.di, j = node_c + step.dj;
    if (i < 1 || i > s || j < 1 || j > s) continue;
    const int e = out.NodalDiagram[i][j];
    if (e == 0 || InLayOrder(out, e)) continue;
    out.Neighbours[++n] = static_cast<int16>(e);
    out.NeighbourSide[e] = step.side;
  }
  for (int i = 1; i <= n; ++i) {
    int pick = i;
    for (int k = i + 1; k <= n; ++k)
      if (out.ClosenessTotal[out.Neighbours[k]] > out.ClosenessTotal[out.Neighbours[pick]]) pick = k;
    out.LayOrder[++out.OrderCount] = out.Neighbours[pick];
    std::swap(out.Neighbours[i], out.Neighbours[pick]);
  }
  for (int i = 1; i <= n; ++i) {
    const int e = out.Neighbours[i];
    int r = 0, c = 0;
    const auto side = static_cast<Side>(out.NeighbourSide[e]);
    if (!FindFirstBlock(out, side, r0, c0, &r, &c) || !LayFrom(ps, out, e, r, c)) return e;
  }
  return 0;
}

// Departments the expansion never reached (a diagram in pieces) go in
// ascending order, each from the first empty cell of the sweep path.
int LayUnreached(const ProblemState& ps, PlantLayout& out) {
  const int path = out.GridRows * out.GridCols - 1;
  for (int d = 1; d <= ps.DeptCount; ++d) {
    if (InLayOrder(out, d)) continue;
    out.LayOrder[++out.OrderCount] = static_cast<int16>(d);
    int k = 1;
    while (k <= path && out.LayoutGrid[out.SweepRow[k]][out.SweepCol[k]] != 0) ++k;
    if (k > path || !LayFrom(ps, out, d, out.SweepRow[k], out.SweepCol[k])) return d;
  }
  return 0;
}

// One attempt with d1 from (r, c). Returns the department that failed, or 0.
int LayAttempt(const ProblemState& ps, PlantLayout& out, int d1, int r, int c) {
  if (!LayFrom(ps, out, d1, r, c)) return d1;
  out.OrderCount = 1;
  out.ExpandIndex = 1;
  if (const int failed = Expand(ps, out, d1, r, c)) return failed;
  do {
    ++out.ExpandIndex;
    int failed = 0;
    if (out.ExpandIndex <= out.OrderCount) {
      const int d = out.LayOrder[out.ExpandIndex];
      failed = Expand(ps, out, d, out.FirstBlockRow[d], out.FirstBlockCol[d]);
    } else {
      failed = LayUnreached(ps, out);
    }
    if (failed) return failed;
  } while (out.LaidCount < ps.DeptCount);
  return 0;
}

void ResetAttempt(PlantLayout& out) {
  out.RetryPending = true;
  for (int r = 1; r <= kStandardRows; ++r)
    for (int c = 1; c <= kStandardCols; ++c) out.LayoutGrid[r][c] = 0;
  for (int i = 1; i <= out.NodalSize; ++i)
    for (int j = 1; j <= out.NodalSize; ++j) out.NodalDiagram[i][j] = out.NodalCopy[i][j];
}

int FirstNonEmptyNode(const PlantLayout& layout) {
  const int s = layout.NodalSize;
  for (int i = 1; i <= s; ++i)
    for (int j = 1; j <= s; ++j)
      if (layout.NodalDiagram[i][j] != 0) return layout.NodalDiagram[i][j];
  return 0;
}

// Half the frame, halves to even; a frame one block wide would put its
// middle at 0, outside the frame, where the trim never finds it.
int MiddleOf(int blocks) { return std::max(1, static_cast<int>(host::RoundHalfEven(blocks / 2.0))); }

// The department a first attempt starts with. An empty node gives the first
// department of the diagram in row-major order instead.
int FirstDepartment(PlantLayout& out) {
  int d = 0;
  if (out.FixedStart) {
    out.FixedStart = false;
    const int row = out.NodalSize < 4 ? 2 : 3;
    for (int j = 1; j <= out.NodalSize; ++j)
      if (out.NodalDiagram[row][j] != 0) d = out.NodalDiagram[row][j];
  } else {
    d = out.NodalDiagram[out.NodalCentre[0]][out.NodalCentre[1]];
  }
  return d != 0 ? d : FirstNonEmptyNode(out);
}

}  // namespace

bool LayDepartment(const ProblemState& ps, PlantLayout& out, int r, int c) {
  ++out.LaidCount;
  const int d = out.LayOrder[out.LaidCount];
  out.LayoutGrid[r][c] = static_cast<int16>(d);
  int remaining = ps.BlockCount[d] - 1;
  if (remaining <= 0) return true;
  WalkSpiral(out, r, c, kSpiralArms, [&](int y, int x) {
    if (out.LayoutGrid[y][x] != 0 || !Touches(out, y, x, d)) return false;
    out.LayoutGrid[y][x] = static_cast<int16>(d);
    return --remaining == 0;
  });
  return remaining == 0;
}

bool LayBlocks(const ProblemState& ps, PlantLayout& out) {
  out.RetryCount = 0;
  const bool standard = out.GridRows == kStandardRows && out.GridCols == kStandardCols;
  int failed = 0;
  for (;;) {
    out.LaidCount = 0;
    int d1 = 0, r = 0, c = 0;
    if (out.RetryPending) {
      out.RetryPending = false;
      ++out.RetryCount;
      if (out.RetryCount == out.GridRows * out.GridCols) return false;
      r = out.SweepRow[out.RetryCount];
      c = out.SweepCol[out.RetryCount];
      d1 = failed;
    } else {
      d1 = FirstDepartment(out);
      r = MiddleOf(out.GridRows);
      c = MiddleOf(out.GridCols);
    }
    out.LayOrder[1] = static_cast<int16>(d1);
    if (standard || out.NewFrame) {
      BuildSweepPath(out, r, c);
      out.NewFrame = false;
    }
    failed = LayAttempt(ps, out, d1, r, c);
    if (failed == 0) return true;
    ResetAttempt(out);
  }
}

bool LayOutWithoutScreens(ProblemState& ps) {
  ComputeNodalSize(ps, ps);
  PlaceDepartments(ps, ps);
  ps.NodalCopy = ps.NodalDiagram;  // as the diagram's display takes it
  ps.GridRows = kStandardRows;
  ps.GridCols = kStandardCols;
  if (!LayBlocks(ps, ps)) return false;
  TrimLayout(ps);
  return true;
}

bool BuildLayout(ProblemState& ps, console::Console& con) {
  ps.GridRows = kStandardRows;
  ps.GridCols = kStandardCols;
  return BuildLayoutInFrame(ps, con);
}

bool BuildLayoutInFrame(ProblemState& ps, console::Console& con) {
  const bool silent = IsSilent(ps);
  if (!LayBlocks(ps, ps)) {
    if (!silent) {
      console::Print(con, " *****  NOT POSSIBLE, INCREASE YOUR DIMENSION *****");
      console::Ask(con, "", {.question_mark = true, .stay_on_line = true});
    }
    return false;
  }
  if (!silent) console::ClearScreen(con);
  ShowLayout(ps, con, {.with_score = true, .just_built = true});
  return true;
}

void TrimLayout(PlantLayout& out) {
  auto& g = out.LayoutGrid;
  int first_row = 0, last_row = 0, first_col = 0, last_col = 0;
  for (int r = 1; r <= 21; ++r)
    for (int c = 1; c <= 40; ++c) {
      if (g[r][c] == 0) continue;
      if (first_row == 0) first_row = r;
      last_row = r;
      if (first_col == 0 || c < first_col) first_col = c;
      if (c > last_col) last_col = c;
    }
  if (first_row == 0) return;  // nothing laid
  out.GridRows = static_cast<int16>(last_row - first_row + 1);
  out.GridCols = static_cast<int16>(last_col - first_col + 1);
  for (int i = 1; i <= out.GridRows; ++i)
    for (int j = 1; j <= out.GridCols; ++j) g[i][j] = g[i + first_row - 1][j + first_col - 1];
  for (int r = 1; r <= kStandardRows; ++r)
    for (int c = 1; c <= kStandardCols; ++c)
      if (r > out.GridRows || c > out.GridCols) g[r][c] = 0;
}

void ClearForRebuild(const ProblemState& ps, PlantLayout& out) {
  for (int r = 1; r <= 20; ++r)
    for (int c = 1; c <= 40; ++c) out.LayoutGrid[r][c] = 0;
  for (int k = 1; k <= ps.DeptCount; ++k) out.LayOrder[k] = 0;
}

}  // namespace korvel
