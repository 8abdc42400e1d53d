#pragma once
// The handling summary kept in a file (--handling-report): every route of
// the summary on the screen, which scrolls the first routes of a large
// plant away, with its departments, flow, handling and cost, and the total.

#include <string>
#include <vector>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The summary as CSV lines: a header; per route its number, from and to
/// departments with their names (`names` by department; "" for none), the
/// pieces it carries a day, the system (conveyor, truck or none), the
/// truck type, and the daily cost as the route list shows it; then a
/// "total" row with the total as the screen shows it.
std::vector<std::string> HandlingSummaryCsv(const ProblemState& ps, const std::vector<std::string>& names);

/// Writes the summary whole to `file` (from the working directory), when
/// one is named; a failed write is reported, and the dialogue goes on.
void KeepHandlingSummary(const ProblemState& ps, console::Console& con, const std::string& file);

}  // namespace korvel
