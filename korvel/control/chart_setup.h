#pragma once
// The first half of a problem's set-up: items, their attributes and
// routings, and the relationship chart derived from them.

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// Offers the saved chart when saved input was taken up in this run; else
/// asks the items, their attributes and routings and derives the chart.
/// The code values follow in either case.
void SetUpRelChart(ProblemState& ps, console::Console& con);

}  // namespace korvel
