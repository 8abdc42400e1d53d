#pragma once
// The layout program from start to end: start-up, title, main menu.

#include "console/console.h"
#include "korvel/control/options.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The whole program: start-up tone, title, main menu until the user ends
/// the run. Returns the exit status.
int RunProgram(console::Console& con, const Options& options = {});

/// The 40-column title screen; returns after any key, back in 80 columns.
void ShowTitle(console::Console& con);

/// The main menu and everything run from it; returns when the user ends
/// the program (choice 3, or no more problems).
void MainMenu(ProblemState& ps, console::Console& con);

}  // namespace korvel
