#pragma once
// The truck fleet: every route starts on the largest truck type (4); one
// smaller type and one set of routes moved to it win when the type-4 trucks
// they free save more fixed cost than the smaller trucks and their extra
// running cost take.

#include "korvel/state/problem_state.h"

namespace korvel {

/// The fixed cost, to the nearest dollar, that moving type-4 share `moved`
/// of the share a4 (needing RoundUp(a4) trucks) on to type t saves, the
/// moved routes needing type-t share `needed`.
double FixedCostSaving(const ProblemState& ps, int t, real32 a4, double moved, real32 needed);

/// Writes TruckRouteCost of every type and route, replaces a TruckUtil of
/// 0 of types 1..3 by 25, and gives every route its RouteTruckType: 4, or
/// the smaller type of the set with the best positive net saving. A set
/// holding a truck-requested route or one too heavy for its type makes
/// the search run again without such routes.
void PlanFleetTypes(const ProblemState& ps, HandlingResults& out);

}  // namespace korvel
