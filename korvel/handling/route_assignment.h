#pragma once
// The handling of every route: the requested one, or else the cheaper of
// conveyor and truck; the daily cost of the whole, its revision, and the
// total kept for the handling-cost iteration.

#include <string_view>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The truck routes the recommendation books on each type, and their
/// summed share of one truck's day, U(t).
struct TruckFleet {
  Table<int, 4> Routes{};
  Table<real32, 4> Util{};
};

/// Recommendation and RecommendedCost of every route, and
/// TotalHandlingCost: the conveyors, the trucks' running costs and the
/// fixed cost of the trucks each type needs. Returns the booked fleet.
TruckFleet RecommendRoutes(ProblemState& ps);

/// One line per route: its conveyor or truck type with the recommended
/// cost, or that no handling takes place.
void PrintRouteList(const ProblemState& ps, console::Console& con);

/// "TOTAL MH COST = $" or another `label`, and the total in six places.
void PrintTotal(console::Console& con, std::string_view label, real32 total);

/// RecommendRoutes, shown unless silent with its total, then the fleet
/// revision; records the total in CostHistory (the first pass's total is
/// kept as FirstTotal) and ends with the handling-cost chart and the
/// iteration (HandlingChartIteration).
void RecommendHandling(ProblemState& ps, console::Console& con);

}  // namespace korvel
