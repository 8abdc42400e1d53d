#include "korvel/control/program.h"

#include "korvel/control/main_menu.h"
#include "korvel/control/title.h"

namespace korvel {

using namespace console;

int RunProgram(Console& con, const Options& options) {
  Tone(con, 2000, 1);
  ProblemState ps;
  ps.ImproveMilliseconds = options.improve_milliseconds;
  ClearScreen(con);
  ShowTitle(con);
  MainMenu(ps, con);
  return 0;
}

}  // namespace korvel
