/*
 * Lets the user type a department into each node of an empty nodal diagram drawn as boxes on the
 * graphics page. A pass goes row by row and records each department in the diagram, in
 * PlacementOrder and in Candidates, with PlacedCount as their common length. A duplicate is asked
 * again at the same node, whereas an entry out of range starts the whole pattern over. The flags
 * for later steps are set once a pass is complete.
 */
#include "korvel/modify/fix_departments.h"

#include <array>
#include <string>

#include "host/numbers.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

struct Span {
  int from, to;
};
// Pixel bounds of the node rectangles, by node column and by node row.
constexpr std::array<Span, 5> kNodeX = {{{120, 170}, {175, 225}, {230, 280}, {285, 340}, {345, 420}}};
// Five entries in each table, so NodalSize may be 5 at most.
constexpr std::array<Span, 5> kNodeY = {{{50, 70}, {72, 92}, {94, 114}, {116, 138}, {140, 175}}};
// Text positions where each node's department is typed.
constexpr std::array<int, 5> kEntryRow = {8, 11, 14, 17, 20};
constexpr std::array<int, 5> kEntryCol = {17, 24, 32, 41, 51};

// The first node column is typed at column 17 in the top row and at 18 in the rows below.
int EntryCol(int r, int c) { return c == 1 && r > 1 ? 18 : kEntryCol[c - 1]; }

// Setting the count to 0 is enough to empty both lists, as the next pass writes them again from
// slot 1.
void ClearPattern(PlantLayout& out) {
  for (int r = 1; r <= out.NodalSize; ++r)
    for (int c = 1; c <= out.NodalSize; ++c) out.NodalDiagram[r][c] = 0;
  out.PlacedCount = 0;
}

void DrawPattern(const ProblemState& ps, Console& con) {
  EnterGraphics(con);
  PrintLine(con, "Please enter the department number to be fixed at the desired cell");
  PrintLine(con, "You may skip to the next cell by hitting ENTER");
  const int shown = ps.NodalSize < 2 ? 2 : ps.NodalSize;
  for (int r = 0; r < shown; ++r)
    for (int c = 0; c < shown; ++c) DrawBox(con, kNodeX[c].from, kNodeY[r].from, kNodeX[c].to, kNodeY[r].to);
}

bool OnPattern(const ProblemState& ps, int d) {
  for (int r = 1; r <= ps.NodalSize; ++r)
    for (int c = 1; c <= ps.NodalSize; ++c)
      if (ps.NodalDiagram[r][c] == d) return true;
  return false;
}

void RefuseDuplicate(Console& con) {
  // Noted before the message moves the cursor, so that the entry can be asked again at its node.
  const int row = CursorRow(con), col = CursorCol(con);
  SetTextWindow(con, 23, 24);
  Print(con, "**** DUPLICATION NOT ACCEPTABLE; hit RETURN to continue ****");
  Ask(con, "", {.question_mark = false});
  ClearTextWindow(con);
  ResetTextWindow(con);
  MoveCursor(con, row, col - 1);
}

// One pass over the pattern; false when an entry was out of range.
bool ReadPattern(ProblemState& ps, Console& con) {
  const int s = ps.NodalSize;
  for (int r = 1; r <= s; ++r)
    for (int c = 1; c <= s; ++c) {
      MoveCursor(con, kEntryRow[r - 1], EntryCol(r, c));
      for (;;) {
        const std::string answer = Ask(con, "", {.question_mark = false, .stay_on_line = true});
        const double v = RoundHalfEven(ValueOf(answer));
        // Earlier nodes of this pass are already stored by now; the caller clears them before the
        // next pass.
        if (answer.size() > 2 || v < 0 || v > ps.DeptCount) return false;
        // Zero means no department and may be repeated.
        if (v != 0 && OnPattern(ps, static_cast<int>(v))) {
          RefuseDuplicate(con);
          continue;
        }
        const auto d = static_cast<int16>(v);
        ps.NodalDiagram[r][c] = d;
        // Typing 0, 3, 0, 1 into a pattern of size 2 gives PlacedCount 2, with 3 in slot 1 and 1
        // in slot 2 of both lists.
        if (d != 0) {
          ++ps.PlacedCount;
          ps.PlacementOrder[ps.PlacedCount] = d;
          ps.Candidates[ps.PlacedCount] = d;
        }
        break;
      }
    }
  return true;
}

}  // namespace

void FixDepartments(ProblemState& ps, Console& con, FixedFrom from) {
  do {
    ClearPattern(ps);
    DrawPattern(ps, con);
  } while (!ReadPattern(ps, con));
  ps.FixPending = true;
  ps.FixedStart = true;
  if (from == FixedFrom::Menu) ps.FixedDepts = true;
}

}  // namespace korvel
