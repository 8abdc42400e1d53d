/*
 * Closes one pass of the layout and decides whether another one follows. HandlingChartIteration
 * builds a relationship chart from the handling costs, puts it in place of the one the layout was
 * made from, and then tests for agreement, a repeated layout and an exhausted budget. The outcome
 * travels back in ProblemState, chiefly through IterationMode, IterationConverged and
 * IterationsLeft. PassNumber indexes the histories and is raised midway, in FindCycleStart, so
 * code after that call subtracts 1 to name the pass just made.
 */
#include "korvel/handling/handling_iteration.h"

#include <string>
#include <string_view>

#include "console/colours.h"
#include "host/numbers.h"
#include "korvel/handling/handling_chart.h"
#include "korvel/handling/handling_report.h"
#include "korvel/handling/route_list.h"
#include "korvel/handling/routes.h"
#include "korvel/layout/layout_display.h"
#include "korvel/relchart/code_values.h"
#include "korvel/state/questions.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

int AskIterationCount(Console& con) {
  for (;;) {
    MoveCursor(con, 14, 16);
    const std::string answer = Ask(con, "How many iterations do you want to be run (MAX = 99)");
    if (answer.size() > 2) {
      PrintLine(con, "too many / invalid");
      continue;
    }
    const double count = RoundHalfEven(ValueOf(answer));
    if (count >= 1 && count <= 99) return static_cast<int>(count);
    PrintLine(con, " <<-- out of range/invalid -->>");
  }
}

// "Would you like to start the interative process ...": on yes the budget
// and whether the iterations are shown, and IterationMode on.
bool AskStartIteration(ProblemState& ps, Console& con) {
  SetColour(con, Yellow, Blue);
  ClearScreen(con);
  MoveCursor(con, 8, 15);
  Print(con, "<<<<<<<<<<<<<<<<<<<<<<<<  >>>>>>>>>>>>>>>>>>>>>>>>>");
  MoveCursor(con, 9, 16);
  Print(con, "Would you like to start the interative process of");
  MoveCursor(con, 10, 16);
  Print(con, "comparing the Material Handling relationship chart");
  // Not AskYes: the question goes back to row 11.
  for (;;) {
    MoveCursor(con, 11, 16);
    const std::string answer = Ask(con, "to the one created by the production rate Y/N");
    if (IsNo(answer)) return false;
    if (IsYes(answer)) break;
    PrintLine(con, "type Y or N");
  }
  PrintLine(con);
  // One more than the user's number, because HandlingChartIteration takes one off at the end of
  // the current pass too. An answer of 2 stores 3, and 2 are left once this pass is done.
  ps.IterationsAsked = ps.IterationsLeft = static_cast<int16>(AskIterationCount(con) + 1);
  // Not AskYes: the question goes back to row 16.
  for (;;) {
    MoveCursor(con, 16, 16);
    const std::string answer = Ask(con, "Do you wish to see each iteration (Y/N)");
    if (IsYes(answer) || IsNo(answer)) {
      ps.ShowIterations = IsYes(answer);
      ps.IterationMode = true;
      return true;
    }
    PrintLine(con, "Type Y/y for YES and N/n for NO");
  }
}

void ShowChartsEqual(const ProblemState& ps, Console& con) {
  SetColour(con, Yellow, Blue);
  ClearScreen(con);
  MoveCursor(con, 12, 1);
  PrintLine(con,
            "After " + Num(ps.IterationsAsked - ps.IterationsLeft + 1) + " iterations, the RELationships became equal");
  Ask(con, "hit ENTER to continue", {.question_mark = false});
}

// The pass that repeats pass `start`: its nodal diagram, its layout with the
// score, and its handling with the costs of the chart.
void ShowCycle(const ProblemState& ps, Console& con, int start, const std::string& report) {
  // PassNumber already stands one past the pass just made. With PassNumber 4 and start 2 the
  // screen speaks of 3 iterations, a cycle of 4 - 2 = 2, and iteration 2 as the one repeated.
  ClearScreen(con);
  SetForeground(con, Yellow);
  Beep(con);
  PrintLine(con, "After" + Num(ps.PassNumber - 1) + "iterations, the process became cyclic with a duration of" +
                     Num(ps.PassNumber - start) + "cycles");
  PrintLine(con, "The last iteration was the same as iteration #" + Num(start) + "with the following charateristics:");
  Ask(con, "hit Enter to continue", {.question_mark = false});

  ClearScreen(con);
  PrintLine(con, "The corresponding NODAL diagram was:");
  for (int i = 1; i <= ps.NodalSize; ++i)
    for (int j = 1; j <= ps.NodalSize; ++j) {
      const int d = ps.NodalCopy[i][j];
      SetForeground(con, NodalColour(d));
      if (d == 0) continue;
      MoveCursor(con, NodeScreenRow(i), NodeScreenCol(j));
      Print(con, FieldFormat(d, "###"));
    }
  Ask(con, "", {.question_mark = false});

  ClearScreen(con);
  PrintLine(con, "The following was the LAYOUT:");
  for (int r = 1; r <= ps.GridRows; ++r) {
    MoveCursor(con, BlockScreenRow(r), BlockScreenCol(1));
    // The cursor is placed once a row and the blocks follow one another, so an empty block must be
    // printed too or the rest of the row would slide left.
    for (int c = 1; c <= ps.GridCols; ++c) {
      const int d = ps.LayoutGrid[r][c];
      SetForeground(con, LayoutColour(d));
      PrintTiles(con, BlockText(d));
    }
  }
  // In white: the last block may be empty, and its colour is black.
  MoveCursor(con, BlockScreenRow(ps.GridRows + 1), BlockScreenCol(1));
  SetForeground(con, White);
  PrintLine(con, "The SCORE = " + Num(ps.LastScore));
  Ask(con, "hit Enter to continue", {.question_mark = false});
  PrintTotal(con, "TOTAL MH COST = $", ps.TotalHandlingCost);
  Ask(con, " ", {.question_mark = false});
  PrintLine(con, "With the following MH system assignment:");
  PrintLine(con);
  PrintRouteList(ps, con);
  KeepHandlingSummary(ps, con, report);
  Ask(con, "hit Enter to continue", {.question_mark = false});
}

}  // namespace

