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

TruckFleet RecommendRoutes(ProblemState& ps) {
  const int routes = RouteTotal(ps.DeptCount);
  TruckFleet fleet;
  real32 conveyors = 0, running = 0;
  for (int r = 1; r <= routes; ++r) {
    const int t = ps.RouteTruckType[r];
    const std::int32_t truck = ps.TruckRouteCost[t][r];
    const std::int32_t conveyor = ps.ConveyorDailyCost[r];
    const int16 requested = ps.RequestedHandling[r];
    ps.RecommendedCost[r] = 0;
    if (truck == 0 && conveyor == 0) {
      ps.Recommendation[r] = kNoHandling;
    } else if (requested == kConveyor || (requested != kTruckRequested && conveyor <= truck)) {
      // A tie goes to the conveyor.
      ps.Recommendation[r] = kConveyor;
      ps.RecommendedCost[r] = conveyor;
      conveyors += static_cast<real32>(conveyor);
    } else {
      // A requested truck is recommended as the largest type.
      ps.Recommendation[r] = static_cast<int16>(requested == kTruckRequested ? kLargestTruck : t);
      ps.RecommendedCost[r] = truck;
      running += static_cast<real32>(truck);
      fleet.Routes[t] += 1;
      fleet.Util[t] += ps.TruckUtil[t][r];
    }
  }
  real32 fixed = 0;
  for (int t = 1; t <= kTruckTypes; ++t)
    if (fleet.Routes[t] > 0) fixed += static_cast<real32>(RoundUp(fleet.Util[t])) * ps.TruckDailyFixed[t];
  ps.TotalHandlingCost = conveyors + running + fixed;
  return fleet;
}

TruckFleet RecommendHandling(ProblemState& ps, Console& con, const std::string& report) {
  if (ps.ShowIterations) ClearScreen(con);
  const TruckFleet fleet = RecommendRoutes(ps);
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

void RecordPassCost(ProblemState& ps) {
  if (!ps.IterationMode) ps.CostHistory = {};
  if (ps.PassNumber == 1) {
    ps.FirstTotal = ps.TotalHandlingCost;
  } else if (ps.PassNumber > 1) {
    ps.CostHistory[1] = ToInt32(ps.FirstTotal);
    ps.CostHistory[ps.PassNumber] = ToInt32(ps.TotalHandlingCost);
  }
}

}  // namespace korvel
