#pragma once
// The problem driver: the steps of one problem in their fixed order, from
// the reuse question to the question whether another problem is run.

#include "console/console.h"
#include "korvel/control/options.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// Where a problem is entered: a new problem from its first question, or a
/// recalled layout at the modification loop.
enum class DriverEntry { NewProblem, Recall };

/// The new-problem flow's own questions: clears the screen and the
/// workspace, asks the reuse question and, without reuse, the department
/// count and the save question.
void StartNewProblem(ProblemState& ps, console::Console& con);

/// How a problem ended: the user wants another one, the run is over, or a
/// recall found no saved layout to go on from (the main menu comes again).
enum class ProblemEnd { AnotherProblem, EndOfRun, RecallFailed };

/// Runs one problem through the driver's steps, then asks whether another
/// problem is run (a yes sounds the start-up tone again). A recall enters
/// at the modification loop, which loads the saved layout.
ProblemEnd RunProblem(ProblemState& ps, console::Console& con, DriverEntry entry, const Options& options = {});

/// From the nodal size on, with the chart and code values set: totals,
/// nodal diagram, blocks, the scored layout and the modification loop;
/// repeated while the handling-cost iteration runs.
void LayOutProblem(ProblemState& ps, console::Console& con, const Options& options = {});

/// The save question of a new problem; a yes writes the department count.
void AskSaveInput(ProblemState& ps, console::Console& con);

/// "DO YOU WISH TO RUN ANOTHER PROBLEM (Y/N)"; true for yes.
bool AskAnotherProblem(console::Console& con);

}  // namespace korvel
