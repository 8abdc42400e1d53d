#pragma once
// The handling-cost chart: each route's daily handling cost, with its share
// of its truck fleet's fixed cost, banded into closeness codes A to U.

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// Adds to the RecommendedCost of every truck route its share of the fixed
/// cost of its RouteTruckType's trucks, in proportion to its TruckUtil.
void ShareFixedCosts(const ProblemState& ps, HandlingResults& out);

/// The shares of the cost range for A, E, I, O and U into HandlingPct: the
/// defaults, or five typed ones.
void AskHandlingPct(ProblemState& ps, console::Console& con);

/// Counts the chart in ChartsMade and gives every pair its code in
/// HandlingRelCode (both halves) by the band its RecommendedCost falls in:
/// the run's first chart gives the cheapest routes A, every later chart
/// the dearest.
void AssignHandlingCodes(const ProblemState& ps, IterationMarks& marks, HandlingResults& out);

/// Draws HandlingRelCode, "S" on the diagonal, and waits for Enter.
void ShowHandlingChart(ProblemState& ps, console::Console& con);

}  // namespace korvel
