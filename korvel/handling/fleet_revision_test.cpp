#include "korvel/handling/fleet_revision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/testing/rig.h"
#include "console/testing/screen_rows.h"
#include "korvel/handling/conveyor_design.h"

namespace korvel {
namespace {

using console::At;
using console::Rig;
using console::Text;
using console::TextScreen;

constexpr real32 kFixed4 = 12.5f;

// A revision of a plant's recommendation: whether it is kept, the handling
// of every route afterwards and the total.
struct Revision {
  const char* what;
  ProblemState plant;
  bool kept;
  Table<int16, kMaxPairs> handling;
  real32 total;
};

// Each plant recommended, then revised by `revise`; every route's cost is
// that of its handling. The revision gives the same when its results are
// not the workspace it reads, so it reads what it writes from its results.
template <typename Revise>
void ExpectRevisions(const std::vector<Revision>& revisions, Revise revise) {
  for (const Revision& c : revisions) {
    ProblemState ps = c.plant;
    const TruckFleet fleet = RecommendRoutes(ps, ps);
    const ProblemState view = ps;
    HandlingResults apart = ps;
    EXPECT_EQ(revise(view, apart, fleet), c.kept) << c.what;
    EXPECT_EQ(revise(ps, ps, fleet), c.kept) << c.what;
    EXPECT_EQ(apart.Recommendation, ps.Recommendation) << c.what;
    EXPECT_EQ(apart.TotalHandlingCost, ps.TotalHandlingCost) << c.what;
    EXPECT_EQ(ps.Recommendation, c.handling) << c.what;
    EXPECT_EQ(ps.TotalHandlingCost, c.total) << c.what;
    for (int r = 1; r <= ps.DeptCount * (ps.DeptCount - 1) / 2; ++r) {
      const int h = ps.Recommendation[r];
      const std::int32_t cost = h == 8 ? ps.ConveyorDailyCost[r] : h < 0 ? 0 : ps.TruckRouteCost[h][r];
      EXPECT_EQ(ps.RecommendedCost[r], cost) << c.what << " route " << r;
    }
  }
}

// Three routes on type-4 trucks (shares 1, 1/8, 1/8; running 100, 13, 13)
// with conveyors at 200 and `conveyor2`, `conveyor3`: two trucks, 151 a day
// with conveyors 16 and 17.
ProblemState TypeFourPlant(std::int32_t conveyor2 = 16, std::int32_t conveyor3 = 17) {
  ProblemState ps;
  ps.DeptCount = 3;
  ps.RouteTruckType = {0, 4, 4, 4};
  ps.TruckRouteCost[4] = {0, 100, 13, 13};
  ps.TruckUtil[4] = {0, 1.0f, 0.125f, 0.125f};
  ps.ConveyorDailyCost = {0, 200, conveyor2, conveyor3};
  ps.TruckDailyFixed = {0, 6, 8, 10, kFixed4};
  return ps;
}

// Two routes on type 3 (shares 1/2 and 1/4, running 50 and 25) with
// conveyors at 54 and 30, route 3 without items: one truck at `fixed3`.
ProblemState TypeThreePlant(real32 fixed3) {
  ProblemState ps;
  ps.DeptCount = 3;
  ps.RouteTruckType = {0, 3, 3, 4};
  ps.TruckRouteCost[3] = {0, 50, 25, 0};
  ps.TruckUtil[3] = {0, 0.5f, 0.25f, 0};
  ps.ConveyorDailyCost = {0, 54, 30, 0};
  ps.TruckDailyFixed = {0, 6, 8, fixed3, kFixed4};
  return ps;
}

// Four routes on type-4 trucks: shares 11/8, 1/4, 5/4 and 1/8 (3 trucks,
// running 100, 25, 125 and 6) with conveyors at 200, 28, 129 and 11.
ProblemState FourRoutePlant() {
  ProblemState ps;
  ps.DeptCount = 4;
  ps.RouteTruckType = {0, 4, 4, 4, 4, 4, 4};
  ps.TruckRouteCost[4] = {0, 100, 25, 125, 6, 0, 0};
  ps.TruckUtil[4] = {0, 1.375f, 0.25f, 1.25f, 0.125f, 0, 0};
  ps.ConveyorDailyCost = {0, 200, 28, 129, 11, 0, 0};
  ps.TruckDailyFixed = {0, 6, 8, 10, kFixed4};
  return ps;
}

TEST(SubstituteConveyors, ConveyorsThatTogetherSaveATruckAreKept) {
  ExpectRevisions(
      {
          // 1.25 trucks: the second switch frees one (12.5) for 3 + 4 more.
          {"part of a second truck", TypeFourPlant(), true, {0, 4, 8, 8}, 151 - 5.5f},
          // The same for 8 + 9 more: no gain, both switches undone.
          {"dearer conveyors", TypeFourPlant(21, 22), false, {0, 4, 4, 4}, 151},
          // A 0.75 share: both routes switched give up the only truck (10) for 4 + 5.
          {"the only truck", TypeThreePlant(10), true, {0, 8, 8, -1}, 85 - 1},
          // The differences add up to more than the truck's 8.5: both go back.
          {"the only truck, dearer", TypeThreePlant(8.5f), false, {0, 3, 3, -1}, 83.5f},
          // Route 2 (+3) frees nothing and waits; route 3 (+4) takes the share
          // past a whole truck, which carries route 2; route 4 (+5), last,
          // frees nothing and goes back alone: one truck for 7.
          {"a whole truck carries the waiting switch", FourRoutePlant(), true, {0, 4, 8, 8, 4, -1, -1}, 293.5f - 5.5f},
      },
      [](const ProblemState& ps, HandlingResults& out, const TruckFleet& fleet) {
        return SubstituteConveyors(ps, out, fleet);
      });
}

TEST(SubstituteConveyors, ACandidateThatFreesNoTruckGoesBack) {
  ProblemState ps = TypeFourPlant(200, 20);
  ps.TruckUtil[4] = {0, 1.0f, 1.25f, 0.25f};  // 2.5 trucks; route 3 alone leaves 2.25
  const TruckFleet fleet = RecommendRoutes(ps, ps);
  const ProblemState before = ps;
  EXPECT_FALSE(SubstituteConveyors(ps, ps, fleet));
  EXPECT_EQ(ps.Recommendation, before.Recommendation);
  EXPECT_EQ(ps.RecommendedCost, before.RecommendedCost);
  EXPECT_EQ(ps.TotalHandlingCost, before.TotalHandlingCost);
}

TEST(SubstituteConveyors, TheSavingsOfTheTypesAddUp) {
  ProblemState ps;
  ps.DeptCount = 4;
  ps.RouteTruckType = {0, 3, 3, 4, 4, 4, 4};
  ps.TruckRouteCost[3] = {0, 50, 25, 0, 0, 0, 0};
  ps.TruckUtil[3] = {0, 0.5f, 0.25f, 0, 0, 0, 0};
  ps.TruckRouteCost[4] = {0, 0, 0, 100, 13, 13, 0};
  ps.TruckUtil[4] = {0, 0, 0, 1.0f, 0.125f, 0.125f, 0};
  ps.ConveyorDailyCost = {0, 54, 30, 200, 16, 17, 0};
  ps.TruckDailyFixed = {0, 6, 8, 10, kFixed4};
  const TruckFleet fleet = RecommendRoutes(ps, ps);
  EXPECT_EQ(ps.TotalHandlingCost, 75 + 126 + 10 + 2 * kFixed4);
  EXPECT_TRUE(SubstituteConveyors(ps, ps, fleet));
  EXPECT_EQ(ps.Recommendation, (Table<int16, kMaxPairs>{0, 8, 8, 4, 8, 8, -1}));
  EXPECT_EQ(ps.TotalHandlingCost, 75 + 126 + 10 + 2 * kFixed4 - 1 - 5.5f);
}

// Routes 1 and 2 on type-4 trucks, 3 and 4 on type 3 (shares 1/4 each,
// running 25), a requested conveyor at 40 on 5, nothing on 6. Type 4 would
// carry routes 3 and 4 with `share4` each for `running4`.
ProblemState TwoTypePlant(real32 share4, std::int32_t running4, std::int32_t conveyor3, std::int32_t conveyor4,
                          real32 fixed3) {
  ProblemState ps;
  ps.DeptCount = 4;
  ps.RouteTruckType = {0, 4, 4, 3, 3, 4, 4};
  ps.TruckRouteCost[4] = {0, 50, 25, running4, running4, 0, 0};
  ps.TruckUtil[4] = {0, 0.5f, 0.25f, share4, share4, 0, 0};
  ps.TruckRouteCost[3] = {0, 0, 0, 25, 25, 0, 0};
  ps.TruckUtil[3] = {0, 0, 0, 0.25f, 0.25f, 0, 0};
  ps.ConveyorDailyCost = {0, 100, 90, conveyor3, conveyor4, 40, 0};
  ps.RequestedHandling = {0, 0, 0, 0, 0, 8, 0};
  ps.TruckDailyFixed = {0, 6, 8, fixed3, kFixed4};
  return ps;
}

TEST(ConsolidateTruckTypes, TheSmallerTypesRoutesGoToTheLargerTypeOrToConveyors) {
  ExpectRevisions(
      {
          // Type 4 carries both in its spare quarter truck: 13 + 13 against 50 + 10.
          {"all on the larger type", TwoTypePlant(0.125f, 13, 60, 70, 10), true, {0, 4, 4, 4, 4, 8, -1}, 153.5f},
          // 60 + 0 against 50 + 10: a total equal to the old one is taken.
          {"no cheaper, no dearer", TwoTypePlant(0.125f, 30, 60, 70, 10), true, {0, 4, 4, 4, 4, 8, -1}, 187.5f},
          // On type 4 they would cost 80 + 12.5, on type 3 50 + 35: route 3 gets
          // its conveyor (26), which leaves 40 + 12.5 for route 4 on type 4.
          {"the cheapest conveyor", TwoTypePlant(0.5f, 40, 26, 27, 35), true, {0, 4, 4, 8, 4, 8, -1}, 206},
          {"a conveyor not feasible is never taken",
           TwoTypePlant(0.5f, 40, kNoConveyor, 27, 35),
           true,
           {0, 4, 4, 4, 8, 8, -1},
           207},
          {"no conveyor feasible",
           TwoTypePlant(0.5f, 40, kNoConveyor, kNoConveyor, 35),
           false,
           {0, 4, 4, 3, 3, 8, -1},
           212.5f},
          // Route 3 on its conveyor at 60: 240 against 212.5.
          {"a dearer total", TwoTypePlant(0.5f, 40, 60, 70, 35), false, {0, 4, 4, 3, 3, 8, -1}, 212.5f},
      },
      [](const ProblemState& ps, HandlingResults& out, const TruckFleet&) { return ConsolidateTruckTypes(ps, out); });
}

TEST(ConsolidateTruckTypes, TheTypesCanRiseWithoutFallingOrNotDifferAtAll) {
  // Type 3 on routes 1 and 2, type 4 from route 3 on: the type only rises.
  ProblemState rising;
  rising.DeptCount = 4;
  rising.RouteTruckType = {0, 3, 3, 4, 4, 4, 4};
  rising.TruckRouteCost[4] = {0, 13, 13, 50, 25, 0, 0};
  rising.TruckUtil[4] = {0, 0.125f, 0.125f, 0.5f, 0.25f, 0, 0};
  rising.TruckRouteCost[3] = {0, 25, 25, 0, 0, 0, 0};
  rising.TruckUtil[3] = {0, 0.25f, 0.25f, 0, 0, 0, 0};
  rising.ConveyorDailyCost = {0, 60, 70, 100, 90, 40, 0};
  rising.RequestedHandling = {0, 0, 0, 0, 0, 8, 0};
  rising.TruckDailyFixed = {0, 6, 8, 10, kFixed4};
  RecommendRoutes(rising, rising);
  EXPECT_TRUE(ConsolidateTruckTypes(rising, rising));
  EXPECT_EQ(rising.Recommendation, (Table<int16, kMaxPairs>{0, 4, 4, 4, 4, 8, -1}));
  EXPECT_EQ(rising.TotalHandlingCost, 153.5f);

  ProblemState one_type = TypeFourPlant();
  RecommendRoutes(one_type, one_type);
  const ProblemState before = one_type;
  EXPECT_FALSE(ConsolidateTruckTypes(one_type, one_type));
  EXPECT_EQ(one_type.Recommendation, before.Recommendation);
  EXPECT_EQ(one_type.TotalHandlingCost, before.TotalHandlingCost);
}

TEST(ReviseFleet, EachRevisionKeptShowsItsTotalAndTheRouteList) {
  {
    Rig rig("\r");
    ProblemState ps = TypeFourPlant();
    const TruckFleet fleet = RecommendRoutes(ps, ps);
    ASSERT_TRUE(rig.Run([&] { ReviseFleet(ps, rig.con, fleet); }));
    const std::string expected =
        "Revised TOTAL MH COST = $   146\n"
        "?\n"
        "With the following MH system assignment:\n"
        "\n"
        " MH system is TRUCK type  4  on route  1  with daily operating cost of $ 100\n"
        " MH system is CONVEYOR on route  2  with daily total cost of $ 16\n"
        " MH system is CONVEYOR on route  3  with daily total cost of $ 17\n"
        "\n";
    EXPECT_EQ(ScreenText(rig.Final()).substr(0, expected.size()), expected);
    EXPECT_EQ(At(rig.Final(), 3, 1).fg, 7);
  }
  {
    Rig rig("\r");
    ProblemState ps = TwoTypePlant(0.125f, 13, 60, 70, 10);
    const TruckFleet fleet = RecommendRoutes(ps, ps);
    EXPECT_FALSE(rig.Run([&] { ReviseFleet(ps, rig.con, fleet); }));  // waits at the end
    const std::string expected =
        "Revised TOTAL MH COST = $   154\n"
        "?\n"
        "With the following MH system assignment:\n"
        "\n"
        " MH system is TRUCK type  4  on route  1  with daily operating cost of $ 50\n"
        " MH system is TRUCK type  4  on route  2  with daily operating cost of $ 25\n"
        " MH system is TRUCK type  4  on route  3  with daily operating cost of $ 13\n"
        " MH system is TRUCK type  4  on route  4  with daily operating cost of $ 13\n"
        " MH system is CONVEYOR on route  5  with daily total cost of $ 40\n"
        "No MH is taking place on route  6 therefore the cost will be $0\n"
        "?\n";
    EXPECT_EQ(ScreenText(rig.Final()).substr(0, expected.size()), expected);
    EXPECT_EQ(At(rig.Final(), 3, 1).fg, 12);
    EXPECT_EQ(At(rig.Final(), 5, 2).fg, 7);
  }
}

TEST(ReviseFleet, ASilentReRunRevisesWithoutShowing) {
  Rig rig("");
  ProblemState ps = TypeFourPlant();
  ps.IterationMode = true;
  ps.ShowIterations = false;
  const TruckFleet fleet = RecommendRoutes(ps, ps);
  ASSERT_TRUE(rig.Run([&] { ReviseFleet(ps, rig.con, fleet); }));
  EXPECT_EQ(ps.TotalHandlingCost, 145.5f);
  EXPECT_EQ(ScreenText(rig.Final()), std::string(25, '\n'));
}

}  // namespace
}  // namespace korvel
