/*
 * Hand-filled route costs go through the recommendation, and the tests compare the choice for a
 * route, the booked fleet, the total, the screen and report, and the pass history. In
 * Recommendation -1 means no handling, 8 a conveyor and 1 to 4 a truck type. A fixture must put a
 * route's truck cost and share in the row of the type set in RouteTruckType, since that is the row
 * looked up.
 */
#include "korvel/handling/route_assignment.h"

#include <gtest/gtest.h>

#include <string>

#include "console/testing/rig.h"
#include "console/testing/screen_rows.h"
#include "korvel/handling/conveyor_design.h"

namespace korvel {
namespace {

using console::At;
using console::Rig;
using console::Text;
using console::TextScreen;

TEST(RecommendRoutes, TheRequestOrTheCheaperHandlingOfEachRoute) {
  struct Case {
    const char* what;
    int16 type;  // RouteTruckType
    std::int32_t truck, conveyor;
    int16 request;
    int16 handling;
    std::int32_t cost;
  };
  // Only a route with both costs at 0 has no handling: truck 2500 against conveyor 0 gives a
  // conveyor at no cost. A request outweighs the price, even for a conveyor that is not feasible,
  // while without a request kNoConveyor loses to a truck at 700.
  const Case cases[] = {
      {"nothing moves", 4, 0, 0, 0, -1, 0},
      {"nothing moves on a requested conveyor", 4, 0, 0, 8, -1, 0},
      {"requested conveyor dearer than the truck", 4, 30, 45, 8, 8, 45},
      {"requested conveyor not feasible", 4, 30, kNoConveyor, 8, 8, kNoConveyor},
      {"requested truck dearer than the conveyor", 4, 30, 20, 4, 4, 30},
      {"a tie goes to the conveyor", 4, 30, 30, 0, 8, 30},
      {"cheaper conveyor", 3, 30, 29, 0, 8, 29},
      {"cheaper truck of the planned type", 3, 30, 31, 0, 3, 30},
      {"no conveyor feasible", 2, 700, kNoConveyor, 0, 2, 700},
      {"a route without items on a smaller type", 3, 2500, 0, 0, 8, 0},
  };
  for (const Case& c : cases) {
    ProblemState ps;
    ps.DeptCount = 2;
    ps.RouteTruckType[1] = c.type;
    ps.TruckRouteCost[c.type][1] = c.truck;
    ps.ConveyorDailyCost[1] = c.conveyor;
    ps.RequestedHandling[1] = c.request;
    // Filled beforehand with 99 so that a result left unwritten shows, above all the cost 0 of a
    // route with no handling.
    ps.Recommendation[1] = 99;
    ps.RecommendedCost[1] = 99;
    RecommendRoutes(ps, ps);
    EXPECT_EQ(ps.Recommendation[1], c.handling) << c.what;
    EXPECT_EQ(ps.RecommendedCost[1], c.cost) << c.what;
  }
}

// Six routes: trucks of type 4 on 1 and 5 (requested), of type 3 on 2,
// conveyors on 3 and 4 (requested, not feasible), nothing on 6.
ProblemState SixRoutes() {
  // Four departments give six routes. Route 3 carries a truck share of 0.75 that must not be
  // booked, as its conveyor at 20 beats the truck at 25.
  ProblemState ps;
  ps.DeptCount = 4;
  ps.RouteTruckType = {0, 4, 3, 3, 4, 4, 4};
  ps.TruckRouteCost[4] = {0, 50, 0, 0, 0, 60, 0};
  ps.TruckRouteCost[3] = {0, 0, 25, 25, 0, 0, 0};
  ps.TruckUtil[4] = {0, 0.5f, 0, 0, 0, 0.75f, 0};
  ps.TruckUtil[3] = {0, 0, 0.25f, 0.75f, 0, 0, 0};
  ps.ConveyorDailyCost = {0, 80, 40, 20, kNoConveyor, 10, 0};
  ps.RequestedHandling = {0, 0, 0, 0, 8, 4, 0};
  ps.TruckDailyFixed = {0, 6, 8, 10, 12.5f};
  return ps;
}

TEST(RecommendRoutes, TheTotalAddsTheFixedCostOfTheTrucksEachTypeNeeds) {
  ProblemState ps = SixRoutes();
  const TruckFleet fleet = RecommendRoutes(ps, ps);
  EXPECT_EQ(ps.Recommendation, (Table<int16, kMaxPairs>{0, 4, 3, 8, 8, 4, -1}));
  EXPECT_EQ(ps.RecommendedCost, (Table<std::int32_t, kMaxPairs>{0, 50, 25, 20, kNoConveyor, 60, 0}));
  EXPECT_EQ(fleet.Routes, (Table<int, kTruckTypes>{0, 0, 0, 1, 2}));
  // Type 3 has only the 0.25 of route 2, and type 4 has 0.5 + 0.75. Quarters are exact in binary,
  // so the sums can be compared for equality.
  EXPECT_EQ(fleet.Util, (Table<real32, kTruckTypes>{0, 0, 0, 0.25f, 1.25f}));
  // Conveyors 32020, trucks running 135, two type-4 trucks 25 and one type-3 truck 10.
  EXPECT_EQ(ps.TotalHandlingCost, 32190);
}

TEST(RecommendHandling, ShowsTheRouteListAndTheTotal) {
  Rig rig("");
  ProblemState ps = SixRoutes();
  MoveCursor(rig.con, 20, 1);
  console::Print(rig.con, "earlier");
  // With no key to answer the closing Ask, Run returns false and the list is still on the screen.
  EXPECT_FALSE(rig.Run([&] { RecommendHandling(ps, rig.con); }));
  const TextScreen& shown = rig.Final();
  const std::string expected =
      "The following MH system assignment is recommended:\n"
      " MH system is TRUCK type  4  on route  1  with daily operating cost of $ 50\n"
      " MH system is TRUCK type  3  on route  2  with daily operating cost of $ 25\n"
      " MH system is CONVEYOR on route  3  with daily total cost of $ 20\n"
      " MH system is CONVEYOR on route  4  with daily total cost of $ 32000\n"
      " MH system is TRUCK type  4  on route  5  with daily operating cost of $ 60\n"
      "No MH is taking place on route  6 therefore the cost will be $0\n"
      "TOTAL MH COST = $ 32190\n"
      "?\n";
  EXPECT_EQ(ScreenText(shown).substr(0, expected.size()), expected);
  EXPECT_EQ(At(shown, 1, 1).fg, 12);
  EXPECT_EQ(At(shown, 2, 2).fg, 7);
  EXPECT_EQ(Text(shown, 20), "");  // cleared first
}

TEST(RecommendHandling, ASilentReRunShowsNothingAndAnEarlierChoiceNotToShowKeepsTheScreen) {
  for (bool iterating : {true, false}) {
    Rig rig("");
    ProblemState ps = SixRoutes();
    // With ShowIterations off, IterationMode decides: on, the run is silent; off, the list still
    // appears but the screen is not cleared first.
    ps.ShowIterations = false;
    ps.IterationMode = iterating;
    MoveCursor(rig.con, 20, 1);
    console::Print(rig.con, "earlier");
    // Back to the top, so that the nine rows of the list do not reach row 20.
    MoveCursor(rig.con, 1, 1);
    // The result is left unchecked because it differs: the silent run returns, the other waits at
    // Ask.
    rig.Run([&] { RecommendHandling(ps, rig.con); });
    EXPECT_EQ(Text(rig.Final(), 20), "earlier") << iterating;
    EXPECT_EQ(RowOf(rig.Final(), "TOTAL MH COST = $ 32190") > 0, !iterating);
  }
}

TEST(RecommendHandling, KeepsTheSummaryItShowsInTheReportNamed) {
  Rig rig("");
  ProblemState ps = SixRoutes();
  // The keys run out at the closing Ask, yet the report must be complete by then.
  EXPECT_FALSE(rig.Run([&] { RecommendHandling(ps, rig.con, "summary.csv"); }));
  // As the route list above: the route, its handling, the cost, the total.
  EXPECT_EQ(rig.dir.Read("summary.csv"),
            "route,from,from_name,to,to_name,flow,system,truck_type,daily_cost\r\n"
            "1,1,,2,,0,truck,4,50\r\n"
            "2,1,,3,,0,truck,3,25\r\n"
            "3,1,,4,,0,conveyor,,20\r\n"
            "4,2,,3,,0,conveyor,,32000\r\n"
            "5,2,,4,,0,truck,4,60\r\n"
            "6,3,,4,,0,none,,0\r\n"
            "total,,,,,,,,32190\r\n");
  // A silent re-run shows no summary and keeps none.
  Rig silent("");
  ps.IterationMode = true;
  ps.ShowIterations = false;
  silent.Run([&] { RecommendHandling(ps, silent.con, "summary.csv"); });
  EXPECT_EQ(silent.dir.Read("summary.csv"), "");
}

// One conveyor-requested route and one truck route: 45 + 50 + 12.5.
ProblemState TwoRoutes() {
  // Route 2 takes the truck, 50 against 70, and its half day still needs one whole truck at 12.5;
  // route 3 has no handling. The total is 107.5.
  ProblemState ps;
  ps.DeptCount = 3;
  ps.RouteTruckType = {0, 4, 4, 4};
  ps.ConveyorDailyCost = {0, 45, 70, 0};
  ps.RequestedHandling = {0, 8, 0, 0};
  ps.TruckRouteCost[4] = {0, 0, 50, 0};
  ps.TruckUtil[4] = {0, 0, 0.5f, 0};
  ps.TruckDailyFixed = {0, 6, 8, 10, 12.5f};
  return ps;
}

TEST(RecordPassCost, TheFirstPassKeepsItsTotalAndLaterPassesRecordTheirs) {
  {
    // The run's first pass with the user: the histories start empty.
    ProblemState ps = TwoRoutes();
    ps.PassNumber = 1;
    // A leftover that must be gone once the pass is recorded. Slot 1 stays 0 as well, since only a
    // later pass fills it.
    ps.CostHistory[5] = 9;
    RecommendRoutes(ps, ps);
    RecordPassCost(ps, ps);
    EXPECT_EQ(ps.TotalHandlingCost, 107.5f);
    EXPECT_EQ(ps.FirstTotal, 107.5f);
    EXPECT_EQ(ps.CostHistory, (Table<std::int32_t, 100>{}));
  }
  {
    // A re-run: slot 1 gets the first total and the pass's slot its own,
    // both to the even dollar; the other slots stay.
    ProblemState ps = TwoRoutes();
    ps.IterationMode = true;
    ps.PassNumber = 3;
    // Differs from this pass's own 107.5, so slot 1 can be seen to come from FirstTotal.
    ps.FirstTotal = 45.5f;
    ps.CostHistory[2] = 7;
    RecommendRoutes(ps, ps);
    RecordPassCost(ps, ps);
    EXPECT_EQ(ps.CostHistory[1], 46);
    EXPECT_EQ(ps.CostHistory[2], 7);
    EXPECT_EQ(ps.CostHistory[3], 108);
    EXPECT_EQ(ps.FirstTotal, 45.5f);
  }
}

}  // namespace
}  // namespace korvel
