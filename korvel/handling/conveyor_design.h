#pragma once
// The conveyor of every route: whether one can carry the route's items in a
// day, belt or chain driven, how wide, what a foot of it costs and what it
// costs a day.

#include <cstdint>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The daily cost that marks a route on which no conveyor is feasible.
inline constexpr std::int32_t kNoConveyor = 32000;

/// A route's conveyor as its items build it up, one after another.
struct ConveyorDesign {
  int Width = -99;                ///< widest item side so far, inches
  std::int32_t FootWeight = -99;  ///< heaviest weight per foot of conveyor so far, pounds
  std::int32_t SpanWeight = 0;    ///< weight of the last item's pieces on the weighed span, pounds
  bool Chain = false;             ///< chain driven; once chain, chain for the rest of the route
  std::int32_t ItemMinutes = 0;   ///< minutes the items so far occupy the conveyor
};

/// Adds an item of length a and width b (inches), weight w (pounds) and
/// daily rate q, carried over a weighed span of `span` feet.
void AddConveyorItem(ConveyorDesign& design, int a, int b, int w, int q, int span);

/// Dollars a foot of a conveyor `width` inches wide, belt or chain driven.
int ConveyorCostPerFoot(int width, bool chain);

/// The plant's conveyor limits (belt width, weight per foot, weight per 100
/// feet) and operating minutes a day; the conveyor cost figures are then
/// still to be asked in this analysis.
void AskConveyorLimits(ProblemState& ps, console::Console& con);

/// Writes ConveyorDailyCost of every route that is neither truck-requested
/// nor without moving items. With the user, routes that break a limit or
/// need more than the day's minutes get kNoConveyor unless a conveyor was
/// requested and the user carries on, and the user may give another cost
/// per foot; an iteration re-run tests nothing and shows nothing.
void DesignConveyors(ProblemState& ps, console::Console& con);

}  // namespace korvel
