/*
 * Chains the stages of one handling run over a single ProblemState, which carries their results
 * onwards; the fleet returned by the recommendation goes straight to its revision.
 */
#include "korvel/handling/handling_analysis.h"

#include "korvel/handling/conveyor_design.h"
#include "korvel/handling/fleet_planning.h"
#include "korvel/handling/fleet_revision.h"
#include "korvel/handling/handling_iteration.h"
#include "korvel/handling/route_assignment.h"
#include "korvel/handling/truck_analysis.h"

namespace korvel {

void RunHandlingAnalysis(ProblemState& ps, console::Console& con, const std::string& report) {
  ClearHandlingResults(ps);
  DesignConveyors(ps, con);
  AnalyseTrucks(ps, con);
  PlanFleetTypes(ps, ps);
  const TruckFleet fleet = RecommendHandling(ps, con, report);
  ReviseFleet(ps, con, fleet, report);
  // Must follow the revision, which may still lower TotalHandlingCost.
  RecordPassCost(ps, ps);
  HandlingChartIteration(ps, con, report);
}

}  // namespace korvel
