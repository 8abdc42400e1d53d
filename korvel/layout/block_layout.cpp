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

bool InFrame(const ProblemState& ps, int r, int c) { return r >= 1 && r <= ps.GridRows && c >= 1 && c <= ps.GridCols; }

// Calls visit (r, c) for each frame cell on a square spiral around the
// start (the start itself excluded), until visit returns true. The walk
// ends early once every other cell of the frame has been reached, since
// the arms beyond lie wholly outside.
template <typename Visit>
void WalkSpiral(const ProblemState& ps, int r, int c, int arms, Visit visit) {
  int left = ps.GridRows * ps.GridCols - 1;
  for (int k = 1; k <= arms && left > 0; ++k) {
    const int step = k % 2 == 1 ? 1 : -1;
    for (int vertical = 0; vertical < 2; ++vertical)
      for (int i = 0; i < k; ++i) {
        (vertical ? r : c) += step;
        if (!InFrame(ps, r, c)) continue;
        if (visit(r, c) || --left == 0) return;
      }
  }
}

void BuildSweepPath(ProblemState& ps, int r, int c) {
  int n = 0;
  WalkSpiral(ps, r, c, kSweepArms, [&](int y, int x) {
    ++n;
    ps.SweepRow[n] = static_cast<int16>(y);
    ps.SweepCol[n] = static_cast<int16>(x);
    return false;
  });
}

bool Touches(const ProblemState& ps, int r, int c, int d) {
  const auto& g = ps.LayoutGrid;
  return (r > 1 && g[r - 1][c] == d) || (r < ps.GridRows && g[r + 1][c] == d) || (c > 1 && g[r][c - 1] == d) ||
         (c < ps.GridCols && g[r][c + 1] == d);
}

bool InLayOrder(const ProblemState& ps, int d) {
  for (int k = 1; k <= ps.OrderCount; ++k)
    if (ps.LayOrder[k] == d) return true;
  return false;
}

// A scan range of rows or columns, inclusive, stepping by +1 or -1.
struct Range {
  int from, to, step;
};

bool FirstEmptyIn(const ProblemState& ps, bool columns_outer, Range outer, Range inner, int* r, int* c) {
  for (int a = outer.from; outer.step > 0 ? a <= outer.to : a >= outer.to; a += outer.step)
    for (int b = inner.from; inner.step > 0 ? b <= inner.to : b >= inner.to; b += inner.step) {
      const int row = columns_outer ? b : a, col = columns_outer ? a : b;
      if (ps.LayoutGrid[row][col] == 0) {
        *r = row;
        *c = col;
        return true;
      }
    }
  return false;
}

// The first empty cell on one side of the department expanded from
// (r0, c0): the near region, then the far one.
bool ScanSide(const ProblemState& ps, Side side, int r0, int c0, int* r, int* c) {
  const int rows = ps.GridRows, cols = ps.GridCols;
  switch (side) {
    case Above:
      return FirstEmptyIn(ps, true, {c0, cols, 1}, {r0, 1, -1}, r, c) ||
             FirstEmptyIn(ps, true, {c0 - 1, 1, -1}, {r0, 1, -1}, r, c);
    case Left:
      return FirstEmptyIn(ps, false, {r0, rows, 1}, {c0, 1, -1}, r, c) ||
             FirstEmptyIn(ps, false, {r0 - 1, 1, -1}, {c0, 1, -1}, r, c);
    case Right:
      return FirstEmptyIn(ps, false, {r0, rows, 1}, {c0, cols, 1}, r, c) ||
             FirstEmptyIn(ps, false, {r0 - 1, 1, -1}, {c0, cols, 1}, r, c);
    case Below:
    default:
      return FirstEmptyIn(ps, true, {c0, cols, 1}, {r0, rows, 1}, r, c) ||
             FirstEmptyIn(ps, true, {c0 - 1, 1, -1}, {r0, rows, 1}, r, c);
  }
}

// The numbers of two opposite sides always add up to Above + Below.
Side Opposite(Side side) { return static_cast<Side>(Above + Below - side); }

bool FindFirstBlock(const ProblemState& ps, Side side, int r0, int c0, int* r, int* c) {
  return ScanSide(ps, side, r0, c0, r, c) || ScanSide(ps, Opposite(side), r0, c0, r, c);
}

