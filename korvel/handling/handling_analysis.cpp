#include "korvel/handling/handling_analysis.h"

#include "korvel/handling/conveyor_design.h"
#include "korvel/handling/fleet_planning.h"
#include "korvel/handling/fleet_revision.h"
#include "korvel/handling/handling_iteration.h"
#include "korvel/handling/route_assignment.h"
#include "korvel/handling/truck_analysis.h"

namespace korvel {

void RunHandlingAnalysis(ProblemState& ps, console::Console& con) {
  ClearHandlingResults(ps);
  DesignConveyors(ps, con);
  AnalyseTrucks(ps, con);
  PlanFleetTypes(ps, ps);
  const TruckFleet fleet = RecommendHandling(ps, con);
  ReviseFleet(ps, con, fleet);
  RecordPassCost(ps, ps);
  HandlingChartIteration(ps, con);
}

}  // namespace korvel
