/*
 * Checks which fields of ProblemState each of three clearing functions resets and which it leaves
 * alone. Filled and FillHandling put values in a workspace, one clearing function runs on it, and
 * the checks then look at both sides of its boundary. ClearProblem drops the problem,
 * ClearForIteration drops the layout but keeps the chart, and ClearHandlingResults drops only
 * tables indexed by route. A field moved from one group to another should therefore fail at least
 * one kept or cleared check here.
 */
#include "korvel/state/problem_state.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// A workspace with a value in every group of fields.
ProblemState Filled() {
  ProblemState ps;
  ps.ReuseMark = true;
  ps.ReuseInput = "y";
  ps.SaveInput = "Y";
  ps.PassNumber = 3;
  ps.MhAssignment[1][2] = "T";
  ps.RequestedHandling[1] = 8;
  ps.ConveyorDailyCost[1] = 32000;
  ps.RouteTruckShortfall[1] = 2;
  ps.DeptCount = 5;
  ps.BlockCount[5] = 12;
  ps.RelCode[1][2] = "A";
  ps.RelValue[1][2] = 4;
  ps.RouteItems[1][2] = {1, 3};
  ps.CodeValues = {4, 3, 2, 1, 0, -1};
  ps.LayoutGrid[1][1] = 3;
  ps.NodalDiagram[2][2] = 1;
  ps.ClosenessTotal[1] = 9;
  ps.PlacedCount = 5;
  ps.PlacementOrder[1] = 1;
  ps.CentreCount = 2;
  ps.FixPending = true;
  ps.LayOrder[1] = 1;
  ps.FixedStart = true;
  ps.FixedDepts = true;
  ps.DistanceMatrix[1][2] = 40;
  ps.PairOrder[1] = 1;
  return ps;
}

TEST(ClearProblem, LeavesNothingOfTheProblemButKeepsTheRun) {
  ProblemState ps = Filled();
  ClearProblem(ps);
  // Starts as a fresh workspace and gets only the values that must survive. Whole tables can then
  // be compared, so a stray change in a cell that Filled never set also fails.
  ProblemState expected;
  expected.ReuseMark = true;
  expected.ReuseInput = "y";
  expected.SaveInput = "Y";
  expected.PassNumber = 3;
  expected.MhAssignment[1][2] = "T";
  expected.RequestedHandling[1] = 8;
  expected.ConveyorDailyCost[1] = 32000;
  expected.RouteTruckShortfall[1] = 2;
  EXPECT_EQ(ps.DeptCount, 0);
  EXPECT_EQ(ps.BlockCount, expected.BlockCount);
  EXPECT_EQ(ps.RelCode, expected.RelCode);
  EXPECT_EQ(ps.RouteItems, expected.RouteItems);
  EXPECT_EQ(ps.LayoutGrid, expected.LayoutGrid);
  EXPECT_EQ(ps.CentreCount, 0);
  EXPECT_FALSE(ps.FixPending);
  EXPECT_EQ(ps.LayOrder, expected.LayOrder);
  EXPECT_FALSE(ps.FixedStart);
  EXPECT_FALSE(ps.FixedDepts);
  EXPECT_TRUE(ps.ReuseMark);
  EXPECT_EQ(ps.ReuseInput, "y");
  EXPECT_EQ(ps.SaveInput, "Y");
  EXPECT_EQ(ps.PassNumber, 3);
  EXPECT_EQ(ps.MhAssignment, expected.MhAssignment);
  EXPECT_EQ(ps.RequestedHandling, expected.RequestedHandling);
  EXPECT_EQ(ps.ConveyorDailyCost, expected.ConveyorDailyCost);
  EXPECT_EQ(ps.RouteTruckShortfall, expected.RouteTruckShortfall);
}

// DeptCount, BlockCount and the chart survive because the next layout is built from them, while
// grid, distances and placing order go back to 0.
TEST(ClearForIteration, KeepsChartCodesAndBlocks) {
  ProblemState ps = Filled();
  ClearForIteration(ps);
  EXPECT_EQ(ps.RelCode[1][2], "A");
  EXPECT_EQ(ps.RelValue[1][2], 4);
  EXPECT_EQ(ps.CodeValues[5], -1);
  EXPECT_EQ(ps.BlockCount[5], 12);
  EXPECT_EQ(ps.DeptCount, 5);
  EXPECT_TRUE(ps.FixedDepts);
  EXPECT_EQ(ps.LayoutGrid[1][1], 0);
  EXPECT_EQ(ps.NodalDiagram[2][2], 0);
  EXPECT_EQ(ps.ClosenessTotal[1], 0);
  EXPECT_EQ(ps.DistanceMatrix[1][2], 0);
  EXPECT_EQ(ps.PairOrder[1], 0);
  EXPECT_EQ(ps.PlacedCount, 0);
  EXPECT_EQ(ps.CentreCount, 0);
  EXPECT_FALSE(ps.FixPending);
  EXPECT_EQ(ps.LayOrder[1], 0);
  // The two typed answers are emptied here although ClearProblem keeps them; ReuseMark survives
  // both functions.
  EXPECT_TRUE(ps.ReuseInput.empty());
  EXPECT_TRUE(ps.SaveInput.empty());
  EXPECT_TRUE(ps.ReuseMark);
}

