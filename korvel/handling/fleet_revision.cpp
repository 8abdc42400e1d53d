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

Assignment Recorded(const HandlingResults& h) { return {h.Recommendation, h.RecommendedCost}; }

void Restore(HandlingResults& out, const Assignment& a) {
  out.Recommendation = a.Recommendation;
  out.RecommendedCost = a.RecommendedCost;
}

void ToConveyor(const ProblemState& ps, HandlingResults& out, int r) {
  out.Recommendation[r] = kConveyor;
  out.RecommendedCost[r] = ps.ConveyorDailyCost[r];
}

void ToTruck(HandlingResults& out, int r, int t) {
  out.Recommendation[r] = static_cast<int16>(t);
  out.RecommendedCost[r] = out.TruckRouteCost[t][r];
}

// A truck route whose conveyor costs more, by less than a truck's fixed cost.
struct Candidate {
  int route;
  real32 diff;  // conveyor cost less truck running cost
};

// The candidates of each type in ascending order of their difference. A
// type whose single truck the candidates cannot all give up has none.
Table<std::vector<Candidate>, kTruckTypes> Candidates(const ProblemState& ps, const HandlingResults& h,
                                                      const TruckFleet& fleet) {
  Table<std::vector<Candidate>, kTruckTypes> of;
  for (int r = 1; r <= RouteTotal(ps.DeptCount); ++r) {
    const int t = h.Recommendation[r];
    if (!IsTruckType(t) || ps.RequestedHandling[r] == kTruckRequested) continue;
    const auto diff = static_cast<real32>(ps.ConveyorDailyCost[r] - h.TruckRouteCost[t][r]);
    if (diff < ps.TruckDailyFixed[t]) of[t].push_back({r, diff});
  }
  for (int t = 1; t <= kTruckTypes; ++t) {
    if (fleet.Util[t] <= 1 && static_cast<int>(of[t].size()) < fleet.Routes[t]) of[t].clear();
    ExchangeSort(of[t], [](const Candidate& a, const Candidate& b) { return a.diff > b.diff; });
  }
  return of;
}

// One type's substitution as it goes through the sorted candidates.
struct Substitution {
  real32 kept = 0;                        // extra conveyor cost the type keeps
  real32 switched = 0;                    // extra cost of the switches made
  real32 pending = 0;                     // extra cost of the switches still waiting for a saved truck
  std::vector<std::size_t> pending_list;  // their sorted positions
};

// The trucks one more switch saves, the type's share going from ua to ub;
// `spread` is ua less the whole trucks of ub.
std::int32_t TrucksFreed(Substitution& s, real32 ua, real32 ub, real32 spread, bool last) {
  if (spread > 1) {
    // A whole truck goes: it pays for the switches that were waiting.
    s.pending = 0;
    s.pending_list.clear();
    return RoundUp(ua) - RoundUp(ub);
  }
  // Within one truck's share only the last switch can let the truck go.
  if (spread > 0 && last) return RoundUp(ua) - RoundUp(ub);
  return 0;
}

// What is left of a truck's fixed cost `df` once `cost` is paid; a saving
// that does not cover it is withdrawn from `saved_trucks`.
real32 Margin(real32 df, real32 cost, std::int32_t saved, std::int32_t& saved_trucks) {
  const real32 x = df - cost;
  if (x < 0 && saved > 0) saved_trucks -= saved;
  return x;
}

// Settles the kept cost after the switch at a sorted position; true when
// the waiting switches go back to trucks.
bool Settle(Substitution& s, bool& pending_mark, real32 x, std::int32_t saved, real32 d, bool last) {
  if (pending_mark && x > 0 && last) {
    // No later switch can free a truck for the waiting ones.
    s.kept = s.switched - s.pending;
    return true;
  }
  if (pending_mark && x > 0) {
    // The waiting switches cost less than a truck: keep them for now.
    pending_mark = false;
    s.kept = s.switched;
    return false;
  }
  if (saved == 1 && x > 0 && last) {
    // The last switch frees a truck worth more than it costs.
    s.kept += d;
    s.switched = 0;
    return false;
  }
  if (x < 0) {
    // The waiting switches cost more than the truck they would free.
    s.kept = s.switched - s.pending;
    return true;
  }
  if (saved == 0) {
    // The waiting switches cost just what a truck saves: nothing gained.
    s.kept = 0;
    return true;
  }
  // The switch frees trucks: keep it.
  s.kept += d;
  return false;
}

