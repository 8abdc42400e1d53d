/*
 * Drives the iteration through a scripted console and checks both the screens it leaves and the
 * state it hands on. IterationPlant supplies a small state whose handling chart differs from its
 * production chart; SilentReRun turns it into a re-run that starts at a chosen pass and budget. A
 * key script must answer the prompts in the order the code asks them, one Enter to a prompt,
 * because After and AtKey pick screens by that count. FindCycleStart and AdoptHandlingChart are
 * also tested alone, and the last two tests pin what clearing the state keeps.
 */
#include "korvel/handling/handling_iteration.h"

#include <gtest/gtest.h>

#include <string>

#include "console/testing/rig.h"
#include "console/testing/screen_rows.h"
#include "korvel/handling/routes.h"
#include "korvel/relchart/closeness_codes.h"
#include "korvel/relchart/code_values.h"

namespace korvel {
namespace {

using console::At;
using console::Cell;
using console::Rig;
using console::SoundEvent;
using console::Text;
using console::TextScreen;

// The codes of routes (1, 2), (1, 3), (2, 3), both halves.
void SetChart(Table2<std::string, 22, 22>& chart, const std::string& codes) {
  int k = 0;
  for (const Route& route : Routes(3)) {
    chart[route.i][route.j] = chart[route.j][route.i] = std::string(1, codes[k++]);
  }
  for (int d = 1; d <= 3; ++d) chart[d][d] = "S";
}

std::string Codes(const Table2<std::string, 22, 22>& chart) { return chart[1][2] + chart[1][3] + chart[2][3]; }

// Three departments whose routes run conveyors at 10, 20 and 30 a day: the
// run's first handling chart is AIU, every later one UIA. The production
// chart is all I. Nodal diagram 1 2 / 3 -, layout 1 1 2 / 3 - 2, score 12.
ProblemState IterationPlant() {
  ProblemState ps;
  ps.DeptCount = 3;
  ps.Recommendation = {0, 8, 8, 8};
  // Entry 0 is padding, as routes count from 1. The costs below add up to TotalHandlingCost, 10 +
  // 20 + 30 = 60, the figure the cycle test looks for in CostHistory.
  ps.RecommendedCost = {0, 10, 20, 30};
  ps.RouteTruckType = {0, 4, 4, 4};
  ps.TotalHandlingCost = 60;
  ps.CodeValues = kDefaultCodeValues;
  ps.HandlingPct = kDefaultCodePercent;
  SetChart(ps.RelCode, "III");
  RelValuesFromCodes(ps, ps);
  ps.NodalSize = 2;
  ps.NodalCopy[1] = {0, 1, 2};
  ps.NodalCopy[2] = {0, 3, 0};
  ps.GridRows = 2;
  ps.GridCols = 3;
  ps.LayoutGrid[1] = {0, 1, 1, 2};
  ps.LayoutGrid[2] = {0, 3, 0, 2};
  ps.LastScore = 12;
  // The value after the first diagram has been counted; the first HandlingChartIteration raises it
  // to 2 and stores the diagram in slot 2.
  ps.PassNumber = 1;
  return ps;
}

// The plant in a silent re-run of pass `pass` with `left` iterations left,
// after the run's first chart.
ProblemState SilentReRun(int16 pass, int16 left) {
  ProblemState ps = IterationPlant();
  ps.IterationMode = true;
  ps.ShowIterations = false;
  // Past the first chart, AssignHandlingCodes produces UIA, which still differs from the all-I
  // production chart, so these runs do not end by agreement.
  ps.ChartsMade = 3;
  ps.IterationsLeft = left;
  ps.PassNumber = pass;
  return ps;
}

// The answers of the run with the user up to the iteration question: the
// shares kept, the chart seen.
constexpr char kToTheQuestion[] = "N\r\r";

TEST(HandlingChartIteration, DecliningEndsTheProblemsHandling) {
  Rig rig(std::string(kToTheQuestion) + "n\r");
  ProblemState ps = IterationPlant();
  ps.NodalHistory[5][1][1] = 4;
  ps.ScoreHistory[1] = 9;
  ASSERT_TRUE(rig.Run([&] { HandlingChartIteration(ps, rig.con); }));
  EXPECT_TRUE(ps.IterationConverged);
  EXPECT_FALSE(ps.IterationMode);
  EXPECT_EQ(ps.IterationsLeft, 0);
  EXPECT_EQ(ps.PassNumber, 1);
  // The chart from the handling costs was made, yet the production chart stands, because the
  // refusal comes before it is adopted.
  EXPECT_EQ(Codes(ps.RelCode), "III");
  EXPECT_EQ(Codes(ps.HandlingRelCode), "AIU");
  EXPECT_EQ(ps.ChartsMade, 1);
  EXPECT_EQ(ps.NodalHistory[5][1][1], 0);  // the histories start again with the user
  EXPECT_EQ(ps.ScoreHistory[1], 0);
  EXPECT_EQ(rig.Final().pen, (Cell{' ', 7, 0, false}));
}

TEST(HandlingChartIteration, TheIterationQuestionsRefuseBadAnswers) {
  Rig rig(std::string(kToTheQuestion) + "x\rY\r100\r0\r2\rmaybe\rN\r");
  ProblemState ps = IterationPlant();
  ASSERT_TRUE(rig.Run([&] { HandlingChartIteration(ps, rig.con); }));

  // After(n) is the screen once the nth Enter is taken. The opening uses two, so x is the third, Y
  // the fourth, 100 the fifth, 0 the sixth, 2 the seventh and maybe the eighth.
  const TextScreen& refused = rig.After(3);
  EXPECT_EQ(Text(refused, 8, 15), "<<<<<<<<<<<<<<<<<<<<<<<<  >>>>>>>>>>>>>>>>>>>>>>>>>");
  EXPECT_EQ(At(refused, 8, 15), (Cell{'<', 14, 1, false}));
  EXPECT_EQ(Text(refused, 9, 16), "Would you like to start the interative process of");
  EXPECT_EQ(Text(refused, 10, 16), "comparing the Material Handling relationship chart");
  EXPECT_EQ(Text(refused, 11, 16), "to the one created by the production rate Y/N? x");
  EXPECT_EQ(Text(refused, 12), "type Y or N");
  EXPECT_EQ(Text(rig.After(5), 14, 16), "How many iterations do you want to be run (MAX = 99)? 100");
  EXPECT_EQ(Text(rig.After(5), 15), "too many / invalid");
  // Both refusals share row 15, since the question returns to row 14 each time; that is why each
  // is read from its own screen.
  EXPECT_EQ(Text(rig.After(6), 15), " <<-- out of range/invalid -->>");
  EXPECT_EQ(Text(rig.After(8), 16, 16), "Do you wish to see each iteration (Y/N)? maybe");
  EXPECT_EQ(Text(rig.After(8), 17), "Type Y/y for YES and N/n for NO");

  // Two iterations asked: the budget counts this pass too.
  EXPECT_EQ(ps.IterationsAsked, 3);
  EXPECT_EQ(ps.IterationsLeft, 2);
  EXPECT_FALSE(ps.ShowIterations);
  EXPECT_TRUE(ps.IterationMode);
  EXPECT_FALSE(ps.IterationConverged);
  EXPECT_EQ(ps.PassNumber, 2);
  EXPECT_EQ(Codes(ps.RelCode), "AIU");
  EXPECT_EQ(ps.RelValue[1][2], 4);
  EXPECT_EQ(ps.RelValue[3][2], 0);
  EXPECT_EQ(ps.NodalHistory[2], (Table2<int16, 10, 10>{{{}, {0, 1, 2}, {0, 3, 0}}}));
}

TEST(HandlingChartIteration, OneIterationRunsOneReRun) {
  // An answer of 1 gives a budget of 2: the pass with the user leaves 1, the re-run leaves 0 and
  // ends the iteration. With the iterations shown, either pass takes two further Enters at its
  // end.
  Rig rig(std::string(kToTheQuestion) + "Y\r1\rY\r\r\r" + "\r\r");
  ProblemState ps = IterationPlant();
  ASSERT_TRUE(rig.Run([&] {
    HandlingChartIteration(ps, rig.con);
    EXPECT_TRUE(ps.IterationMode);
    EXPECT_FALSE(ps.IterationConverged);
    EXPECT_EQ(ps.IterationsLeft, 1);
    HandlingChartIteration(ps, rig.con);  // the re-run, shown
  }));
  const TextScreen& first_end = rig.After(6);
  const int end = RowOf(first_end, "End of iteration # 1");
  ASSERT_GT(end, 0) << ScreenText(first_end);
  EXPECT_EQ(Text(first_end, end - 1), "");
  EXPECT_EQ(Text(rig.After(7), end + 2), "hit ENTER to continue");
  EXPECT_GT(RowOf(rig.After(8), "End of iteration # 2"), 0);

  EXPECT_EQ(Codes(ps.RelCode), "UIA");  // the re-run's chart bands from the dearest
  EXPECT_EQ(ps.PassNumber, 3);
  EXPECT_EQ(ps.IterationsLeft, 0);
  EXPECT_TRUE(ps.IterationConverged);
  EXPECT_FALSE(ps.IterationMode);  // a later problem starts with the user again
}

TEST(HandlingChartIteration, ChartsThatAgreeEndTheIteration) {
  Rig rig(std::string(kToTheQuestion) + "Y\r3\rN\r\r");
  ProblemState ps = IterationPlant();
  SetChart(ps.RelCode, "AIU");
  ps.RelCode[1][3] = " I ";  // compared without its blanks
  ASSERT_TRUE(rig.Run([&] { HandlingChartIteration(ps, rig.con); }));
  const TextScreen& equal = rig.Final();
  EXPECT_EQ(Text(equal, 12), "After  1  iterations, the RELationships became equal");
  EXPECT_EQ(At(equal, 12, 1), (Cell{'A', 14, 1, false}));
  EXPECT_EQ(Text(equal, 13), "hit ENTER to continue");
  EXPECT_TRUE(ps.IterationConverged);
  EXPECT_FALSE(ps.IterationMode);
  // Three asked makes a budget of 4. Agreement does not clear it, and the usual step at the end of
  // the pass takes it to 3.
  EXPECT_EQ(ps.IterationsLeft, 3);
}

TEST(HandlingChartIteration, ALayoutThatRepeatsEndsTheIterationAsACycle) {
  // One Enter for each of ShowCycle's five prompts; AtKey(0) to AtKey(4) are the screens standing
  // at them.
  Rig rig("\r\r\r\r\r");
  // PassNumber rises to 4, so cost slots 1 and 2 are searched and slot 2 matches 60. Diagram slot
  // 3 then matches, giving start 2, and ScoreHistory[2] agrees with LastScore.
  ProblemState ps = SilentReRun(3, 5);
  ps.CostHistory[1] = 70;
  ps.CostHistory[2] = 60;  // pass 1 cost as much as this one, pass 3
  ps.CostHistory[3] = 60;
  ps.NodalHistory[2][1][1] = 2;
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j) ps.NodalHistory[3][i][j] = ps.NodalCopy[i][j];
  ps.ScoreHistory[2] = 12;
  ASSERT_TRUE(rig.Run([&] { HandlingChartIteration(ps, rig.con); }));

