#include "korvel/control/departments.h"

#include "console/numbers.h"

namespace korvel {

using namespace console;

void AskDeptCount(ProblemState& ps, Console& con) {
  SetColour(con, 1, 7);
  ClearScreen(con);
  SetTextWindow(con, 12, 13);
  for (;;) {
    MoveCursor(con, 12, 18);
    const std::string answer = Ask(con, "HOW MANY DEPARTMENTS (MAX=20)");
    const bool too_long = answer.size() > 3;
    const double n = too_long ? 0 : RoundHalfEven(ValueOf(answer));
    if (too_long || n > kMaxDepts) {
      MoveCursor(con, 25, 25);
      SetColour(con, 12, 7);
      Print(con, "   TOO LARGE / INVALID      ");
    } else if (n < 1) {
      MoveCursor(con, 25, 25);
      SetColour(con, 14, 7);
      Print(con, " **    INPUT REQUESTED    ** ");
    } else {
      ps.DeptCount = static_cast<int16>(n);
      break;
    }
    SetColour(con, 1, 7);
  }
  ClearScreen(con);
}

}  // namespace korvel
