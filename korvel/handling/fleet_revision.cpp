#include "korvel/handling/fleet_revision.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "console/colours.h"
#include "korvel/handling/conveyor_design.h"
#include "korvel/handling/exchange_sort.h"
#include "korvel/handling/handling_report.h"
#include "korvel/handling/round_up.h"
#include "korvel/handling/route_list.h"
#include "korvel/handling/routes.h"

namespace korvel {

using namespace console;

namespace {

// The recommendation of every route, to be put back when a revision is undone.
struct Assignment {
  Table<int16, kMaxPairs> Recommendation;
  Table<std::int32_t, kMaxPairs> RecommendedCost;
};

Assignment Recorded(const ProblemState& ps) { return {ps.Recommendation, ps.RecommendedCost}; }

void Restore(ProblemState& ps, const Assignment& a) {
  ps.Recommendation = a.Recommendation;
  ps.RecommendedCost = a.RecommendedCost;
}

void ToConveyor(ProblemState& ps, int r) {
  ps.Recommendation[r] = kConveyor;
  ps.RecommendedCost[r] = ps.ConveyorDailyCost[r];
}

void ToTruck(ProblemState& ps, int r, int t) {
  ps.Recommendation[r] = static_cast<int16>(t);
  ps.RecommendedCost[r] = ps.TruckRouteCost[t][r];
}

// A truck route whose conveyor costs more, by less than a truck's fixed cost.
struct Candidate {
  int route;
  real32 diff;  // conveyor cost less truck running cost
};

// The candidates of each type in ascending order of their difference. A
// type whose single truck the candidates cannot all give up has none.
Table<std::vector<Candidate>, kTruckTypes> Candidates(const ProblemState& ps, const TruckFleet& fleet) {
  Table<std::vector<Candidate>, kTruckTypes> of;
  for (int r = 1; r <= RouteTotal(ps.DeptCount); ++r) {
    const int t = ps.Recommendation[r];
    if (!IsTruckType(t) || ps.RequestedHandling[r] == kTruckRequested) continue;
    const auto diff = static_cast<real32>(ps.ConveyorDailyCost[r] - ps.TruckRouteCost[t][r]);
    if (diff < ps.TruckDailyFixed[t]) of[t].push_back({r, diff});
  }
  for (int t = 1; t <= kTruckTypes; ++t) {
    if (fleet.Util[t] <= 1 && static_cast<int>(of[t].size()) < fleet.Routes[t]) of[t].clear();
    ExchangeSort(of[t], [](const Candidate& a, const Candidate& b) { return a.diff > b.diff; });
  }
  return of;
}

// The sum over the routes recommended type t of their type-t shares.
real32 BookedUtil(const ProblemState& ps, int t) {
  real32 util = 0;
  for (int r = 1; r <= RouteTotal(ps.DeptCount); ++r)
    if (ps.Recommendation[r] == t) util += ps.TruckUtil[t][r];
  return util;
}

// The listed route with the lowest feasible conveyor cost not yet taken,
// the first in the list on a tie.
std::optional<std::size_t> CheapestConveyor(const ProblemState& ps, const std::vector<int>& listed,
                                            const std::vector<bool>& taken) {
  std::optional<std::size_t> cheapest;
  for (std::size_t n = 0; n < listed.size(); ++n) {
    const std::int32_t cost = ps.ConveyorDailyCost[listed[n]];
    if (taken[n] || cost == kNoConveyor) continue;
    if (!cheapest || cost < ps.ConveyorDailyCost[listed[*cheapest]]) cheapest = n;
  }
  return cheapest;
}

// Through one type's sorted candidates: each is switched to its conveyor;
// switches that save no truck wait on the pending list and go back to
// trucks unless a later saving carries them. Returns the extra conveyor
// cost the type keeps; adds the trucks it saves to `saved_trucks`.
real32 SubstituteType(ProblemState& ps, const TruckFleet& fleet, int t, const std::vector<Candidate>& sorted,
                      bool& pending_mark, std::int32_t& saved_trucks) {
  const real32 df = ps.TruckDailyFixed[t];
  real32 kept = 0, switched = 0, pending = 0;
  std::vector<std::size_t> pending_list;
  const auto undo_pending = [&] {
    for (std::size_t k : pending_list) ToTruck(ps, sorted[k].route, t);
  };
  real32 ua = fleet.Util[t];
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    const auto [r, d] = sorted[k];
    const bool last = k + 1 == sorted.size();
    ToConveyor(ps, r);
    const real32 ub = std::max(ua - ps.TruckUtil[t][r], 0.0f);
    const real32 spread = ua - std::floor(ub);
    std::int32_t saved = 0;
    if (spread > 1) {
      saved = RoundUp(ua) - RoundUp(ub);
      pending = 0;
      pending_list.clear();
    } else if (spread > 0 && last) {
      saved = RoundUp(ua) - RoundUp(ub);
    }
    saved_trucks += saved;
    switched += d;
    if (saved == 0) {
      pending += d;
      pending_list.push_back(k);
      pending_mark = true;
    }
    real32 x = df - pending;
    if (x < 0 && saved > 0) saved_trucks -= saved;
    if (fleet.Util[t] < 1 && spread > 0 && last) {
      // The type's only truck goes when all its routes are switched.
      x = df - switched;
      pending += d;
      pending_list.push_back(k);
      if (x < 0 && saved > 0) saved_trucks -= saved;
    }
    if (pending_mark && x > 0 && last) {
      kept = switched - pending;
      undo_pending();
    } else if (pending_mark && x > 0) {
      pending_mark = false;
      kept = switched;
    } else if (saved == 1 && x > 0 && last) {
      kept += d;
      switched = 0;
    } else if (x < 0) {
      kept = switched - pending;
      undo_pending();
    } else if (saved == 0) {
      kept = 0;
      undo_pending();
    } else {
      kept += d;
    }
    ua -= ps.TruckUtil[t][r];
  }
  return kept;
}

void ShowRevisedTotal(ProblemState& ps, Console& con, Colour heading_colour, const std::string& report) {
  PrintTotal(con, "Revised TOTAL MH COST = $", ps.TotalHandlingCost);
  Ask(con, "");
  SetForeground(con, heading_colour);
  PrintLine(con, "With the following MH system assignment:");
  SetForeground(con, White);
  PrintLine(con);
  PrintRouteList(ps, con);
  KeepHandlingSummary(ps, con, report);
}

}  // namespace