// The first node holding d, in reading order.
bool FindNode(const ProblemState& ps, int d, int* i, int* j) {
  for (*i = 1; *i <= ps.NodalSize; ++*i)
    for (*j = 1; *j <= ps.NodalSize; ++*j)
      if (d > 0 && ps.NodalDiagram[*i][*j] == d) return true;
  return false;
}

bool LayFrom(ProblemState& ps, int d, int r, int c) {
  ps.FirstBlockRow[d] = static_cast<int16>(r);
  ps.FirstBlockCol[d] = static_cast<int16>(c);
  return LayDepartment(ps, r, c);
}

// Lays the diagram neighbours of d that are not laid yet, the one of
// larger closeness total first. Returns the department that failed, or 0.
int Expand(ProblemState& ps, int d, int r0, int c0) {
  const int s = ps.NodalSize;
  int node_r = 0, node_c = 0;
  if (!FindNode(ps, d, &node_r, &node_c)) return 0;
  ps.NodalDiagram[node_r][node_c] = 0;

  struct Step {
    Side side;
    int di, dj;
  };
  constexpr Step kSteps[] = {{Above, -1, 0}, {Left, 0, -1}, {Right, 0, 1}, {Below, 1, 0}};
  int n = 0;
  for (const Step& step : kSteps) {
    const int i = node_r + step.di, j = node_c + step.dj;
    if (i < 1 || i > s || j < 1 || j > s) continue;
    const int e = ps.NodalDiagram[i][j];
    if (e == 0 || InLayOrder(ps, e)) continue;
    ps.Neighbours[++n] = static_cast<int16>(e);
    ps.NeighbourSide[e] = step.side;
  }
  for (int i = 1; i <= n; ++i) {
    int pick = i;
    for (int k = i + 1; k <= n; ++k)
      if (ps.ClosenessTotal[ps.Neighbours[k]] > ps.ClosenessTotal[ps.Neighbours[pick]]) pick = k;
    ps.LayOrder[++ps.OrderCount] = ps.Neighbours[pick];
    std::swap(ps.Neighbours[i], ps.Neighbours[pick]);
  }
  for (int i = 1; i <= n; ++i) {
    const int e = ps.Neighbours[i];
    int r = 0, c = 0;
    const auto side = static_cast<Side>(ps.NeighbourSide[e]);
    if (!FindFirstBlock(ps, side, r0, c0, &r, &c) || !LayFrom(ps, e, r, c)) return e;
  }
  return 0;
}

// Departments the expansion never reached (a diagram in pieces) go in
// ascending order, each from the first empty cell of the sweep path.
int LayUnreached(ProblemState& ps) {
  const int path = ps.GridRows * ps.GridCols - 1;
  for (int d = 1; d <= ps.DeptCount; ++d) {
    if (InLayOrder(ps, d)) continue;
    ps.LayOrder[++ps.OrderCount] = static_cast<int16>(d);
    int k = 1;
    while (k <= path && ps.LayoutGrid[ps.SweepRow[k]][ps.SweepCol[k]] != 0) ++k;
    if (k > path || !LayFrom(ps, d, ps.SweepRow[k], ps.SweepCol[k])) return d;
  }
  return 0;
}

// One attempt with d1 from (r, c). Returns the department that failed, or 0.
int LayAttempt(ProblemState& ps, int d1, int r, int c) {
  if (!LayFrom(ps, d1, r, c)) return d1;
  ps.OrderCount = 1;
  ps.ExpandIndex = 1;
  if (const int failed = Expand(ps, d1, r, c)) return failed;
  do {
    ++ps.ExpandIndex;
    int failed = 0;
    if (ps.ExpandIndex <= ps.OrderCount) {
      const int d = ps.LayOrder[ps.ExpandIndex];
      failed = Expand(ps, d, ps.FirstBlockRow[d], ps.FirstBlockCol[d]);
    } else {
      failed = LayUnreached(ps);
    }
    if (failed) return failed;
  } while (ps.LaidCount < ps.DeptCount);
  return 0;
}

void ResetAttempt(ProblemState& ps) {
  ps.RetryPending = true;
  for (int r = 1; r <= kStandardRows; ++r)
    for (int c = 1; c <= kStandardCols; ++c) ps.LayoutGrid[r][c] = 0;
  for (int i = 1; i <= ps.NodalSize; ++i)
    for (int j = 1; j <= ps.NodalSize; ++j) ps.NodalDiagram[i][j] = ps.NodalCopy[i][j];
}

