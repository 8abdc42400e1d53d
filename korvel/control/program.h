#pragma once
// The layout program from start to end: start-up, title, main menu.

#include "console/console.h"
#include "korvel/control/options.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The whole program: start-up tone, title, main menu until the user ends
/// the run. Returns the exit status.
int RunProgram(console::Console& con, const Options& options = {});

}  // namespace korvel
