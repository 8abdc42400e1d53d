/*
 * Sounds the tone, shows the title and runs the menu on one ProblemState that lasts the whole run.
 */
#include "korvel/control/program.h"

#include "korvel/control/main_menu.h"
#include "korvel/control/title.h"

namespace korvel {

using namespace console;

int RunProgram(Console& con, const Options& options) {
  Tone(con, 2000, 1);
  ProblemState ps;
  ClearScreen(con);
  ShowTitle(con);
  MainMenu(ps, con, options);
  return 0;
}

}  // namespace korvel
