#pragma once
// The problem saved, and the grouping written as a report.

#include "cellform/cell_problem.h"
#include "console/console.h"

namespace cellform {

/// Menu 4: the problem written to the file the user names.
void SaveChanges(CellProblem& problem, console::Console& con);

/// Menu 5: the grouping, written as a report to the file the user names.
void RunTheProgram(const CellProblem& problem, console::Console& con);

}  // namespace cellform
