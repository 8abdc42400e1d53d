/*
 * Checks the cost sharing, the banding, the drawn chart and the percentage prompt on small
 * hand-filled plants. The sharing and banding tests pass one ProblemState in every role, so
 * results land in the state being read. TenRoutes builds the plants for the banding tests and
 * Codes reads their letters back as one string. The console tests run on a Rig with scripted keys
 * and compare the top of the screen.
 */
#include "korvel/handling/handling_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/testing/rig.h"
#include "console/testing/screen_rows.h"
#include "korvel/handling/routes.h"
#include "korvel/relchart/closeness_codes.h"

namespace korvel {
namespace {

using console::At;
using console::Cell;
using console::Rig;
using console::Text;
using console::TextScreen;

TEST(ShareFixedCosts, EachTruckRouteTakesItsShareOfItsFleetsFixedCost) {
  ProblemState ps;
  ps.DeptCount = 4;
  // Route 4 is on a conveyor (8) and route 5 has no handling (-1). Both still carry type 4 in
  // RouteTruckType, yet their costs must stay at 45 and 0.
  ps.Recommendation = {0, 4, 4, 4, 8, -1, 4};
  ps.RouteTruckType = {0, 4, 4, 3, 4, 4, 4};  // route 3 went from type 3 to type 4
  ps.RecommendedCost = {0, 50, 25, 13, 45, 0, 25};
  ps.TruckUtil[4] = {0, 0.5f, 0.25f, 0.125f, 0, 0, 0.25f};
  ps.TruckUtil[3] = {0, 0, 0, 0.5f, 0, 0, 0};
  ps.TruckDailyFixed = {0, 6, 8, 10, 13};
  ShareFixedCosts(ps, ps);
  // Type 4: a share of 1.0, one truck at 13: route 1 takes 6.5 (56.5 to the
  // even 56), routes 2 and 6 3.25. Route 3 counts with type 3: all of its truck.
  EXPECT_EQ(ps.RecommendedCost, (Table<std::int32_t, kMaxPairs>{0, 56, 28, 23, 45, 0, 28}));

  ps.TruckUtil[4][6] = 0.75f;  // 1.5 type-4 trucks: two
  // The costs are set afresh because the call above has already added the first shares to them.
  ps.RecommendedCost = {0, 50, 25, 13, 45, 0, 25};
  ShareFixedCosts(ps, ps);
  EXPECT_EQ(ps.RecommendedCost[1], 50 + 9);   // .5 / 1.5 * 2 * 13 = 8.67
  EXPECT_EQ(ps.RecommendedCost[6], 25 + 13);  // .75 / 1.5 * 2 * 13
}

// Ten routes with the given costs and the default shares.
ProblemState TenRoutes(const std::vector<std::int32_t>& costs) {
  ProblemState ps;
  // Five departments make 5 * 4 / 2 = 10 pairs, one for each cost.
  ps.DeptCount = 5;
  ps.HandlingPct = kDefaultCodePercent;
  for (std::size_t r = 1; r <= costs.size(); ++r) ps.RecommendedCost[r] = costs[r - 1];
  return ps;
}

// The letters of the upper half in route order, so the first letter belongs to the first cost
// given to TenRoutes. Also checks that the lower half mirrors it.
std::string Codes(const ProblemState& ps) {
  std::string codes;
  for (const Route& route : Routes(ps.DeptCount)) {
    EXPECT_EQ(ps.HandlingRelCode[route.i][route.j], ps.HandlingRelCode[route.j][route.i]);
    codes += ps.HandlingRelCode[route.i][route.j];
  }
  return codes;
}

TEST(AssignHandlingCodes, TheFirstChartGivesTheCheapestRoutesATheLaterOnesTheDearest) {
  // The costs run from 0 to 100, so a share of .15 is 15 wide. They lie in pairs around the
  // thresholds, such as 86 and 85, to show on which side a cost at the limit falls: going down, 86
  // is A and 85 already E.
  const std::vector<std::int32_t> costs = {100, 86, 85, 66, 65, 36, 35, 16, 15, 0};
  struct Case {
    int16 charts_before;
    const char* codes;
  };
  const Case cases[] = {
      // Bands from the bottom: below 15 (15.000001 in single precision) A,
      // below 35 E, below 65 I, below 85 O.
      {0, "UUUOOIIEAA"},
      // Bands from the top: above 85 A, above 65 E, above 35 I, above 15 O.
      {1, "AAEEIIOOUU"},
      {7, "AAEEIIOOUU"},
  };
  for (const Case& c : cases) {
    ProblemState ps = TenRoutes(costs);
    ps.ChartsMade = c.charts_before;
    AssignHandlingCodes(ps, ps, ps);
    EXPECT_EQ(Codes(ps), c.codes) << c.charts_before;
    EXPECT_EQ(ps.ChartsMade, c.charts_before + 1);
  }
}

// With no range, all five thresholds equal the common cost of 40. Every route then sits on each
// limit and passes on to the last letter, whichever way the bands run.
TEST(AssignHandlingCodes, EqualCostsAreAllU) {
  for (int16 charts_before : {0, 1}) {
    ProblemState ps = TenRoutes(std::vector<std::int32_t>(10, 40));
    ps.ChartsMade = charts_before;
    AssignHandlingCodes(ps, ps, ps);
    EXPECT_EQ(Codes(ps), "UUUUUUUUUU") << charts_before;
  }
}

TEST(AssignHandlingCodes, OwnSharesMoveTheBands) {
  ProblemState ps = TenRoutes({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
  ps.ChartsMade = 1;
  ps.HandlingPct = {0.5f, 0, 0, 0.25f, 0};  // A above 55, O above 32.5
  AssignHandlingCodes(ps, ps, ps);
  EXPECT_EQ(Codes(ps), "AAAAAOOUUU");
}

TEST(ShowHandlingChart, TheChartWithTheDiagonalThenAWait) {
  Rig rig("");
  ProblemState ps;
  ps.DeptCount = 3;
  ps.HandlingRelCode[1][2] = ps.HandlingRelCode[2][1] = "A";
  ps.HandlingRelCode[1][3] = ps.HandlingRelCode[3][1] = "U";
  ps.HandlingRelCode[2][3] = ps.HandlingRelCode[3][2] = "O";
  // No keys are scripted, so the run is still waiting for Enter and does not finish.
  EXPECT_FALSE(rig.Run([&] { ShowHandlingChart(ps, rig.con); }));
  const TextScreen& chart = rig.Final();
  const std::string expected =
      "     1  2  3\n"
      "\n"
      " 1   S  A  U\n"
      " 2   A  S  O\n"
      " 3   U  O  S\n"
      "\n"
      " HIT Enter TO CONTINUE\n";
  EXPECT_EQ(ScreenText(chart).substr(0, expected.size()), expected);
  EXPECT_EQ(At(chart, 3, 6), (Cell{'S', 14, 0, false}));
  EXPECT_EQ(At(chart, 3, 12), (Cell{'U', 6, 0, false}));
  EXPECT_EQ(At(chart, 4, 6), (Cell{'A', 7, 0, false}));
  // The diagonal is written into the state as well as drawn.
  EXPECT_EQ(ps.HandlingRelCode[2][2], "S");
}

TEST(AskHandlingPct, TheDefaultsOrTypedShares) {
  {
    Rig rig("N\r");
    ProblemState ps;
    ASSERT_TRUE(rig.Run([&] { AskHandlingPct(ps, rig.con); }));
    EXPECT_EQ(ps.HandlingPct, kDefaultCodePercent);
    const std::string expected =
        "\n"
        "Assuming a Normally distributed RELationship code system,\n"
        "these percentages are used to allocate the codes to the MH costs;\n"
        "A: 0.15, E: 0.20, I: 0.30, O: 0.20, U: 0.15\n"
        "\n"
        " Do you wish to change them (Y/N)? N\n";
    EXPECT_EQ(ScreenText(rig.Final()).substr(0, expected.size()), expected);
  }
  {
    // The question mark is refused and asked again. After y, the shares .5, .4 and .2 already add
    // up to 1.1, so the third one is rejected and all five are typed anew.
    Rig rig("?\ry\r.5\r.4\r.2\r.1\r.1\r.1\r.1\r.1\r");
    ProblemState ps;
    ASSERT_TRUE(rig.Run([&] { AskHandlingPct(ps, rig.con); }));
    // Shares adding up to only .5 are accepted.
    EXPECT_EQ(ps.HandlingPct, (std::array<real32, 5>{0.1f, 0.1f, 0.1f, 0.1f, 0.1f}));
    EXPECT_GT(RowOf(rig.After(1), "Type Y for Yes, N for No?"), 0);
    // The fifth entry is the .2 that takes the sum past one.
    EXPECT_GT(RowOf(rig.After(5), " Sum greater than one!, try again"), 0);
  }
}

}  // namespace
}  // namespace korvel
