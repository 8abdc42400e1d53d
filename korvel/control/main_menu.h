#pragma once
// The main menu.

#include "console/console.h"
#include "korvel/control/options.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The main menu and everything run from it; returns when the user ends
/// the program (choice 3, or no more problems).
void MainMenu(ProblemState& ps, console::Console& con, const Options& options = {});

}  // namespace korvel
