#include "korvel/relchart/chart_editor.h"

#include <string>

#include "console/colours.h"

namespace korvel {

using namespace console;

namespace {

// Steps one index down (-1) or up (+1) with wrap-around; a step onto the
// diagonal goes one further, and wraps if that leaves the chart.
int Step(int index, int other, int delta, int n) {
  index += delta;
  if (index < 1) return n;
  if (index > n) return 1;
  if (index != other) return index;
  if (delta < 0) return index == 1 ? n : index - 1;
  return index == n ? 1 : index + 1;
}

void PlaceCursor(Console& con, ChartCell at) { MoveCursor(con, at.i + 2, 3 * at.j + 3); }

}  // namespace

ChartCell MoveChartCursor(ChartCell at, KeyCode arrow, int n) {
  switch (arrow) {
    case KeyCode::Up:
      at.i = Step(at.i, at.j, -1, n);
      break;
    case KeyCode::Down:
      at.i = Step(at.i, at.j, +1, n);
      break;
    case KeyCode::Left:
      at.j = Step(at.j, at.i, -1, n);
      break;
    case KeyCode::Right:
      at.j = Step(at.j, at.i, +1, n);
      break;
    default:
      break;
  }
  return at;
}

void EditChartCells(Table2<std::string, 22, 22>& chart, int n, std::string_view letters, Console& con) {
  const bool was_shown = con.display.text.cursor_shown;
  ShowCursor(con, true);
  ChartCell at;
  PlaceCursor(con, at);
  for (;;) {
    const Key key = WaitKey(con);
    if (key.Is('q') || key.Is('Q')) break;
    if (key.code == KeyCode::Up || key.code == KeyCode::Down || key.code == KeyCode::Left ||
        key.code == KeyCode::Right) {
      at = MoveChartCursor(at, key.code, n);
      PlaceCursor(con, at);
    } else if (key.code == KeyCode::Char && letters.find(key.ch) != std::string_view::npos) {
      // The mirror cell changes in the table only; the cursor moves on
      // past the letter as printing leaves it.
      const std::string code(1, static_cast<char>(key.ch - 'a' + 'A'));
      Print(con, code);
      chart[at.i][at.j] = chart[at.j][at.i] = code;
    }
  }
  ShowCursor(con, was_shown);
}

void EditRelChart(ProblemState& ps, Console& con) {
  MoveCursor(con, 24, 1);
  Print(con, "NOTE: turn the Caps Lock and Num Lock keys off -> Press -> q / Q <- to end");
  ResetTextWindow(con);
  SetColour(con, LightGreen, Black);
  EditChartCells(ps.RelCode, ps.DeptCount, "aeioux", con);
}

}  // namespace korvel
