/*
 * Shows the layout, offers to save it and carries out the modification chosen, round after round,
 * until a choice has to be handled by the caller. ProblemState carries everything between the
 * steps: an interchange rewrites the nodal diagram and its copy, rebuilds the layout from them,
 * and the next round draws the result. A rebuild without room leaves the menu just as choice 4
 * does.
 */
#include "korvel/modify/modification_menu.h"

#include <string>
#include <vector>

#include "host/numbers.h"
#include "korvel/layout/block_layout.h"
#include "korvel/layout/layout_display.h"
#include "korvel/layout/nodal_placement.h"
#include "korvel/modify/automatic_improvement.h"
#include "korvel/modify/block_interchange.h"
#include "korvel/modify/fix_departments.h"
#include "korvel/state/questions.h"
#include "korvel/store/saved_layouts.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

// The window is left at rows 20 to 25 on return, and the layout drawn above it stays on screen.
MenuOutcome AskDistances(Console& con) {
  SetTextWindow(con, 20, 25);
  ClearTextWindow(con);
  return AskYes(con, "Do you wish the distances to be computed for you; (Y/N)", {" Type  Y or N "})
             ? MenuOutcome::ComputeDistances
             : MenuOutcome::MeasureDistances;
}

void AskTwoDepartments(const ProblemState& ps, Console& con, int* d1, int* d2) {
  for (;;) {
    const std::vector<std::string> parts =
        SplitAnswers(Ask(con, "Type in the two departments separated by a commas ---,---"));
    const std::string first = TrimBlanks(parts[0]);
    const std::string second = parts.size() > 1 ? TrimBlanks(parts[1]) : "";
    if (first.size() > 2 || second.size() > 2) {
      PrintLine(con, " ... VALUE(S) OUT OF RANGE / INVALID ");
      continue;
    }
    // Rounded and compared as double, so the cast to int comes only after the range is known to be
    // good. ".5" rounds to 0 and is refused; an absent second number also fails here.
    const double a = RoundHalfEven(ValueOf(first)), b = RoundHalfEven(ValueOf(second));
    if (a < 1 || a > ps.DeptCount) {
      PrintLine(con, "first DEPT. OUT OF RANGE / INVALID");
    } else if (b < 1 || b > ps.DeptCount) {
      PrintLine(con, "second DEPT. OUT OF RANGE / INVALID");
    } else {
      *d1 = static_cast<int>(a);
      *d2 = static_cast<int>(b);
      return;
    }
  }
}

}  // namespace

bool InterchangeDepartments(ProblemState& ps, Console& con) {
  int d1 = 0, d2 = 0;
  AskTwoDepartments(ps, con, &d1, &d2);
  // The diagram as last shown, with the last node of each department.
  struct Node {
    // Nodes count from 1, so i == 0 means that the department was not found.
    int i = 0, j = 0;
  } node1, node2;
  for (int i = 1; i <= ps.NodalSize; ++i)
    for (int j = 1; j <= ps.NodalSize; ++j) {
      const int d = ps.NodalDiagram[i][j] = ps.NodalCopy[i][j];
      if (d == d1) node1 = {i, j};
      if (d == d2) node2 = {i, j};
    }
  // Each takes the other's node; one missing from a recalled diagram
  // leaves the other's node to it.
  if (node1.i != 0) ps.NodalDiagram[node1.i][node1.j] = ps.NodalCopy[node1.i][node1.j] = static_cast<int16>(d2);
  // Both places were found before either was written, so the order of the two writes does not
  // matter. With d1 == d2 the same number is written back and the layout is simply rebuilt.
  // Writing the copy too lets the next interchange start from this one.
  if (node2.i != 0) ps.NodalDiagram[node2.i][node2.j] = ps.NodalCopy[node2.i][node2.j] = static_cast<int16>(d1);
  ClearForRebuild(ps, ps);
  ClearScreen(con);
  ComputeNodalSize(ps, ps);
  return BuildLayout(ps, con);
}

MenuOutcome ModificationMenu(ProblemState& ps, Console& con, const std::optional<ImprovementEffort>& improve) {
  // The flag is dropped on failure, so a later call does not try the same recall again.
  if (ps.RecallPending && !LoadSavedProblemWithLayout(ps, con)) {
    ps.RecallPending = false;
    return MenuOutcome::RecallFailed;
  }
  for (;;) {
    // After a successful load the flag is still set, which gives the first drawing its score;
    // cleared below, it leaves later rounds without one.
    ShowLayout(ps, con, {.with_score = ps.RecallPending});
    ps.RecallPending = false;
    OfferLayoutSave(ps, con);
    switch (
        AskNumberedChoice(con,
                          std::string("1)INTERCHANGE two DEPTS, 2)FIX DEPTS, 3)INTERCHANGE BLOCKS, 4)FIX A DIMENSION,  "
                                      "5)NO (MORE) MODIFICATIONS") +
                              (improve ? ", 6)IMPROVE AUTOMATICALLY" : ""),
                          improve ? 6 : 5)) {
      case 1:
        if (!InterchangeDepartments(ps, con)) return MenuOutcome::FixDimension;
        break;
      case 2:
        FixDepartments(ps, con, FixedFrom::Menu);
        return MenuOutcome::FixDepartments;
      case 3:
        InterchangeBlocks(ps, con);
        break;
      case 4:
        return MenuOutcome::FixDimension;
      // Reached only when improve holds a value, since the highest choice accepted is 5 otherwise;
      // the dereference relies on that.
      case 6:
        ImproveAutomatically(ps, con, *improve);
        break;
      default:
        return AskDistances(con);
    }
  }
}

}  // namespace korvel