  const TextScreen& cycle = rig.AtKey(0);
  EXPECT_EQ(Text(cycle, 1), "After 3 iterations, the process became cyclic with a duration of 2 cycles");
  EXPECT_EQ(Text(cycle, 2) + Text(cycle, 3),  // wider than the screen
            "The last iteration was the same as iteration # 2 with the following charateristics:");
  EXPECT_EQ(Text(cycle, 4), "hit Enter to continue");
  EXPECT_EQ(At(cycle, 1, 1).fg, 14);
  EXPECT_EQ(rig.sounds(), (std::vector<SoundEvent>{{0, 0, true}}));

  const TextScreen& nodal = rig.AtKey(1);
  EXPECT_EQ(Text(nodal, 1), "The corresponding NODAL diagram was:");
  EXPECT_EQ(Text(nodal, 2), "     1    2");
  EXPECT_EQ(Text(nodal, 5), "     3");
  EXPECT_EQ(At(nodal, 2, 11).fg, 2);

  const TextScreen& layout = rig.AtKey(2);
  EXPECT_EQ(Text(layout, 1), "The following was the LAYOUT:");
  EXPECT_EQ(Text(layout, 4), "     1 1 2");
  EXPECT_EQ(Text(layout, 5), "     3   2");
  EXPECT_EQ(At(layout, 5, 6).fg, 3);
  EXPECT_TRUE(At(layout, 5, 6).tile);  // a picture of it shows the blocks as blocks
  EXPECT_FALSE(At(layout, 1, 1).tile);
  EXPECT_EQ(Text(layout, 6), "    The SCORE =  12");
  EXPECT_EQ(At(layout, 6, 5).fg, 7);
  EXPECT_EQ(Text(layout, 7), "hit Enter to continue");