// Through one type's sorted candidates: each is switched to its conveyor;
// switches that save no truck wait on the pending list and go back to
// trucks unless a later saving carries them. Returns the extra conveyor
// cost the type keeps; adds the trucks it saves to `saved_trucks`.
real32 SubstituteType(const ProblemState& ps, HandlingResults& out, const TruckFleet& fleet, int t,
                      const std::vector<Candidate>& sorted, bool& pending_mark, std::int32_t& saved_trucks) {
  const real32 df = ps.TruckDailyFixed[t];
  Substitution s;
  real32 ua = fleet.Util[t];
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    const auto [r, d] = sorted[k];
    const bool last = k + 1 == sorted.size();
    ToConveyor(ps, out, r);
    const real32 ub = std::max(ua - out.TruckUtil[t][r], 0.0f);
    const real32 spread = ua - std::floor(ub);
    const std::int32_t saved = TrucksFreed(s, ua, ub, spread, last);
    saved_trucks += saved;
    s.switched += d;
    if (saved == 0) {
      // A switch that frees no truck waits for one that does.
      s.pending += d;
      s.pending_list.push_back(k);
      pending_mark = true;
    }
    real32 x = Margin(df, s.pending, saved, saved_trucks);
    if (fleet.Util[t] < 1 && spread > 0 && last) {
      // The type's only truck goes when all its routes are switched, so
      // every switch made is weighed against it.
      s.pending += d;
      s.pending_list.push_back(k);
      x = Margin(df, s.switched, saved, saved_trucks);
    }
    if (Settle(s, pending_mark, x, saved, d, last))
      for (std::size_t p : s.pending_list) ToTruck(out, sorted[p].route, t);
    ua -= out.TruckUtil[t][r];
  }
  return s.kept;
}

// The sum over the routes recommended type t of their type-t shares.
real32 BookedUtil(const HandlingResults& h, int routes, int t) {
  real32 util = 0;
  for (int r = 1; r <= routes; ++r)
    if (h.Recommendation[r] == t) util += h.TruckUtil[t][r];
  return util;
}

// The larger and the smaller of two truck types the fleet planning left,
// as the last fall and the last rise of the type along the route order
// show them; nullopt when every route has the same type.
std::optional<std::pair<int, int>> TypesToMerge(const HandlingResults& h, int routes) {
  int big = 0, small = 0;
  bool differ = false;
  for (int r = 1; r < routes; ++r) {
    const int here = h.RouteTruckType[r], next = h.RouteTruckType[r + 1];
    if (here == next) continue;
    differ = true;
    (next < here ? big : small) = here;
  }
  if (!differ) return std::nullopt;
  if (big == 0 || small == 0) {
    // The types only rise or only fall: take the largest and the smallest.
    const auto [lo, hi] = std::minmax_element(h.RouteTruckType.begin() + 1, h.RouteTruckType.begin() + routes + 1);
    big = *hi;
    small = *lo;
  }
  return std::pair{big, small};
}

// The truck routes not on the big type, with their shares and running
// costs summed as the big type and as the small type would carry them.
struct Merge {
  int big = 0, small = 0;
  real32 u_big = 0, u_small = 0, o_big = 0, o_small = 0;
  std::vector<int> listed;
};

