#include "korvel/handling/fleet_planning.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "host/numbers.h"
#include "korvel/handling/exchange_sort.h"
#include "korvel/handling/round_up.h"
#include "korvel/handling/routes.h"

namespace korvel {

namespace {

constexpr int kSmallerTypes = kLargestTruck - 1;  // types 1..3, which a route may move down to
constexpr std::int32_t kUnusable = 9999;          // sort key of a route that frees nothing
constexpr real32 kNoShare = 25;                   // TruckUtil given to a type that carries nothing on a route

// What the search for one smaller type works from: the type-4 share of the
// routes that are not conveyor-requested (A4), and per smaller type the
// extra running cost of each route and the routes in ascending order of
// that cost per unit of type-4 share.
struct FleetSearch {
  real32 a4 = 0;
  Table2<std::int32_t, kSmallerTypes, kMaxPairs> extra{};
  Table<std::vector<int>, kSmallerTypes> order;
};

// Whether route s takes part in the search for type t: never on a requested
// conveyor, and in the search that runs again not on a requested truck or
// with an item too heavy for type t.
bool Walkable(const ProblemState& ps, int s, int t, bool again) {
  if (ps.RequestedHandling[s] == kConveyor) return false;
  return !again || (ps.RequestedHandling[s] != kTruckRequested && ps.RouteTruckShortfall[s] < t);
}

// One search over the smaller types: for each type, every whole number of
// type-4 trucks its sets may free. Returns whether any set that was best
// when found held a route that the search run again must leave out.
bool SearchSmallerTypes(const ProblemState& ps, HandlingResults& out, const FleetSearch& fs, bool again) {
  const int routes = RouteTotal(ps.DeptCount);
  for (int r = 1; r <= routes; ++r) out.RouteTruckType[r] = kLargestTruck;
  real32 best = 0;
  bool leave_out = false;
  const real32 whole = std::floor(fs.a4);
  for (int t = kSmallerTypes; t >= 1; --t) {
    bool give_up = false;
    for (int k = 0; k <= static_cast<int>(whole) && !give_up; ++k) {
      // Moving at least `cap` of type-4 share frees k + 1 type-4 trucks.
      const real32 cap = (fs.a4 - whole) + static_cast<real32>(k);
      double moved = 0;
      real32 needed = 0, extra = 0;
      std::vector<int> set;
      for (int s : fs.order[t]) {
        if (!Walkable(ps, s, t, again)) continue;
        moved += out.TruckUtil[kLargestTruck][s];
        needed += out.TruckUtil[t][s];
        extra += static_cast<real32>(fs.extra[t][s]);
        if (cap > moved) {
          set.push_back(s);
          give_up = set.size() == static_cast<std::size_t>(routes);
          if (give_up) break;
          continue;
        }
        give_up = set.size() == static_cast<std::size_t>(routes - 1);  // it would take every route
        if (give_up) break;
        set.push_back(s);
        const real32 net =
            static_cast<real32>(host::RoundHalfEven(FixedCostSaving(ps, t, fs.a4, moved, needed) - extra));
        if (net > best) {
          best = net;
          for (int r = 1; r <= routes; ++r) out.RouteTruckType[r] = kLargestTruck;
          for (int r : set) {
            out.RouteTruckType[r] = static_cast<int16>(t);
            leave_out = leave_out || ps.RequestedHandling[r] == kTruckRequested || ps.RouteTruckShortfall[r] >= t;
          }
        }
        break;
      }
    }
  }
  return leave_out;
}

}  // namespace

// Each expression is formed in the precision of its widest operand, as the
// fields hold them: the share left is double, the rest single.
double FixedCostSaving(const ProblemState& ps, int t, real32 a4, double moved, real32 needed) {
  const std::int32_t n4 = RoundUp(a4);
  const double rem = a4 - moved;  // type-4 share left
  const real32 f = needed - std::floor(needed);
  const real32 df4 = ps.TruckDailyFixed[kLargestTruck], dft = ps.TruckDailyFixed[t];
  if (rem < 0.01f && f < 0.01f) return host::RoundHalfEven((n4 - rem) * df4 - dft * needed);
  if (rem == 0 && f > 0) return host::RoundHalfEven((n4 - rem) * df4 - RoundUp(needed) * dft);
  if (rem > 0 && f == 0) return host::RoundHalfEven((n4 - RoundUp(rem)) * df4 - dft * needed);
  return host::RoundHalfEven((n4 - RoundUp(rem)) * df4 - RoundUp(needed) * dft);
}

void PlanFleetTypes(const ProblemState& ps, HandlingResults& out) {
  const int routes = RouteTotal(ps.DeptCount);
  FleetSearch fs;
  for (int r = 1; r <= routes; ++r)
    if (ps.RequestedHandling[r] != kConveyor) fs.a4 += out.TruckUtil[kLargestTruck][r];

  Table2<bool, kSmallerTypes, kMaxPairs> carries_nothing{};
  for (int t = kSmallerTypes; t >= 1; --t)
    for (int r = 1; r <= routes; ++r)
      if (out.TruckUtil[t][r] == 0) {
        carries_nothing[t][r] = true;
        out.TruckUtil[t][r] = kNoShare;
      }
  for (int t = kTruckTypes; t >= 1; --t)
    for (int r = 1; r <= routes; ++r)
      out.TruckRouteCost[t][r] = host::ToInt32(static_cast<real32>(ps.TruckDailyOperating[t]) * out.TruckUtil[t][r]);

  for (int t = kSmallerTypes; t >= 1; --t) {
    Table<std::int32_t, kMaxPairs> key{};
    for (int r = 1; r <= routes; ++r) {
      fs.extra[t][r] = out.TruckRouteCost[t][r] - out.TruckRouteCost[kLargestTruck][r];
      if (out.TruckUtil[kLargestTruck][r] == 0 || carries_nothing[t][r]) {
        key[r] = kUnusable;
      } else {
        const double per_share = static_cast<double>(fs.extra[t][r]) / out.TruckUtil[kLargestTruck][r];
        key[r] = per_share > 32000 ? kUnusable : host::ToInt32(per_share);
      }
    }
    fs.order[t].resize(routes);
    std::iota(fs.order[t].begin(), fs.order[t].end(), 1);
    ExchangeSort(fs.order[t], [&](int a, int b) { return key[a] > key[b]; });
  }

  if (SearchSmallerTypes(ps, out, fs, false)) SearchSmallerTypes(ps, out, fs, true);
}

}  // namespace korvel
