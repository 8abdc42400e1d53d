#pragma once
// The recommendation as the handling screens list it, route by route, and
// its total.

#include <string_view>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// One line per route: its conveyor or truck type with the recommended
/// cost, or that no handling takes place.
void PrintRouteList(const ProblemState& ps, console::Console& con);

/// "TOTAL MH COST = $" or another `label`, and the total in six places.
void PrintTotal(console::Console& con, std::string_view label, real32 total);

}  // namespace korvel