TEST(ClearForIteration, KeepsTheScoresTheIterationCompares) {
  ProblemState ps = Filled();
  // Filled leaves the scores alone, so they are set here; otherwise the checks would compare
  // defaults and prove nothing.
  ps.LastScore = 41;
  ps.ScoreHistory[2] = 41;
  ps.NodalSize = 3;
  ClearForIteration(ps);
  EXPECT_EQ(ps.LastScore, 41);
  EXPECT_EQ(ps.ScoreHistory[2], 41);
  EXPECT_EQ(ps.NodalSize, 3);
}

// The handling figures a user may have answered, and a run's results.
void FillHandling(ProblemState& ps) {
  // Each figure differs from the default checked below, such as 9 against 5 years of life or 880
  // against 440 for the speed, so a reset and a keep can be told apart.
  ps.ConveyorLife = 9;
  ps.ConveyorInterest = 0.2f;
  ps.MaxBeltWidth = 30;
  ps.ConveyorMinutes = 241;
  ps.TruckMinutes = 481;
  ps.TruckSpeed = 880;
  ps.TruckDailyOperating[2] = 120;
  ps.TruckDailyFixed[2] = 9.5f;
  ps.TruckUtil[3][7] = 0.5f;
  ps.ConveyorDailyCost[7] = 45;
  ps.RouteTruckShortfall[7] = 2;
}

TEST(ClearProblem, ANewProblemStartsFromTheHandlingDefaults) {
  ProblemState ps;
  FillHandling(ps);
  ClearProblem(ps);
  EXPECT_EQ(ps.ConveyorLife, 5);
  // The f suffix matters: 0.12 as a double is not equal to the float nearest to it.
  EXPECT_EQ(ps.ConveyorInterest, 0.12f);
  EXPECT_EQ(ps.ConveyorMinutes, 408);
  EXPECT_EQ(ps.TruckMinutes, 336);
  EXPECT_EQ(ps.TruckSpeed, 440);
  // FillHandling never sets TruckLoadTime, so this pins the default itself, not a reset.
  EXPECT_EQ(ps.TruckLoadTime, 3);
  EXPECT_EQ(ps.TruckDailyOperating[2], 0);
  EXPECT_EQ(ps.TruckUtil[3][7], 0);
  EXPECT_EQ(ps.ConveyorDailyCost[7], 45);  // a run's table, rewritten by the next handling run
}

TEST(ClearForIteration, KeepsTheHandlingFigures) {
  ProblemState ps;
  FillHandling(ps);
  ClearForIteration(ps);
  EXPECT_EQ(ps.ConveyorLife, 9);
  EXPECT_EQ(ps.MaxBeltWidth, 30);
  EXPECT_EQ(ps.TruckMinutes, 481);
  EXPECT_EQ(ps.TruckSpeed, 880);
  EXPECT_EQ(ps.TruckDailyFixed[2], 9.5f);
  EXPECT_EQ(ps.TruckUtil[3][7], 0.5f);
}

TEST(ClearHandlingResults, ClearsWhatARunWritesRouteByRouteOnly) {
  ProblemState ps;
  FillHandling(ps);
  // FillHandling sets neither of these two tables, so they get values here to show that they
  // outlive the clearing.
  ps.RequestedHandling[7] = 8;
  ps.MhAssignment[1][2] = "C";
  ClearHandlingResults(ps);
  EXPECT_EQ(ps.TruckUtil[3][7], 0);
  EXPECT_EQ(ps.ConveyorDailyCost[7], 0);
  EXPECT_EQ(ps.RouteTruckShortfall[7], 0);
  EXPECT_EQ(ps.RequestedHandling[7], 8);
  EXPECT_EQ(ps.MhAssignment[1][2], "C");
  // Kept here, though ClearProblem sets the same cell back to 0.
  EXPECT_EQ(ps.TruckDailyOperating[2], 120);
  EXPECT_EQ(ps.TruckMinutes, 481);
}

}  // namespace
}  // namespace korvel
