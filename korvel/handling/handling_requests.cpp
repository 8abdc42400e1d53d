#include "korvel/handling/handling_requests.h"

#include <string>

#include "console/colours.h"
#include "host/numbers.h"
#include "korvel/handling/routes.h"
#include "korvel/relchart/chart_editor.h"
#include "korvel/state/questions.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

bool AskAssignHandling(Console& con) {
  // Not AskYes: the question goes back to row 12, its hint to row 14.
  for (;;) {
    SetColour(con, BrightWhite, Black);
    MoveCursor(con, 12, 8);
    const std::string answer = Ask(con, "))> DO YOU WISH TO ASSIGN A MH SYSTEM TO THE PRESENT LAYOUT - Y/N <((");
    SetColour(con, White, Black);
    if (IsYes(answer)) return true;
    if (IsNo(answer)) return false;
    MoveCursor(con, 14, 12);
    Print(con, "Type Y or N");
  }
}

// Every earlier mark erased: "_" on each pair of the chart, "S" on the
// diagonal, and the chart drawn with the mark of (i, j) at row i + 2,
// column 3j + 3.
void DrawRequestChart(ProblemState& ps, Console& con) {
  ps.MhAssignment = {};
  ClearScreen(con);
  MoveCursor(con, 1, 1);
  Print(con, "   ");
  for (int d = 1; d <= ps.DeptCount; ++d) Print(con, FieldFormat(d, "###"));
  for (int i = 1; i <= ps.DeptCount; ++i) {
    MoveCursor(con, i + 2, 1);
    Print(con, Num(i));
    for (int j = 1; j <= ps.DeptCount; ++j) {
      ps.MhAssignment[i][j].assign(1, i == j ? 'S' : '_');
      MoveCursor(con, i + 2, 3 * j + 1);
      Print(con, "  ");
      SetForeground(con, i == j ? Yellow : White);
      Print(con, ps.MhAssignment[i][j]);
      SetForeground(con, White);
    }
  }
}

void ShowEditorHelp(Console& con) {
  SetTextWindow(con, 22, 25);
  MoveCursor(con, 22, 25);
  Print(con, "Move around using the cursor keys");
  MoveCursor(con, 23, 24);
  Print(con, "type T for truck and C for conveyor");
  SetForeground(con, Red);
  SetTextWindow(con, 24, 25);
  ClearTextWindow(con);
  Print(con, "  NOTE: turn the Caps Lock and Num Lock keys off -  Press -> q/Q <- to end");
  ResetTextWindow(con);
  SetColour(con, LightCyan, Black);
}

// RequestedHandling of every route from the chart: a conveyor for "C", a truck for "T".
void RequestsFromChart(const ProblemState& ps, RunMarks& out) {
  for (const Route& route : Routes(ps.DeptCount)) {
    const std::string& mark = out.MhAssignment[route.i][route.j];
    out.RequestedHandling[route.r] = mark == "C" ? kConveyor : mark == "T" ? kTruckRequested : kNoRequest;
  }
}

}  // namespace

void AssignHandlingByCursor(ProblemState& ps, Console& con) {
  ClearScreen(con);
  if (!AskAssignHandling(con)) return;
  DrawRequestChart(ps, con);
  ShowEditorHelp(con);
  EditChartCells(ps.MhAssignment, ps.DeptCount, "tc", con);  // the letters take no Shift
  RequestsFromChart(ps, ps);
}

}  // namespace korvel
