#pragma once
// The cursor editor of the relationship chart: arrows move over the cells,
// a code letter changes the pair, q ends.

#include <string>
#include <string_view>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// A cell of the chart: row i, column j (departments).
struct ChartCell {
  int i = 1;
  int j = 1;
  friend bool operator==(const ChartCell&, const ChartCell&) = default;
};

/// Where an arrow key takes the cursor on a chart of n departments: moves
/// step over the diagonal, except where wrapping around lands on it.
ChartCell MoveChartCursor(ChartCell at, console::KeyCode arrow, int n);

/// Edits a chart of n departments from cell (1, 1) until q or Q: arrows
/// move the cursor, and a key of `letters` (small letters) writes its
/// capital at the cursor and into both halves of the pair in `chart`.
void EditChartCells(Table2<std::string, 22, 22>& chart, int n, std::string_view letters, console::Console& con);

/// Runs the editor from cell (1, 1) until q or Q. A letter a, e, i, o, u or
/// x sets the pair (both halves) to its capital; only the cell under the
/// cursor is redrawn.
void EditRelChart(ProblemState& ps, console::Console& con);

}  // namespace korvel
