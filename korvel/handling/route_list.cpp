/*
 * Writes the recommendation held in ProblemState to the console, one line per route, and a
 * labelled total; it reads the state without changing it, so the recommendation must be worked out
 * before the call.
 */
#include "korvel/handling/route_list.h"

#include <string>

#include "host/numbers.h"
#include "korvel/handling/routes.h"
#include "korvel/state/questions.h"

namespace korvel {

using namespace console;
using namespace host;

void PrintRouteList(const ProblemState& ps, Console& con) {
  const int routes = RouteTotal(ps.DeptCount);
  // Routes count from 1: 4 departments give 4 * 3 / 2 = 6, so r runs from 1 to 6.
  for (int r = 1; r <= routes; ++r) {
    const int handling = ps.Recommendation[r];
    const std::string cost = Num(ps.RecommendedCost[r]);
    if (handling == kConveyor)
      PrintLine(con, " MH system is CONVEYOR on route " + Num(r) + " with daily total cost of $" + cost);
    else if (IsTruckType(handling))
      PrintLine(con, " MH system is TRUCK type " + Num(handling) + " on route " + Num(r) +
                         " with daily operating cost of $" + cost);
    else
      PrintLine(con, "No MH is taking place on route " + Num(r) + "therefore the cost will be $0");
  }
}

void PrintTotal(Console& con, std::string_view label, real32 total) {
  PrintLine(con, std::string(label) + FieldFormat(total, "######"));
}

}  // namespace korvel
