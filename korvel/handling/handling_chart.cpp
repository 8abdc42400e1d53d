/*
 * Turns the routes' daily costs into closeness letters and draws them as a chart. The steps share
 * the results in HandlingResults: ShareFixedCosts raises RecommendedCost, AssignHandlingCodes
 * bands those costs by HandlingPct, and ShowHandlingChart draws the codes. Fixed costs and
 * percentages must therefore be in place before the codes are assigned.
 */
#include "korvel/handling/handling_chart.h"

#include <algorithm>
#include <string>

#include "host/numbers.h"
#include "korvel/handling/round_up.h"
#include "korvel/handling/routes.h"
#include "korvel/relchart/closeness_codes.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

constexpr char kCodeLetters[] = "AEIOU";

}  // namespace

// Adds in place, so a second call on the same costs would charge the fixed cost twice.
void ShareFixedCosts(const ProblemState& ps, HandlingResults& out) {
  const int routes = RouteTotal(ps.DeptCount);
  // The whole share of each type is summed first, since every route's part is a fraction of it.
  Table<real32, kTruckTypes> util{};
  for (int r = 1; r <= routes; ++r)
    if (IsTruckType(out.Recommendation[r])) util[out.RouteTruckType[r]] += out.TruckUtil[out.RouteTruckType[r]][r];
  for (int r = 1; r <= routes; ++r) {
    const int t = out.RouteTruckType[r];
    // Skipping a zero sum also keeps the division below defined.
    if (!IsTruckType(out.Recommendation[r]) || util[t] <= 0) continue;
    const auto trucks = static_cast<real32>(RoundUp(util[t]));
    out.RecommendedCost[r] = ToInt32(static_cast<real32>(out.RecommendedCost[r]) +
                                     out.TruckUtil[t][r] / util[t] * trucks * ps.TruckDailyFixed[t]);
  }
}

void AskHandlingPct(ProblemState& ps, Console& con) {
  PrintLine(con);
  PrintLine(con, "Assuming a Normally distributed RELationship code system, ");
  PrintLine(con, "these percentages are used to allocate the codes to the MH costs; ");
  PrintLine(con, "A: 0.15, E: 0.20, I: 0.30, O: 0.20, U: 0.15");
  PrintLine(con);
  AskCodeShares(ps.HandlingPct, con);
}

void AssignHandlingCodes(const ProblemState& ps, IterationMarks& marks, HandlingResults& out) {
  marks.ChartsMade = Wrap16(marks.ChartsMade + 1);
  const std::vector<Route> routes = Routes(ps.DeptCount);
  // A plant without pairs still counts its chart, but has no smallest or largest cost to
  // dereference.
  if (routes.empty()) return;
  const auto [lo, hi] = std::minmax_element(routes.begin(), routes.end(), [&](const Route& a, const Route& b) {
    return out.RecommendedCost[a.r] < out.RecommendedCost[b.r];
  });
  const std::int32_t smallest = out.RecommendedCost[lo->r], largest = out.RecommendedCost[hi->r];
  const auto range = static_cast<real32>(largest - smallest);
  // The run's first chart bands the costs upwards from the smallest and
  // gives the cheapest routes A; every later one bands down from the largest.
  const bool first = marks.ChartsMade == 1;
  std::array<real32, 5> threshold{};
  real32 t = static_cast<real32>(first ? smallest : largest);
  // The percentages accumulate: costs from 0 to 100 with shares .15 and .20 put the first two
  // thresholds near 15 and 35 going up, or 85 and 65 going down.
  for (int k = 0; k < 5; ++k) {
    t = first ? t + out.HandlingPct[k] * range : t - out.HandlingPct[k] * range;
    threshold[k] = t;
  }
  for (const Route& route : routes) {
    const auto cost = static_cast<real32>(out.RecommendedCost[route.r]);
    // A cost equal to a threshold moves on to the next letter. Stopping at 4 gives U to whatever
    // is left, even when the shares add up to less than one.
    int code = 0;
    while (code < 4 && (first ? cost >= threshold[code] : cost <= threshold[code])) ++code;
    out.HandlingRelCode[route.i][route.j] = out.HandlingRelCode[route.j][route.i] = std::string(1, kCodeLetters[code]);
  }
}

void ShowHandlingChart(ProblemState& ps, Console& con) {
  ClearScreen(con);
  for (int d = 1; d <= ps.DeptCount; ++d) ps.HandlingRelCode[d][d] = std::string("S");
  DrawCodeChart(ps.HandlingRelCode, ps.DeptCount, con);
  PrintLine(con);
  PrintLine(con);
  Ask(con, " HIT Enter TO CONTINUE ", {.question_mark = false});
}

}  // namespace korvel
