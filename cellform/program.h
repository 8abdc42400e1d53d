#pragma once
// The group-technology program from start to end: title, menu, and the
// menu's items.

#include "cellform/cell_problem.h"
#include "console/console.h"

namespace cellform {

/// The whole program: title, then the menu until EXIT. Returns the exit status.
int RunProgram(console::Console& con);

/// The seven-item menu and its items; returns on EXIT with the screen cleared.
void MainMenu(CellProblem& problem, console::Console& con);

/// Menu 6: a new percentage.
void ChangePercentage(CellProblem& problem, console::Console& con);

}  // namespace cellform
