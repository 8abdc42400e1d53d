#pragma once
// A handling run from the routes' conveyors to the handling-cost chart, in
// the order each stage needs the results of the ones before it.

#include <string>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// Clears the results of an earlier run, then the conveyors and trucks of
/// every route, the fleet's truck types, the recommendation, its revision,
/// the pass's total for the iteration, and the handling-cost chart with
/// the iteration's decision. Every handling summary shown is kept in
/// `report` when one is named.
void RunHandlingAnalysis(ProblemState& ps, console::Console& con, const std::string& report = {});

}  // namespace korvel