bool SubstituteConveyors(ProblemState& ps, const TruckFleet& fleet) {
  const Assignment before = Recorded(ps);
  const auto candidates = Candidates(ps, fleet);
  bool pending_mark = false;
  real32 change = 0;
  for (int t = 1; t <= kTruckTypes; ++t) {
    if (candidates[t].empty()) continue;
    std::int32_t saved_trucks = 0;
    const real32 kept = SubstituteType(ps, fleet, t, candidates[t], pending_mark, saved_trucks);
    if (saved_trucks > 0) change += kept - static_cast<real32>(saved_trucks) * ps.TruckDailyFixed[t];
  }
  if (change < 0) {
    ps.TotalHandlingCost += change;
    return true;
  }
  Restore(ps, before);
  return false;
}

bool ConsolidateTruckTypes(ProblemState& ps) {
  const int routes = RouteTotal(ps.DeptCount);
  int big = 0, small = 0;
  bool differ = false;
  for (int r = 1; r < routes; ++r) {
    const int here = ps.RouteTruckType[r], next = ps.RouteTruckType[r + 1];
    if (here == next) continue;
    differ = true;
    (next < here ? big : small) = here;
  }
  if (!differ) return false;
  if (big == 0 || small == 0) {
    const auto [lo, hi] = std::minmax_element(ps.RouteTruckType.begin() + 1, ps.RouteTruckType.begin() + routes + 1);
    big = *hi;
    small = *lo;
  }

  const real32 in_use = BookedUtil(ps, big);
  const real32 part = in_use - std::floor(in_use);
  const real32 spare = part == 0 ? 0 : 1 - part;  // share the big type's last truck has free
  real32 u_big = 0, u_small = 0, o_big = 0, o_small = 0;
  std::vector<int> listed;
  for (int r = 1; r <= routes; ++r) {
    const int t = ps.Recommendation[r];
    if (!IsTruckType(t) || t == big) continue;
    u_big += ps.TruckUtil[big][r];
    u_small += ps.TruckUtil[small][r];
    o_big += static_cast<real32>(ps.TruckRouteCost[big][r]);
    o_small += static_cast<real32>(ps.TruckRouteCost[small][r]);
    listed.push_back(r);
  }
  const real32 over = u_big - spare;
  real32 cost_big = over > 0 ? o_big + static_cast<real32>(RoundUp(over)) * ps.TruckDailyFixed[big] : o_big;
  const real32 cost_small = o_small + static_cast<real32>(RoundUp(u_small)) * ps.TruckDailyFixed[small];

  const Assignment before = Recorded(ps);
  std::vector<bool> taken(listed.size());
  if (!(cost_big <= cost_small && cost_big > 0)) {
    // Conveyors for the cheapest of them, one at a time, until the big
    // type's trucks cost less than keeping the small type.
    while (cost_big >= cost_small) {
      const auto n = CheapestConveyor(ps, listed, taken);
      if (!n) return false;
      taken[*n] = true;
      u_big -= ps.TruckUtil[big][listed[*n]];
      o_big -= static_cast<real32>(ps.TruckRouteCost[big][listed[*n]]);
      cost_big = o_big + static_cast<real32>(RoundUp(u_big)) * ps.TruckDailyFixed[big];
    }
  }
  for (std::size_t n = 0; n < listed.size(); ++n) {
    if (taken[n])
      ToConveyor(ps, listed[n]);
    else
      ToTruck(ps, listed[n], big);
  }
  real32 total = static_cast<real32>(RoundUp(BookedUtil(ps, big))) * ps.TruckDailyFixed[big];
  for (int r = 1; r <= routes; ++r) total += static_cast<real32>(ps.RecommendedCost[r]);
  if (total <= ps.TotalHandlingCost) {
    ps.TotalHandlingCost = total;
    return true;
  }
  Restore(ps, before);
  return false;
}

void ReviseFleet(ProblemState& ps, Console& con, const TruckFleet& fleet, const std::string& report) {
  const bool shown = !IsSilent(ps);
  if (SubstituteConveyors(ps, fleet) && shown) ShowRevisedTotal(ps, con, White, report);
  if (ConsolidateTruckTypes(ps) && shown) {
    ShowRevisedTotal(ps, con, LightRed, report);
    Ask(con, "");
  }
}

}  // namespace korvel
