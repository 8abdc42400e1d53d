#include "korvel/handling/fleet_planning.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvel/handling/fleet_fixture.h"

namespace korvel {
namespace {

TEST(FixedCostSaving, TheFourCasesOfWhatIsLeftAndWhatIsNeeded) {
  struct Case {
    real32 a4;
    double moved;
    real32 needed;
    real32 fixed3;
    double saving;
  };
  const Case cases[] = {
      {2.0f, 2.0, 1.0f, 10, 90},      // nothing left, whole trucks needed: 2 * 50 - 10 * 1
      {2.0f, 2.0, 1.5f, 10, 80},      // nothing left, part of a truck: 2 * 50 - 2 * 10
      {2.5f, 2.0, 1.0f, 10, 90},      // half a truck left: (3 - 1) * 50 - 10 * 1
      {2.5f, 2.0, 1.5f, 10, 80},      // (3 - 1) * 50 - 2 * 10
      {2.0f, 1.995, 1.005f, 10, 90},  // both below 0.01: (2 - .005) * 50 - 10 * 1.005 = 89.7
      {2.0f, 2.0, 1.005f, 10, 90},    // the first case comes before the second: 100 - 10.05
      {2.5f, 2.0, 1.005f, 10, 80},    // a part left and a small part needed: the last case
      {2.0f, 2.0, 1.0f, 13.5f, 86},   // 86.5 to the even dollar
  };
  for (const Case& c : cases) {
    ProblemState ps;
    ps.TruckDailyFixed = {0, 6, 8, c.fixed3, 50};
    EXPECT_EQ(FixedCostSaving(ps, 3, c.a4, c.moved, c.needed), c.saving) << c.a4 << " " << c.moved << " " << c.needed;
  }
  ProblemState ps;
  ps.TruckDailyFixed = {0, 6, 8, 10, 50};
  EXPECT_EQ(FixedCostSaving(ps, 1, 1.75f, 0.75, 1.5f), 38);  // type 1's own fixed cost: 50 - 2 * 6
}

// Six routes: the type-3 trucks carry routes 2, 3 and 5 as well as type 4
// does, the others at half its pace; types 1 and 2 carry nothing. The
// type-4 share is 2.25, three trucks.
ProblemState MixedFleetPlant() {
  return FleetPlant(4,
                    {{0, 0, 1.0f, 0.5f},
                     {0, 0, 0.25f, 0.25f},
                     {0, 0, 0.25f, 0.25f},
                     {0, 0, 1.0f, 0.5f},
                     {0, 0, 0.25f, 0.25f},
                     {0, 0, 1.0f, 0.5f}},
                    {6, 8, 10, 50});
}

TEST(PlanFleetTypes, ASmallerTypeWinsWhenTheTrucksItFreesCostMore) {
  ProblemState ps = MixedFleetPlant();
  PlanFleetTypes(ps, ps);
  // Route 2 alone on type 3 leaves 2.0 of type-4 share, two trucks: one
  // type-4 truck (50) for one type-3 truck (10) saves 40. Routes 2, 3, 5 and
  // 4 would free two (100 - 2 * 10) but run 50 dearer: 30.
  EXPECT_EQ(RouteTypes(ps, 6), (std::vector<int>{4, 3, 4, 4, 4, 4}));
  EXPECT_EQ(ps.TruckRouteCost[4], (Table<std::int32_t, kMaxPairs>{0, 50, 25, 25, 50, 25, 50}));
  EXPECT_EQ(ps.TruckRouteCost[3][1], 100);
  EXPECT_EQ(ps.TruckRouteCost[3][2], 25);
  for (int t : {1, 2}) {
    EXPECT_EQ(ps.TruckUtil[t][1], 25) << t;  // a type that carries nothing counts 25
    EXPECT_EQ(ps.TruckRouteCost[t][6], 2500) << t;
  }
  EXPECT_EQ(ps.TruckUtil[3][1], 1.0f);
  EXPECT_EQ(ps.TruckUtil[4][7], 0);  // beyond the routes
}

TEST(PlanFleetTypes, NoPositiveSavingKeepsTheLargestType) {
  ProblemState ps = FleetPlant(3, {{1.5f, 1.25f, 1.0f, 0.75f}, {1.0f, 0.75f, 0.625f, 0.5f}, {1.25f, 1.0f, 0.75f, 0.5f}},
                               {8, 10, 12, 20});
  ps.TruckDailyOperating = {0, 80, 88, 96, 104};
  PlanFleetTypes(ps, ps);
  // Best tries: routes 2 and 1 on type 3 free a type-4 truck (20) for two
  // type-3 ones (24) and run 26 dearer; on type 2 they save 0 and run 46
  // dearer; route 1 alone on type 1 saves 20 - 16 and runs 42 dearer.
  EXPECT_EQ(RouteTypes(ps, 3), (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(ps.TruckRouteCost[3][2], 60);
  EXPECT_EQ(ps.TruckRouteCost[2][1], 110);
  EXPECT_EQ(ps.TruckRouteCost[1][3], 100);
}

TEST(PlanFleetTypes, RoutesTheSmallerTypeMayNotTakeAreLeftOutOfASecondSearch) {
  struct Case {
    const char* what;
    int16 request, shortfall;
    std::vector<int> types;
  };
  const Case cases[] = {
      {"route 2 truck-requested: route 3 goes instead", 4, 0, {4, 4, 3, 4, 4, 4}},
      {"route 2 too heavy for type 3", 0, 3, {4, 4, 3, 4, 4, 4}},
      {"route 2 too heavy for type 2 only", 0, 2, {4, 3, 4, 4, 4, 4}},
      // Without route 2 the type-4 share is 2.0: no set saves anything.
      {"route 2 conveyor-requested", 8, 0, {4, 4, 4, 4, 4, 4}},
  };
  for (const Case& c : cases) {
    ProblemState ps = MixedFleetPlant();
    ps.RequestedHandling[2] = c.request;
    ps.RouteTruckShortfall[2] = c.shortfall;
    PlanFleetTypes(ps, ps);
    EXPECT_EQ(RouteTypes(ps, 6), c.types) << c.what;
  }
}

TEST(PlanFleetTypes, WithLessThanOneTruckTheSetMustTakeAllTheShare) {
  ProblemState ps = FleetPlant(3, {{0, 0, 0.25f, 0.25f}, {0, 0, 0.25f, 0.25f}, {0, 0, 0.5f, 0.5f}}, {6, 8, 10, 50});
  ProblemState without_conveyor = ps;
  PlanFleetTypes(without_conveyor, without_conveyor);
  // Share 1.0, one truck: only a set of every route frees it, and that is never tried.
  EXPECT_EQ(RouteTypes(without_conveyor, 3), (std::vector<int>{4, 4, 4}));

  ps.RequestedHandling[3] = 8;
  PlanFleetTypes(ps, ps);
  // Share 0.5: routes 1 and 2 take it all and one type-3 truck replaces the type-4 one.
  EXPECT_EQ(RouteTypes(ps, 3), (std::vector<int>{3, 3, 4}));
}

TEST(PlanFleetTypes, RoutesStandInTheOrderOfTheirSortKeys) {
  // Route 3 costs type 3 nothing extra (key 0). Route 2 runs $10000 dearer
  // on a quarter truck (40000, over 32000: 9999); route 1 $5000 (20000,
  // kept). Routes 4 to 6 run $6250 dearer (25000). With type-4 trucks at
  // $50000 the first two routes of the order win, so route 2 goes before
  // route 1. Types 1 and 2 are dearer than any saving.
  ProblemState ps = FleetPlant(4,
                               {{0, 0, 50.25f, 0.25f},
                                {0, 0, 100.25f, 0.25f},
                                {0, 0, 0.25f, 0.25f},
                                {0, 0, 62.75f, 0.25f},
                                {0, 0, 62.75f, 0.25f},
                                {0, 0, 62.75f, 0.25f}},
                               {5000, 5000, 10, 50000});
  PlanFleetTypes(ps, ps);
  EXPECT_EQ(RouteTypes(ps, 6), (std::vector<int>{4, 3, 3, 4, 4, 4}));
}

}  // namespace
}  // namespace korvel
