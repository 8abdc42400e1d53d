#include "korvel/handling/handling_analysis.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/testing/rig.h"
#include "korvel/handling/equipment_economics.h"
#include "korvel/handling/fleet_fixture.h"
#include "korvel/handling/handling_fixture.h"
#include "korvel/relchart/closeness_codes.h"

namespace korvel {
namespace {

TEST(RunHandlingAnalysis, TheFixturePlantsHandlingFromItsAnalyses) {
  console::Rig rig("");
  ProblemState ps = HandlingPlantReRun();
  ps.ShowIterations = false;
  ps.HandlingPct = kDefaultCodePercent;
  ps.IterationsLeft = 2;
  for (int t = 1; t <= kTruckTypes; ++t) SetTruckCosts(ps, t, TruckFigures{});  // $104 and $12.428 a day
  ASSERT_TRUE(rig.Run([&] { RunHandlingAnalysis(ps, rig.con); }));
  // Type 4 runs for $10, $5 and $2 against conveyors of $45, $22 and $80; its
  // share of .157 is one truck, so no smaller type frees one.
  EXPECT_EQ(RouteTypes(ps, 3), (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(ps.TruckRouteCost[4], (Table<std::int32_t, kMaxPairs>{0, 10, 5, 2}));
  EXPECT_EQ(ps.TruckRouteCost[2][3], 2600);  // INGOT is too heavy for type 2
  EXPECT_EQ(ps.Recommendation, (Table<int16, kMaxPairs>{0, 4, 4, 4}));
  EXPECT_FLOAT_EQ(ps.TotalHandlingCost, 17 + 12.428f);
  // The truck's fixed cost shared by the routes' shares, then banded from the
  // cheapest route as the run's first chart.
  EXPECT_EQ(ps.RecommendedCost, (Table<std::int32_t, kMaxPairs>{0, 17, 9, 3}));
  EXPECT_EQ(ps.HandlingRelCode[1][2] + ps.HandlingRelCode[1][3] + ps.HandlingRelCode[2][3], "UIA");
  EXPECT_EQ(ps.RelCode[2][3], "A");
  EXPECT_TRUE(ps.IterationMode);
  EXPECT_EQ(ps.IterationsLeft, 1);
}

}  // namespace
}  // namespace korvel
