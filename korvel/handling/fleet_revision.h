#pragma once
// Two improvements the route-by-route recommendation misses: truck routes
// whose conveyors cost a little more but together free a whole truck, and
// two truck types that cost more than the larger type serving all of them.

#include <string>

#include "console/console.h"
#include "korvel/handling/route_assignment.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// Per truck type, switches to conveyors the truck routes whose conveyors
/// cost less extra than a truck's fixed cost, keeping the switches that
/// save trucks. When the saving outweighs the extra cost, lowers
/// TotalHandlingCost by it and returns true; otherwise every switch is
/// undone.
bool SubstituteConveyors(const ProblemState& ps, HandlingResults& out, const TruckFleet& fleet);

/// Where the fleet planning left two truck types, moves the truck routes
/// not on the larger type to it, or, while that costs no less than keeping
/// the smaller type, some of them to their cheapest feasible conveyors
/// instead. Keeps the result as TotalHandlingCost and returns true when
/// the new total is no higher; otherwise undoes it.
bool ConsolidateTruckTypes(const ProblemState& ps, HandlingResults& out);

/// SubstituteConveyors, then ConsolidateTruckTypes; each revision kept is
/// shown with its total and the route list unless silent, and kept in
/// `report` when one is named.
void ReviseFleet(ProblemState& ps, console::Console& con, const TruckFleet& fleet, const std::string& report = {});

}  // namespace korvel
