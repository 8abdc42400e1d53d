#pragma once
// Test fixture: plants whose truck analysis is given route by route, for
// the fleet planning, the recommendation and its revision.

#include <array>
#include <initializer_list>

#include "korvel/state/problem_state.h"

namespace korvel {

/// A route's share of one truck's day on truck types 1 to 4.
struct Shares {
  real32 t1, t2, t3, t4;
};

/// A plant of n departments whose routes 1, 2, ... carry `shares` (the
/// routes after them nothing), every truck type running at $100 a day, the
/// types' fixed costs a day `fixed`, and no conveyor costed.
inline ProblemState FleetPlant(int n, std::initializer_list<Shares> shares, std::array<real32, kTruckTypes> fixed) {
  ProblemState ps;
  ps.DeptCount = static_cast<int16>(n);
  int r = 0;
  for (const Shares& s : shares) {
    ++r;
    ps.TruckUtil[1][r] = s.t1;
    ps.TruckUtil[2][r] = s.t2;
    ps.TruckUtil[3][r] = s.t3;
    ps.TruckUtil[4][r] = s.t4;
  }
  for (int t = 1; t <= kTruckTypes; ++t) {
    ps.TruckDailyOperating[t] = 100;
    ps.TruckDailyFixed[t] = fixed[t - 1];
  }
  return ps;
}

/// Route types as RouteTruckType holds them for routes 1..n.
inline std::vector<int> RouteTypes(const ProblemState& ps, int n) {
  return std::vector<int>(ps.RouteTruckType.begin() + 1, ps.RouteTruckType.begin() + n + 1);
}

}  // namespace korvel
