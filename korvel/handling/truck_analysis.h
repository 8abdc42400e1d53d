#pragma once
// The fork-lift trucks on every route: for each truck type, the pieces of
// each moving item on a pallet load, whether the type can lift the load,
// the trips it makes in a day and the share of its day the route takes.

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The lightest truck type (1..4) that lifts a load of `pounds`.
int CapacityClass(real32 pounds);

/// For truck types 1..4 in turn, writes TruckUtil of every route that is
/// neither conveyor-requested nor without moving items, and
/// RouteTruckShortfall where the type is too small for an item. With the
/// user it first asks the trucks' efficiency, then per type the pallet and
/// the operating figures, offers the details of each load, and ends with
/// the type's costs; an iteration re-run asks and shows none of it.
void AnalyseTrucks(ProblemState& ps, console::Console& con);

}  // namespace korvel