  EXPECT_EQ(Text(rig.AtKey(3), 8), "TOTAL MH COST = $    60");
  const std::string handling =
      "With the following MH system assignment:\n"
      "\n"
      " MH system is CONVEYOR on route  1  with daily total cost of $ 10\n"
      " MH system is CONVEYOR on route  2  with daily total cost of $ 20\n"
      " MH system is CONVEYOR on route  3  with daily total cost of $ 30\n"
      "hit Enter to continue\n";
  EXPECT_EQ(ScreenText(rig.AtKey(4)).substr(ScreenText(rig.AtKey(4)).find("With")), handling + std::string(10, '\n'));

  EXPECT_FALSE(ps.IterationMode);
  EXPECT_FALSE(ps.IterationConverged);  // the problem ends all the same
  // The cycle branch takes nothing off the budget; IterationMode alone stops the next pass.
  EXPECT_EQ(ps.IterationsLeft, 5);
  EXPECT_EQ(ps.PassNumber, 4);
}

TEST(HandlingChartIteration, TheLastHistorySlotEndsTheIteration) {
  {
    Rig rig("");
    // Pass 99 still has a slot: the number rises to 100 and the diagram is kept there. The
    // iterations left are then dropped, as a further pass would need slot 101.
    ProblemState ps = SilentReRun(99, 5);
    ASSERT_TRUE(rig.Run([&] { HandlingChartIteration(ps, rig.con); }));
    EXPECT_EQ(ps.PassNumber, kLastPass);
    EXPECT_EQ(ps.NodalHistory[kLastPass][1][2], 2);
    EXPECT_EQ(ps.IterationsLeft, 0);
    EXPECT_TRUE(ps.IterationConverged);
    EXPECT_FALSE(ps.IterationMode);
  }
  {
    Rig rig(std::string(kToTheQuestion) + "Y\r5\rN\r");
    ProblemState ps = IterationPlant();
    // Already at the last slot, so FindCycleStart is not called and PassNumber stays where it is,
    // while the budget of 6 is cut to 0.
    ps.PassNumber = kLastPass;
    ASSERT_TRUE(rig.Run([&] { HandlingChartIteration(ps, rig.con); }));
    EXPECT_EQ(ps.PassNumber, kLastPass);
    EXPECT_EQ(ps.IterationsLeft, 0);
    EXPECT_TRUE(ps.IterationConverged);
    EXPECT_FALSE(ps.IterationMode);
  }
}

TEST(HandlingChartIteration, ASilentReRunShowsNothing) {
  Rig rig("");
  ProblemState ps = SilentReRun(2, 4);
  ASSERT_TRUE(rig.Run([&] { HandlingChartIteration(ps, rig.con); }));
  EXPECT_EQ(ScreenText(rig.Final()), std::string(25, '\n'));
  EXPECT_EQ(ps.IterationsLeft, 3);
  EXPECT_TRUE(ps.IterationMode);
  EXPECT_EQ(ps.HandlingPct, kDefaultCodePercent);  // a re-run keeps the shares
}

TEST(FindCycleStart, AnEarlierPassWithTheSameTotalAndDiagram) {
  const Table2<int16, 10, 10> current{{{}, {0, 1, 2}, {0, 3, 0}}};
  const Table2<int16, 10, 10> other{{{}, {0, 2, 1}, {0, 3, 0}}};
  struct Case {
    const char* what;
    int16 pass_before;
    std::array<std::int32_t, 4> costs;  // slots 0..3
    std::array<bool, 4> same_diagram;   // slots 0..3 hold `current`, else `other`
    std::optional<int> start;
  };
  // With pass_before 3 the call works as pass 4: cost slots 1 and 2 are searched, slot 3 being the
  // current total, and a diagram in slot s gives start s - 1. With pass_before 1 no cost slot is
  // searched, so the matching diagram in slot 1 counts for nothing.
  const Case cases[] = {
      {"pass 2 of 3 repeats", 3, {0, 70, 60, 60}, {false, false, false, true}, 2},
      {"the earliest repeat", 3, {0, 70, 60, 60}, {false, false, true, true}, 1},
      {"only this pass's own total matches", 3, {0, 70, 50, 60}, {false, false, true, true}, std::nullopt},
      {"the total, not the diagram", 3, {0, 60, 70, 60}, {false, false, false, false}, std::nullopt},
      {"the first pass has no earlier one", 1, {0, 60, 0, 0}, {false, true, false, false}, std::nullopt},
  };
  for (const Case& c : cases) {
    ProblemState ps;
    ps.PassNumber = c.pass_before;
    // The fraction is lost in the conversion to a whole number, so this total equals a history
    // entry of 60.
    ps.TotalHandlingCost = 60.4f;
    for (int slot = 0; slot < 4; ++slot) {
      ps.CostHistory[slot] = c.costs[slot];
      ps.NodalHistory[slot] = c.same_diagram[slot] ? current : other;
    }
    for (int i = 0; i <= 10; ++i)
      for (int j = 0; j <= 10; ++j) ps.NodalCopy[i][j] = current[i][j];
    EXPECT_EQ(FindCycleStart(ps, ps, ps), c.start) << c.what;
    EXPECT_EQ(ps.PassNumber, c.pass_before + 1) << c.what;
    EXPECT_EQ(ps.NodalHistory[ps.PassNumber], current) << c.what;
  }

  ProblemState first;  // the run's first diagram shown: no history yet
  EXPECT_EQ(FindCycleStart(first, first, first), std::nullopt);
  EXPECT_EQ(first.PassNumber, 1);
  EXPECT_EQ(first.NodalHistory[1], (Table2<int16, 10, 10>{}));
}

TEST(AdoptHandlingChart, ReplacesTheChartAndTellsWhetherItDiffered) {
  struct Case {
    const char* production;
    bool differ;
  };
  // AIE differs on the last route only and XIU on the first only, so a comparison that missed
  // either end would show.
  const Case cases[] = {{"AIU", false}, {"AIE", true}, {"XIU", true}};
  for (const Case& c : cases) {
    ProblemState ps = IterationPlant();
    SetChart(ps.RelCode, c.production);
    SetChart(ps.HandlingRelCode, "AIU");
    // A planted figure that survives only if the values are not made again: it gives way to 4, the
    // worth of A, when a code differed.
    ps.RelValue[1][2] = ps.RelValue[2][1] = 99;
    EXPECT_EQ(AdoptHandlingChart(ps, ps), c.differ) << c.production;
    EXPECT_EQ(Codes(ps.RelCode), "AIU");
    EXPECT_EQ(ps.RelCode[3][2], "U");
    EXPECT_EQ(ps.RelValue[2][1], c.differ ? 4 : 99) << c.production;
  }
}

TEST(ClearProblem, ANewProblemKeepsTheRunsCountersAndFirstTotalButNotTheIteration) {
  // The re-run state already carries non-zero counters, budget and percentages; the lines below
  // fill other fields, so a zero afterwards proves the clearing.
  ProblemState ps = SilentReRun(7, 3);
  ps.FirstTotal = 107.5f;
  ps.IterationsAsked = 4;
  ps.CostHistory[2] = 60;
  ps.NodalHistory[3][1][1] = 1;
  ps.HandlingRelCode[1][2] = "A";
  ps.TruckRouteCost[4][1] = 50;
  ps.RouteTruckType[1] = 3;
  ps.Recommendation[1] = 3;
  ps.TotalHandlingCost = 60;
  ClearProblem(ps);
  EXPECT_EQ(ps.PassNumber, 7);
  EXPECT_EQ(ps.ChartsMade, 3);
  EXPECT_EQ(ps.FirstTotal, 107.5f);
  EXPECT_FALSE(ps.ShowIterations);
  EXPECT_EQ(ps.IterationsAsked, 0);
  EXPECT_EQ(ps.IterationsLeft, 0);
  EXPECT_EQ(ps.CostHistory[2], 0);
  EXPECT_EQ(ps.NodalHistory[3][1][1], 0);
  EXPECT_EQ(ps.HandlingRelCode[1][2], "");
  EXPECT_EQ(ps.HandlingPct, (std::array<real32, 5>{}));
  EXPECT_EQ(ps.TruckRouteCost[4][1], 0);
  EXPECT_EQ(ps.RouteTruckType[1], 0);
  EXPECT_EQ(ps.Recommendation[1], 0);
  EXPECT_EQ(ps.TotalHandlingCost, 0);
}

TEST(ClearForIteration, KeepsTheBudgetTheSharesAndTheHistories) {
  ProblemState ps = SilentReRun(7, 3);
  ps.CostHistory[2] = 60;
  ps.NodalHistory[3][1][1] = 1;
  ps.ScoreHistory[2] = 12;
  // Unlike ClearProblem, this must spare the histories, since FindCycleStart and the score test
  // compare a later pass with them, and IterationMode, without which the next
  // HandlingChartIteration would start over with the user and wipe them.
  ClearForIteration(ps);
  EXPECT_EQ(ps.IterationsLeft, 3);
  EXPECT_EQ(ps.HandlingPct, kDefaultCodePercent);
  EXPECT_EQ(ps.CostHistory[2], 60);
  EXPECT_EQ(ps.NodalHistory[3][1][1], 1);
  EXPECT_EQ(ps.ScoreHistory[2], 12);
  EXPECT_TRUE(ps.IterationMode);
}

}  // namespace
}  // namespace korvel