bool AdoptHandlingChart(const ProblemState& ps, RelationshipChart& out) {
  bool differ = false;
  for (const Route& route : Routes(ps.DeptCount)) {
    const std::string& code = ps.HandlingRelCode[route.i][route.j];
    differ = differ || TrimBlanks(out.RelCode[route.i][route.j]) != TrimBlanks(code);
    out.RelCode[route.i][route.j] = out.RelCode[route.j][route.i] = code;
  }
  if (differ) RelValuesFromCodes(ps, out);
  return differ;
}

std::optional<int> FindCycleStart(const ProblemState& ps, IterationMarks& marks, HandlingResults& out) {
  // From here on pass is the raised number: entering with 3 gives 4, so this pass's diagram goes
  // to slot 4, its total is in slot 3, and slots 1 and 2 hold the totals to search.
  const int pass = ++marks.PassNumber;
  if (pass < 2) return std::nullopt;
  // The current total is already in slot pass - 1; the earlier passes'
  // totals stand before it.
  const std::int32_t total = ToInt32(out.TotalHandlingCost);
  bool found = false;
  for (int slot = 1; slot <= pass - 2; ++slot) found = found || out.CostHistory[slot] == total;
  auto& diagram = out.NodalHistory[pass];
  // Stored before the early return, since a later pass must be able to find this diagram even when
  // no total matches now.
  for (int i = 0; i < static_cast<int>(diagram.size()); ++i)
    for (int j = 0; j < static_cast<int>(diagram[i].size()); ++j) diagram[i][j] = ps.NodalCopy[i][j];
  if (!found) return std::nullopt;
  // Slot k - 1 was filled when PassNumber rose from k - 2, hence the result. A match in slot 3 is
  // met at k = 4 and returns 2; the lowest matching slot wins.
  for (int k = 2; k <= pass; ++k)
    if (out.NodalHistory[k - 1] == diagram) return k - 2;
  return std::nullopt;
}

void EndIteration(IterationMarks& marks, HandlingResults& out) {
  out.IterationsLeft = 0;
  marks.IterationMode = false;
  marks.IterationConverged = true;
}

void HandlingChartIteration(ProblemState& ps, Console& con, const std::string& report) {
  // IterationMode left on by the previous pass marks a re-run, which skips the opening questions
  // and must keep the percentages, and the histories that the cycle test reads.
  const bool with_user = !ps.IterationMode;
  if (with_user) {
    ps.HandlingPct = {};
    ps.NodalHistory = {};
    ps.ScoreHistory = {};
  }
  ShareFixedCosts(ps, ps);
  if (with_user) AskHandlingPct(ps, con);
  AssignHandlingCodes(ps, ps, ps);
  if (with_user) {
    ShowHandlingChart(ps, con);
    // A refusal leaves before AdoptHandlingChart and FindCycleStart, so RelCode and PassNumber
    // stay as they were.
    if (!AskStartIteration(ps, con)) {
      EndIteration(ps, ps);
      SetColour(con, White, Black);
      return;
    }
  }

  if (AdoptHandlingChart(ps, ps)) {
    ps.IterationConverged = false;
    ps.IterationMode = ps.IterationsLeft > 0;
  } else {
    ShowChartsEqual(ps, con);
    ps.IterationConverged = true;
    ps.IterationMode = false;
  }

  // A pass numbered kLastPass has no history slot for the diagram it leaves.
  std::optional<int> start;
  if (ps.PassNumber < kLastPass) start = FindCycleStart(ps, ps, ps);
  if (ps.ShowIterations && ps.PassNumber > 1) {
    PrintLine(con);
    PrintLine(con, "End of iteration #" + Num(ps.PassNumber - 1));
    Ask(con, "", {.question_mark = false});
  }
  // start is the earlier pass's number, so it indexes ScoreHistory directly. A repeat needs the
  // total, the diagram and the score to match; otherwise one iteration is spent.
  if (ps.PassNumber > 1 && start && ps.ScoreHistory[*start] == ps.LastScore) {
    ShowCycle(ps, con, *start, report);
    ps.IterationMode = false;
  } else {
    ps.IterationsLeft = Wrap16(ps.IterationsLeft - 1);
    if (ps.ShowIterations) Ask(con, "hit ENTER to continue", {.question_mark = false});
  }
  // The next pass would need a history slot beyond the last.
  if (ps.PassNumber >= kLastPass) ps.IterationsLeft = 0;
  // Overrides the IterationMode set after the chart comparison, which looked at the budget before
  // this pass was taken off it.
  if (ps.IterationsLeft <= 0) EndIteration(ps, ps);
  SetColour(con, White, Black);
}

}  // namespace korvel
