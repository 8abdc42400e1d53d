#include "korvel/control/problem_driver.h"

#include <optional>

#include "console/colours.h"
#include "korvel/control/block_counts.h"
#include "korvel/control/chart_setup.h"
#include "korvel/control/departments.h"
#include "korvel/distance/compute_distances.h"
#include "korvel/distance/measure_distances.h"
#include "korvel/handling/conveyor_design.h"
#include "korvel/handling/handling_analysis.h"
#include "korvel/handling/handling_iteration.h"
#include "korvel/handling/handling_requests.h"
#include "korvel/layout/block_layout.h"
#include "korvel/layout/layout_display.h"
#include "korvel/layout/nodal_placement.h"
#include "korvel/modify/fix_departments.h"
#include "korvel/modify/layout_dimensions.h"
#include "korvel/modify/modification_menu.h"
#include "korvel/relchart/code_values.h"
#include "korvel/store/data_files.h"
#include "korvel/store/input_files.h"

namespace korvel {

using namespace console;

namespace {

// The modification menu, and the dimension dialogue after its
// choice 4 or after a rebuild without room, until the menu leaves the loop.
MenuOutcome ModifyLayout(ProblemState& ps, Console& con, const Options& options) {
  for (;;) {
    const MenuOutcome outcome = ModificationMenu(ps, con, options.improve);
    if (outcome != MenuOutcome::FixDimension) return outcome;
    ChangeLayoutDimensions(ps, con);
  }
}

// The departments on the nodal diagram, placed again around
// the ones fixed by hand until the user sees a neighbour for every one, the
// block layout with its display and score, then the modification loop, from
// which a fixing of departments comes back to the placement. Returns how the
// loop was left, which tells how the distances are found; the handling-cost
// iteration has no loop and computes them, and ends when its rebuilt layout
// finds no room (nothing is returned then: the last complete pass stands).
std::optional<MenuOutcome> LayOutDepartments(ProblemState& ps, Console& con, const Options& options) {
  for (;;) {
    for (;;) {
      PlaceDepartments(ps, ps);
      if (ShowNodalDiagram(ps, con)) break;
      FixDepartments(ps, con, FixedFrom::NodalDiagram);
    }
    if (!ps.IterationMode) {
      if (ps.FixedDepts) {
        ClearForRebuild(ps, ps);
        ComputeNodalSize(ps, ps);
      } else {
        AskBlocks(ps, con);
      }
    }
    const bool built = BuildLayout(ps, con);
    if (ps.IterationMode) {
      if (built) return MenuOutcome::ComputeDistances;
      EndIteration(ps, ps);
      return std::nullopt;
    }
    if (!built) ChangeLayoutDimensions(ps, con);
    const MenuOutcome outcome = ModifyLayout(ps, con, options);
    if (outcome != MenuOutcome::FixDepartments) return outcome;
  }
}

// The distances as the modification loop was left (the
// handling-cost iteration computes them).
void FindDistances(ProblemState& ps, Console& con, MenuOutcome outcome) {
  if (outcome == MenuOutcome::MeasureDistances) {
    MeasureDistances(ps, con);
  } else {
    ComputeDistances(ps, con);
    ResetTextWindow(con);
  }
}

// The material handling of the layout: the user's requests and the
// conveyor limits (not asked again by the iteration's re-runs), then the
// handling run itself.
void AnalyseHandling(ProblemState& ps, Console& con, const Options& options) {
  if (!ps.IterationMode) {
    ClearScreen(con);
    AssignHandlingByCursor(ps, con);
    ClearScreen(con);
    SetColour(con, Yellow, Black);
    MoveCursor(con, 12, 12);
    Ask(con, " *** HIT ENTER TO RUN THE CONVEYOR ROUTINE  ***", {false, false});
    SetColour(con, White, Black);
    AskConveyorLimits(ps, con);
  }
  RunHandlingAnalysis(ps, con, options.handling_report);
}

// True when the handling-cost iteration goes on and the problem is
// laid out again from the nodal size.
bool IterateAgain(ProblemState& ps, Console& con) {
  if (ps.IterationConverged) {
    ps.IterationConverged = false;
    return false;
  }
  if (!ps.IterationMode) return false;
  ClearForIteration(ps);
  if (!IsSilent(ps)) ClearScreen(con);
  return true;
}

// Distances, handling and the iteration's decision after a layout.
bool FinishPass(ProblemState& ps, Console& con, MenuOutcome outcome, const Options& options) {
  FindDistances(ps, con, outcome);
  AnalyseHandling(ps, con, options);
  return IterateAgain(ps, con);
}

}  // namespace

void StartNewProblem(ProblemState& ps, Console& con) {
  // Not AskYes: the answer is kept, and a refused one clears the screen.
  for (;;) {
    ClearScreen(con);
    ClearProblem(ps);
    SetColour(con, Brown, Black);
    PrintLine(con, "Will you need any of the data from the previous problem (i.e. if you had ");
    ps.ReuseInput = Ask(con, "requested to save them - Y/N)");
    if (IsYes(ps.ReuseInput)) {
      SetColour(con, White, Black);
      if (!LoadSavedProblem(ps, con)) continue;
      ps.ReuseMark = true;
      return;
    }
    if (IsNo(ps.ReuseInput)) break;
  }
  ps.SaveInput.clear();
  AskDeptCount(ps, con);
  AskSaveInput(ps, con);
}

void AskSaveInput(ProblemState& ps, Console& con) {
  // Not AskYes: the answer is kept, and a refused one clears the screen.
  for (;;) {
    ClearScreen(con);
    SetColour(con, Blue, White);
    MoveCursor(con, 8, 12);
    Print(con, "Do you wish to SAVE your input data (i.e. # of Depts.,");
    MoveCursor(con, 9, 12);
    Print(con, "Items attributes, REL. chart, AREA/BLOCKS, DISTANCE)");
    MoveCursor(con, 10, 12);
    ps.SaveInput = Ask(con, "on disk? (Y/N)");
    if (IsNo(ps.SaveInput)) return;
    if (IsYes(ps.SaveInput)) break;
  }
  MoveCursor(con, 22, 13);
  SetColour(con, Blinking(Red), White);
  PrintLine(con, "(Place your disk in the A drive and hit ENTER to continue)");
  Ask(con, "                (Make sure you have a SUBDIRECTORY named DATA on A)", {false, false});
  SetColour(con, Blue, White);
  ps.SaveNodalSize = true;
  std::string err;
  if (!WriteNumberFile(con, kDeptCountFile, {static_cast<double>(ps.DeptCount)}, &err)) ReportFileError(con, err);
}

bool AskAnotherProblem(Console& con) {
  ClearScreen(con);
  // Not AskYes: the question goes back to row 18, its hint stays on the line.
  for (;;) {
    MoveCursor(con, 18, 9);
    const std::string answer = Ask(con, "DO YOU WISH TO RUN ANOTHER PROBLEM (Y/N)");
    if (IsYes(answer)) {
      Tone(con, 2000, 1);
      return true;
    }
    if (IsNo(answer)) return false;
    Print(con, "Type Y/y for YES or N/n for NO");
  }
}

void LayOutProblem(ProblemState& ps, Console& con, const Options& options) {
  for (;;) {  // the handling-cost iteration repeats these steps
    SizeNodalDiagram(ps, con);
    if (!ps.IterationMode && !IsYes(ps.ReuseInput)) {
      PrintLine(con);
      ClearTextWindow(con);
      Ask(con, "HIT ENTER TO SEE THE TOTALS");
    }
    ComputeClosenessTotals(ps, con);
    const std::optional<MenuOutcome> outcome = LayOutDepartments(ps, con, options);
    if (!(outcome ? FinishPass(ps, con, *outcome, options) : IterateAgain(ps, con))) return;
  }
}

ProblemEnd RunProblem(ProblemState& ps, Console& con, DriverEntry entry, const Options& options) {
  if (entry == DriverEntry::NewProblem) {
    ClearScreen(con);
    SetUpRelChart(ps, con);
    SetCodeValues(ps, con);
    LayOutProblem(ps, con, options);
  } else {
    MenuOutcome outcome = ModifyLayout(ps, con, options);
    if (outcome == MenuOutcome::RecallFailed) return ProblemEnd::RecallFailed;
    if (outcome == MenuOutcome::FixDepartments) outcome = *LayOutDepartments(ps, con, options);  // no iteration here
    if (FinishPass(ps, con, outcome, options)) LayOutProblem(ps, con, options);
  }
  return AskAnotherProblem(con) ? ProblemEnd::AnotherProblem : ProblemEnd::EndOfRun;
}

}  // namespace korvel
