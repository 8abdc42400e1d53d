#pragma once
// The handling of every route: the requested one, or else the cheaper of
// conveyor and truck; the daily cost of the whole, and the total kept for
// the handling-cost iteration.

#include <string>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The truck routes the recommendation books on each type, and their
/// summed share of one truck's day, U(t).
struct TruckFleet {
  Table<int, kTruckTypes> Routes{};
  Table<real32, kTruckTypes> Util{};
};

/// Recommendation and RecommendedCost of every route, and
/// TotalHandlingCost: the conveyors, the trucks' running costs and the
/// fixed cost of the trucks each type needs. Returns the booked fleet.
TruckFleet RecommendRoutes(const ProblemState& ps, HandlingResults& out);

/// RecommendRoutes, shown with the route list and the total unless
/// silent, and then kept in `report` when one is named. Returns the booked
/// fleet.
TruckFleet RecommendHandling(ProblemState& ps, console::Console& con, const std::string& report = {});

/// Records the run's total for the iteration: the first pass's as
/// FirstTotal, a later pass's in CostHistory beside the first. A run with
/// the user starts the history empty.
void RecordPassCost(IterationMarks& marks, HandlingResults& out);

}  // namespace korvel