int FirstNonEmptyNode(const ProblemState& ps) {
  const int s = ps.NodalSize;
  for (int i = 1; i <= s; ++i)
    for (int j = 1; j <= s; ++j)
      if (ps.NodalDiagram[i][j] != 0) return ps.NodalDiagram[i][j];
  return 0;
}

// Half the frame, halves to even; a frame one block wide would put its
// middle at 0, outside the frame, where the trim never finds it.
int MiddleOf(int blocks) { return std::max(1, static_cast<int>(host::RoundHalfEven(blocks / 2.0))); }

// The department a first attempt starts with. An empty node gives the first
// department of the diagram in row-major order instead.
int FirstDepartment(ProblemState& ps) {
  int d = 0;
  if (ps.FixedStart) {
    ps.FixedStart = false;
    const int row = ps.NodalSize < 4 ? 2 : 3;
    for (int j = 1; j <= ps.NodalSize; ++j)
      if (ps.NodalDiagram[row][j] != 0) d = ps.NodalDiagram[row][j];
  } else {
    d = ps.NodalDiagram[ps.NodalCentre[0]][ps.NodalCentre[1]];
  }
  return d != 0 ? d : FirstNonEmptyNode(ps);
}

}  // namespace

bool LayDepartment(ProblemState& ps, int r, int c) {
  ++ps.LaidCount;
  const int d = ps.LayOrder[ps.LaidCount];
  ps.LayoutGrid[r][c] = static_cast<int16>(d);
  int remaining = ps.BlockCount[d] - 1;
  if (remaining <= 0) return true;
  WalkSpiral(ps, r, c, kSpiralArms, [&](int y, int x) {
    if (ps.LayoutGrid[y][x] != 0 || !Touches(ps, y, x, d)) return false;
    ps.LayoutGrid[y][x] = static_cast<int16>(d);
    return --remaining == 0;
  });
  return remaining == 0;
}

bool LayBlocks(ProblemState& ps) {
  ps.RetryCount = 0;
  const bool standard = ps.GridRows == kStandardRows && ps.GridCols == kStandardCols;
  int failed = 0;
  for (;;) {
    ps.LaidCount = 0;
    int d1 = 0, r = 0, c = 0;
    if (ps.RetryPending) {
      ps.RetryPending = false;
      ++ps.RetryCount;
      if (ps.RetryCount == ps.GridRows * ps.GridCols) return false;
      r = ps.SweepRow[ps.RetryCount];
      c = ps.SweepCol[ps.RetryCount];
      d1 = failed;
    } else {
      d1 = FirstDepartment(ps);
      r = MiddleOf(ps.GridRows);
      c = MiddleOf(ps.GridCols);
    }
    ps.LayOrder[1] = static_cast<int16>(d1);
    if (standard || ps.NewFrame) {
      BuildSweepPath(ps, r, c);
      ps.NewFrame = false;
    }
    failed = LayAttempt(ps, d1, r, c);
    if (failed == 0) return true;
    ResetAttempt(ps);
  }
}

bool LayOutWithoutScreens(ProblemState& ps) {
  ComputeNodalSize(ps);
  PlaceDepartments(ps);
  ps.NodalCopy = ps.NodalDiagram;  // as the diagram's display takes it
  ps.GridRows = kStandardRows;
  ps.GridCols = kStandardCols;
  if (!LayBlocks(ps)) return false;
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
  if (!LayBlocks(ps)) {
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

void TrimLayout(ProblemState& ps) {
  auto& g = ps.LayoutGrid;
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
  ps.GridRows = static_cast<int16>(last_row - first_row + 1);
  ps.GridCols = static_cast<int16>(last_col - first_col + 1);
  for (int i = 1; i <= ps.GridRows; ++i)
    for (int j = 1; j <= ps.GridCols; ++j) g[i][j] = g[i + first_row - 1][j + first_col - 1];
  for (int r = 1; r <= kStandardRows; ++r)
    for (int c = 1; c <= kStandardCols; ++c)
      if (r > ps.GridRows || c > ps.GridCols) g[r][c] = 0;
}

void ClearForRebuild(ProblemState& ps) {
  for (int r = 1; r <= 20; ++r)
    for (int c = 1; c <= 40; ++c) ps.LayoutGrid[r][c] = 0;
  for (int k = 1; k <= ps.DeptCount; ++k) ps.LayOrder[k] = 0;
}

}  // namespace korvel
