/*
 * Asks for the number of departments until it gets a valid one, and adds up each department's
 * closeness from the relationship values. DeptCount must be set before the totals, since it bounds
 * both the summing and the listing.
 */
#include "korvel/control/departments.h"

#include "console/colours.h"
#include "host/numbers.h"
#include "korvel/store/input_files.h"

namespace korvel {

using namespace console;
using namespace host;

void AskDeptCount(ProblemState& ps, Console& con) {
  SetColour(con, Blue, White);
  ClearScreen(con);
  SetTextWindow(con, 12, 13);
  for (;;) {
    MoveCursor(con, 12, 18);
    const std::string answer = Ask(con, "HOW MANY DEPARTMENTS (MAX=20)");
    const bool too_long = answer.size() > 3;
    // A too long answer is never converted; its 0 is only a filler, and too_long is tested first
    // so that it is not reported as missing input.
    const double n = too_long ? 0 : RoundHalfEven(ValueOf(answer));
    if (too_long || n > kMaxDepts) {
      MoveCursor(con, 25, 25);
      SetColour(con, LightRed, White);
      Print(con, "   TOO LARGE / INVALID      ");
    } else if (n < 1) {
      MoveCursor(con, 25, 25);
      SetColour(con, Yellow, White);
      Print(con, " **    INPUT REQUESTED    ** ");
    } else {
      ps.DeptCount = static_cast<int16>(n);
      break;
    }
    // Both refusals change the colours, so the prompt's own are restored before it is drawn again.
    SetColour(con, Blue, White);
  }
  ClearScreen(con);
}

void ComputeClosenessTotals(ProblemState& ps, Console& con) {
  // Computed also when the saved totals were loaded: the chart in hand may
  // be a new one or have new values, and the totals must belong to it.
  SumClosenessTotals(ps, ps);
  // Iteration re-runs need the fresh totals but must neither write the file nor wait for a key.
  if (ps.IterationMode) return;
  if (IsYes(ps.SaveInput)) SaveClosenessTotals(ps, con);
  PrintLine(con);
  for (int d = 1; d <= ps.DeptCount; ++d) {
    PrintLine(con, "TOTAL FOR DEPT" + FreeFormat(static_cast<float>(d)) + "=" +
                       FreeFormat(static_cast<float>(ps.ClosenessTotal[d])));
  }
  PrintLine(con);
  Ask(con, "Hit RETURN to continue", {false, false});
  ClearScreen(con);
}

void SumClosenessTotals(const ProblemState& ps, PlantLayout& out) {
  // Clears entries beyond DeptCount too. The caller may pass one state as both arguments, because
  // the loops read no totals but those they are building.
  out.ClosenessTotal = {};
  for (int i = 1; i < ps.DeptCount; ++i) {
    for (int j = i + 1; j <= ps.DeptCount; ++j) {
      out.ClosenessTotal[i] = static_cast<int16>(out.ClosenessTotal[i] + ps.RelValue[i][j]);
      out.ClosenessTotal[j] = static_cast<int16>(out.ClosenessTotal[j] + ps.RelValue[i][j]);
    }
  }
}

}  // namespace korvel
