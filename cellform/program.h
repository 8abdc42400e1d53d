#pragma once
// The group-technology program from start to end: title, menu, and the
// menu's items.

#include "cellform/cell_problem.h"
#include "console/console.h"

namespace cellform {

/// The whole program: title, then the menu until EXIT. Returns the exit status.
int RunProgram(console::Console& con);

/// The framed title banner; returns after any key.
void ShowTitle(console::Console& con);

/// The seven-item menu and its items; returns on EXIT with the screen cleared.
void MainMenu(CellProblem& problem, console::Console& con);

/// Menu 1: a problem read from the file the user names, then the offer to see it.
void InputFromFile(CellProblem& problem, console::Console& con);

/// Menu 2: counts and percentage with their corrections, then the matrix page by page.
void InputFromKeyboard(CellProblem& problem, console::Console& con);

/// Menu 4: the problem written to the file the user names.
void SaveChanges(CellProblem& problem, console::Console& con);

/// Menu 5: the grouping, written as a report to the file the user names.
void RunTheProgram(const CellProblem& problem, console::Console& con);

/// Menu 6: a new percentage.
void ChangePercentage(CellProblem& problem, console::Console& con);

}  // namespace cellform