Merge ListRoutesToMerge(const HandlingResults& h, int routes, int big, int small) {
  Merge m;
  m.big = big;
  m.small = small;
  for (int r = 1; r <= routes; ++r) {
    const int t = h.Recommendation[r];
    if (!IsTruckType(t) || t == big) continue;
    m.u_big += h.TruckUtil[big][r];
    m.u_small += h.TruckUtil[small][r];
    m.o_big += static_cast<real32>(h.TruckRouteCost[big][r]);
    m.o_small += static_cast<real32>(h.TruckRouteCost[small][r]);
    m.listed.push_back(r);
  }
  return m;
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

// Which listed routes go to conveyors rather than to the big type: none
// when the big type carries them all for no more than the small type
// costs; otherwise the cheapest conveyors one at a time until the big
// type's trucks cost less than keeping the small type. nullopt when the
// conveyors run out first.
std::optional<std::vector<bool>> ConveyorsTaken(const ProblemState& ps, const HandlingResults& h, int routes, Merge m) {
  const real32 df_big = ps.TruckDailyFixed[m.big];
  const real32 spare = [&] {
    // The share the big type's last truck has free.
    const real32 in_use = BookedUtil(h, routes, m.big);
    const real32 part = in_use - std::floor(in_use);
    return part == 0 ? 0 : 1 - part;
  }();
  const real32 over = m.u_big - spare;
  real32 cost_big = over > 0 ? m.o_big + static_cast<real32>(RoundUp(over)) * df_big : m.o_big;
  const real32 cost_small = m.o_small + static_cast<real32>(RoundUp(m.u_small)) * ps.TruckDailyFixed[m.small];
  std::vector<bool> taken(m.listed.size());
  if (cost_big <= cost_small && cost_big > 0) return taken;
  while (cost_big >= cost_small) {
    const auto n = CheapestConveyor(ps, m.listed, taken);
    if (!n) return std::nullopt;
    taken[*n] = true;
    m.u_big -= h.TruckUtil[m.big][m.listed[*n]];
    m.o_big -= static_cast<real32>(h.TruckRouteCost[m.big][m.listed[*n]]);
    cost_big = m.o_big + static_cast<real32>(RoundUp(m.u_big)) * df_big;
  }
  return taken;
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

bool SubstituteConveyors(const ProblemState& ps, HandlingResults& out, const TruckFleet& fleet) {
  const Assignment before = Recorded(out);
  const auto candidates = Candidates(ps, out, fleet);
  bool pending_mark = false;
  real32 change = 0;
  for (int t = 1; t <= kTruckTypes; ++t) {
    if (candidates[t].empty()) continue;
    std::int32_t saved_trucks = 0;
    const real32 kept = SubstituteType(ps, out, fleet, t, candidates[t], pending_mark, saved_trucks);
    if (saved_trucks > 0) change += kept - static_cast<real32>(saved_trucks) * ps.TruckDailyFixed[t];
  }
  if (change < 0) {
    out.TotalHandlingCost += change;
    return true;
  }
  Restore(out, before);
  return false;
}

bool ConsolidateTruckTypes(const ProblemState& ps, HandlingResults& out) {
  const int routes = RouteTotal(ps.DeptCount);
  const auto types = TypesToMerge(out, routes);
  if (!types) return false;
  const auto [big, small] = *types;
  const Merge merge = ListRoutesToMerge(out, routes, big, small);
  const auto taken = ConveyorsTaken(ps, out, routes, merge);
  if (!taken) return false;

  const Assignment before = Recorded(out);
  for (std::size_t n = 0; n < merge.listed.size(); ++n) {
    if ((*taken)[n])
      ToConveyor(ps, out, merge.listed[n]);
    else
      ToTruck(out, merge.listed[n], big);
  }
  real32 total = static_cast<real32>(RoundUp(BookedUtil(out, routes, big))) * ps.TruckDailyFixed[big];
  for (int r = 1; r <= routes; ++r) total += static_cast<real32>(out.RecommendedCost[r]);
  if (total <= out.TotalHandlingCost) {
    out.TotalHandlingCost = total;
    return true;
  }
  Restore(out, before);
  return false;
}

void ReviseFleet(ProblemState& ps, Console& con, const TruckFleet& fleet, const std::string& report) {
  const bool shown = !IsSilent(ps);
  if (SubstituteConveyors(ps, ps, fleet) && shown) ShowRevisedTotal(ps, con, White, report);
  if (ConsolidateTruckTypes(ps, ps) && shown) {
    ShowRevisedTotal(ps, con, LightRed, report);
    Ask(con, "");
  }
}

}  // namespace korvel
