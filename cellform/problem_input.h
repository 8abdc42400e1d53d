#pragma once
// A problem typed in or read from a file.

#include "cellform/cell_problem.h"
#include "console/console.h"

namespace cellform {

/// Menu 1: a problem read from the file the user names, then the offer to see it.
void InputFromFile(CellProblem& problem, console::Console& con);

/// Menu 2: counts and percentage with their corrections, then the matrix page by page.
void InputFromKeyboard(CellProblem& problem, console::Console& con);

}  // namespace cellform
