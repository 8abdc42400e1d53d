/*
 * Settles how goods move on the routes and what that costs per day, from truck and conveyor costs
 * already worked out. The choice and the booked trucks come first, the optional display and report
 * follow, and the total is then ready for the pass history.
 */
#include "korvel/handling/route_assignment.h"

#include "console/colours.h"
#include "host/numbers.h"
#include "korvel/handling/handling_report.h"
#include "korvel/handling/round_up.h"
#include "korvel/handling/route_list.h"
#include "korvel/handling/routes.h"

namespace korvel {

using namespace console;
using namespace host;

// The fields the loop reads are not those it writes, so ps and out may be the same object, as in
// RecommendHandling.
TruckFleet RecommendRoutes(const ProblemState& ps, HandlingResults& out) {
  const int routes = RouteTotal(ps.DeptCount);
  TruckFleet fleet;
  real32 conveyors = 0, running = 0;
  for (int r = 1; r <= routes; ++r) {
    const int t = out.RouteTruckType[r];
    const std::int32_t truck = out.TruckRouteCost[t][r];
    const std::int32_t conveyor = ps.ConveyorDailyCost[r];
    const int16 requested = ps.RequestedHandling[r];
    out.RecommendedCost[r] = 0;
    if (truck == 0 && conveyor == 0) {
      out.Recommendation[r] = kNoHandling;
    } else if (requested == kConveyor || (requested != kTruckRequested && conveyor <= truck)) {
      // A tie goes to the conveyor.
      out.Recommendation[r] = kConveyor;
      out.RecommendedCost[r] = conveyor;
      conveyors += static_cast<real32>(conveyor);
    } else {
      // A requested truck is recommended as the largest type.
      out.Recommendation[r] = static_cast<int16>(requested == kTruckRequested ? kLargestTruck : t);
      out.RecommendedCost[r] = truck;
      running += static_cast<real32>(truck);
      fleet.Routes[t] += 1;
      fleet.Util[t] += out.TruckUtil[t][r];
    }
  }
  // A type's shares are summed before rounding up, as its routes can share a truck: 0.5 and 0.75
  // need two trucks.
  real32 fixed = 0;
  for (int t = 1; t <= kTruckTypes; ++t)
    if (fleet.Routes[t] > 0) fixed += static_cast<real32>(RoundUp(fleet.Util[t])) * ps.TruckDailyFixed[t];
  out.TotalHandlingCost = conveyors + running + fixed;
  return fleet;
}

// Clearing depends on ShowIterations alone, so a run that is not silent can still print over an
// uncleared screen.
TruckFleet RecommendHandling(ProblemState& ps, Console& con, const std::string& report) {
  if (ps.ShowIterations) ClearScreen(con);
  const TruckFleet fleet = RecommendRoutes(ps, ps);
  if (!IsSilent(ps)) {
    SetForeground(con, LightRed);
    PrintLine(con, "The following MH system assignment is recommended:");
    SetForeground(con, White);
    PrintRouteList(ps, con);
    PrintTotal(con, "TOTAL MH COST = $", ps.TotalHandlingCost);
    KeepHandlingSummary(ps, con, report);
    Ask(con, "");
  }
  return fleet;
}

// Call it after RecommendRoutes, whose total it reads. Pass 1 puts nothing in the history; a later
// pass fills slot 1 from FirstTotal.
void RecordPassCost(IterationMarks& marks, HandlingResults& out) {
  if (!marks.IterationMode) out.CostHistory = {};
  if (marks.PassNumber == 1) {
    marks.FirstTotal = out.TotalHandlingCost;
  } else if (marks.PassNumber > 1) {
    out.CostHistory[1] = ToInt32(marks.FirstTotal);
    out.CostHistory[marks.PassNumber] = ToInt32(out.TotalHandlingCost);
  }
}

}  // namespace korvel
