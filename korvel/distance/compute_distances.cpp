#include "korvel/distance/compute_distances.h"

#include <cmath>

#include "host/numbers.h"
#include "korvel/state/questions.h"
#include "korvel/store/input_files.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

// The middle of the first longest run of d over `lines` lines of `length`
// cells, measured from the start of its line. Each line is scanned one cell
// past its end, which counts as empty, so a run that reaches the end closes.
template <typename CellAt>
real32 FirstLongestRunMiddle(int lines, int length, int d, CellAt cell_at) {
  int best = -99;
  real32 middle = 0;
  for (int line = 1; line <= lines; ++line) {
    int previous = -99;
    int start = 0;
    for (int k = 1; k <= length + 1; ++k) {
      const int block = k <= length ? cell_at(line, k) : 0;
      if (block != d && previous == d) {
        const int run = k - start;
        if (run > best) {
          best = run;
          middle = static_cast<real32>(k - 1) - static_cast<real32>(run) / 2;
        }
      } else if (block == d && previous != d) {
        start = k;
      }
      previous = block;
    }
  }
  return middle;
}

}  // namespace

DeptCentre FindCentre(const ProblemState& ps, int d) {
  const auto& grid = ps.LayoutGrid;
  return {FirstLongestRunMiddle(ps.GridRows, ps.GridCols, d, [&](int r, int c) { return grid[r][c]; }),
          FirstLongestRunMiddle(ps.GridCols, ps.GridRows, d, [&](int c, int r) { return grid[r][c]; })};
}

void DistancesFromCentres(const ProblemState& ps, PairDistances& out, int16 side) {
  const int n = ps.DeptCount;
  Table<DeptCentre, 22> centre{};
  for (int d = 1; d <= n; ++d) centre[d] = FindCentre(ps, d);
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      const real32 blocks = std::fabs(centre[i].col - centre[j].col) + std::fabs(centre[i].row - centre[j].row);
      out.DistanceMatrix[i][j] = out.DistanceMatrix[j][i] = ToInt16(static_cast<real32>(side) * blocks);
    }
}

void ComputeDistances(ProblemState& ps, Console& con) {
  if (!ps.IterationMode) {
    ps.DistanceBlockSide = AskFeetPerBlock(con, "Size of one side of the square block (feet)", 3, "too long / invalid",
                                           "too small / invalid");
  }
  // The cursor stays under the answer, where a failed write is told.
  const int row = CursorRow(con);
  const int col = CursorCol(con);
  ResetTextWindow(con);
  MoveCursor(con, row, col);
  DistancesFromCentres(ps, ps, ps.DistanceBlockSide);
  if (IsYes(ps.SaveInput)) SaveDistances(ps, con, kComputedDistanceFile);
}

}  // namespace korvel
