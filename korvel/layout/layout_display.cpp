/*
 * Draws the nodal diagram and the block layout on the text screen, both positioned by the
 * constexpr functions of the header. ShowNodalDiagram also copies the diagram into NodalCopy and
 * returns the user's verdict on it. ShowLayout draws the frame, trims a freshly built grid, prints
 * the blocks and hands over to the score. In silent mode the texts, numbers and questions are left
 * out, but the copy, the trim and the call for the score still happen.
 */
#include "korvel/layout/layout_display.h"

#include <string>

#include "console/colours.h"
#include "host/numbers.h"
#include "korvel/layout/block_layout.h"
#include "korvel/layout/layout_score.h"
#include "korvel/layout/plan_copy.h"

namespace korvel {

using namespace console;
using namespace host;

int NodalColour(int d) {
  if (d == 8) return Grey;
  // Departments 16 to 20 reuse colours 1 to 5.
  return d >= 16 ? d - 15 : d;
}

int LayoutColour(int d) {
  // Department 8 shares colour 9 with department 9 here, and 16 to 20 reuse 3 to 7, so only the
  // printed number tells such blocks apart.
  if (d == 8) return LightBlue;
  return d >= 16 ? d - 13 : d;
}

std::string BlockText(int d) { return d == 0 ? "  " : FieldFormat(d, "##"); }

bool ShowNodalDiagram(ProblemState& ps, Console& con) {
  const bool silent = IsSilent(ps);
  if (!silent) {
    PrintLine(con);
    PrintLine(con);
    Ask(con, "*** Hit  'Return'  to see the NODAL diagram ** ", {.question_mark = false});
    ClearScreen(con);
    if (con.display.graphics) LeaveGraphics(con);
  }
  for (int i = 1; i <= ps.NodalSize; ++i)
    for (int j = 1; j <= ps.NodalSize; ++j) {
      const int d = ps.NodalDiagram[i][j];
      SetForeground(con, NodalColour(d));
      if (!silent && d > 0) {
        MoveCursor(con, NodeScreenRow(i), NodeScreenCol(j));
        Print(con, FieldFormat(d, "###"));
      }
      // Outside the silent check, because later steps need the copy even when nothing is drawn.
      ps.NodalCopy[i][j] = static_cast<int16>(d);
    }
  if (!silent) {
    SetForeground(con, White);
    PrintLine(con);
    PrintLine(con);
    PrintLine(con);
    PrintLine(con, "IMPORTANT: Do ALL the dept's have at least one other dept. to their right, left top OR bottom?");
    PrintLine(con, "If not, MUST reassign the dept's before proceeding - Y/N");
    PrintLine(con);
    PrintLine(con, "NOTE: You may also change your location assignments at this time!");
    PrintLine(con);
    // A no returns before PassNumber is touched, but NodalCopy already holds the rejected diagram.
    if (!AskYes(con, "", {"Type  'y'  or  'n' "})) return false;
    Ask(con,
        "Press the 'Shift' key and the 'Prt Sc' key at the same time to get a print out  of the NODAL diagram "
        "above, otherwise, hit 'Return' to continue",
        {.question_mark = false});
  }
  if (ps.PassNumber == 0) {
    ps.PassNumber = 1;
    if (!silent) PrintLine(con);
  }
  SetColour(con, White, Black);
  // Depends on iteration mode alone, so a visible iteration does not wait here either.
  if (!ps.IterationMode) Ask(con, "hit Enter to continue", {.question_mark = false});
  return true;
}

void DrawLayoutFrame(Console& con) {
  ClearScreen(con);
  MoveCursor(con, 1, 1);
  Print(con, std::string(12, ' ') + "A" + std::string(19, ' ') + "B" + std::string(19, ' ') + "C" +
                 std::string(19, ' ') + "D");
  MoveCursor(con, 2, 1);
  Print(con, "    ");
  for (int band = 0; band < 3; ++band) Print(con, "\\1 2 3 4 5 6 7 8 9 0");
  Print(con, "\\1 2 3 4 5 6 7 8");
  MoveCursor(con, 8, 1);
  Print(con, "X");
  MoveCursor(con, 14, 1);
  Print(con, ">");
  MoveCursor(con, 18, 1);
  Print(con, "Y");
  for (int r = 1; r <= kStandardRows; ++r) {
    MoveCursor(con, BlockScreenRow(r), 2);
    // Only the last digit is shown: row 10 is labelled 0 and row 16 is labelled 6.
    PrintNumber(con, static_cast<float>(r % 10));
  }
}

void ShowLayout(ProblemState& ps, Console& con, ShowLayoutOptions options) {
  const bool silent = IsSilent(ps);
  DrawLayoutFrame(con);
  // Must come before the loops, since it moves the blocks and changes the GridRows and GridCols
  // they run to.
  if (options.just_built) TrimLayout(ps);
  if (!silent) MoveCursor(con, BlockScreenRow(1), BlockScreenCol(1));
  for (int r = 1; r <= ps.GridRows; ++r) {
    for (int c = 1; c <= ps.GridCols; ++c) {
      const int d = ps.LayoutGrid[r][c];
      SetForeground(con, LayoutColour(d));
      if (!silent) PrintTiles(con, BlockText(d));
    }
    if (!silent) MoveCursor(con, BlockScreenRow(r + 1), BlockScreenCol(1));
  }
  SetColour(con, White, Black);
  if (!silent) BindPlanKey(ps, con);
  if (options.with_score) ShowScore(ps, con, options.note_under_score);
}

}  // namespace korvel
