#pragma once
// The user's handling requests: a chart of the department pairs on which
// the user marks the pairs that must get a truck (T) or a conveyor (C).

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// Asks whether handling is to be assigned; on yes, draws the cleared
/// request chart and runs its cursor editor until q or Q, then writes
/// RequestedHandling of every route from MhAssignment. A no keeps both.
void AssignHandlingByCursor(ProblemState& ps, console::Console& con);

}  // namespace korvel
