/*
 * Runs the dialogue that exchanges blocks of the layout by hand. Each round asks an option, reads
 * coordinates until they name blocks inside the grid, swaps the department numbers in LayoutGrid,
 * and shows the layout first with its score and then without it. Typed text passes through
 * ParseCoordinate, which judges its form, and Accept, which checks it against the rows or columns
 * in use. Nothing is swapped until every answer of the round is accepted, so the swaps index the
 * grid without further checks.
 */
#include "korvel/modify/block_interchange.h"

#include <string>
#include <utility>
#include <vector>

#include "host/numbers.h"
#include "korvel/layout/layout_display.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

constexpr char kCheckCoordinates[] = "Check your coordinates!";
constexpr char kCheckCoordinatesLoud[] = "CHECK YOUR COORDINATES!";

// The position of a typed coordinate when it names a row (or column) of
// the layout in use.
bool Accept(const ProblemState& ps, std::string_view text, CoordinateMode mode, int* position) {
  const Coordinate coordinate = ParseCoordinate(TrimBlanks(text), mode);
  const int last = mode == CoordinateMode::Row ? ps.GridRows : ps.GridCols;
  *position = coordinate.position;
  // In a layout of six rows "X7" has a good form and fails here, as 7 > 6. The position is stored
  // even on refusal, so callers may use it only after true.
  return !coordinate.error && coordinate.position >= 1 && coordinate.position <= last;
}

// "row,column" of a block of the layout.
bool AcceptBlock(const ProblemState& ps, const std::string& answer, int* r, int* c) {
  const std::vector<std::string> parts = SplitAnswers(answer);
  return parts.size() == 2 && Accept(ps, parts[0], CoordinateMode::Row, r) &&
         Accept(ps, parts[1], CoordinateMode::Column, c);
}

// Clears rows top..25, leaving text window rows 20..25 in force.
void ClearRowsFrom(Console& con, int top) {
  // The clearing works on the text window in force, so the window is first set to the rows that
  // must go.
  SetTextWindow(con, top, 25);
  ClearTextWindow(con);
  SetTextWindow(con, 20, 25);
}

// The options in rows 20..25: 1, 2 or 3, or 0 for any other number.
int AskOption(Console& con) {
  SetTextWindow(con, 20, 25);
  for (;;) {
    MoveCursor(con, 20, 2);
    PrintLine(con, "PLEASE PICK YOUR OPTION:                       ");
    PrintLine(con, "    1   to interchange any TWO blocks           ");
    PrintLine(con, "    2   to interchange two groups of blocks, EACH ON ONE ROW ONLY");
    PrintLine(con, "    3   to EXIT");
    const std::string answer = Ask(con, "YOUR CHOICE ");
    // A longer answer stays in this loop and gets the message; a single character leaves it, and
    // one that is no option becomes 0, for which the caller clears the window.
    if (answer.size() <= 1) {
      const double option = RoundHalfEven(ValueOf(answer));
      return option >= 1 && option <= 3 ? static_cast<int>(option) : 0;
    }
    MoveCursor(con, 24, 15);
    Print(con, "   OUT OF RANGE/INVALID");
  }
}

// A block asked at `row`; the rows below are cleared after each answer, so
// a refusal's message stays until the next answer.
void AskBlock(const ProblemState& ps, Console& con, int row, const char* prompt, int* r, int* c) {
  for (;;) {
    MoveCursor(con, row, 1);
    const std::string answer = Ask(con, prompt);
    ClearRowsFrom(con, row + 1);
    if (AcceptBlock(ps, answer, r, c)) return;
    MoveCursor(con, 23, 1);
    Print(con, kCheckCoordinates);
  }
}

void InterchangeTwoBlocks(ProblemState& ps, Console& con) {
  ClearRowsFrom(con, 20);
  int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
  AskBlock(ps, con, 20, "ROW and COLUMN for the FIRST block --,--(e.g. X4,A2)", &r1, &c1);
  AskBlock(ps, con, 21, "ROW and COLUMN for the SECOND block --,--(e.g. Y2,A7)", &r2, &c2);
  // An empty block (0) is exchanged like any department, and naming one block twice changes
  // nothing.
  std::swap(ps.LayoutGrid[r1][c1], ps.LayoutGrid[r2][c2]);
}

void InterchangeTwoGroups(ProblemState& ps, Console& con) {
  ClearRowsFrom(con, 20);
  // A refusal's message stays while the same question is asked again; the
  // text area is cleared of it before the next question.
  bool message_shown = false;
  // Asks until `accepted` returns true; that callback also stores the parsed position. A null
  // refusal leaves any message to the callback, as the last question needs: it stands on row 23,
  // where the refusals are printed.
  auto ask = [&](int row, const char* prompt, const char* refusal, auto accepted) {
    if (message_shown) ClearRowsFrom(con, 20);
    message_shown = false;
    for (;;) {
      MoveCursor(con, row, 1);
      if (accepted(Ask(con, prompt))) return;
      if (refusal == nullptr) continue;
      MoveCursor(con, 23, 1);
      Print(con, refusal);
      message_shown = true;
    }
  };
  int r1 = 0, a1 = 0, b1 = 0, r2 = 0, a2 = 0, b2 = 0;
  ask(20, "ROW and COLUMN for the first element of the FIRST group --,--(e.g. X0,B1)", kCheckCoordinatesLoud,
      [&](const std::string& answer) { return AcceptBlock(ps, answer, &r1, &a1); });
  // The last column may equal the first, which makes a group of one block.
  ask(21, "COLUMN position for the last element of the FIRST group -- (e.g. B1)", kCheckCoordinates,
      [&](const std::string& answer) { return Accept(ps, answer, CoordinateMode::Column, &b1) && b1 >= a1; });
  ask(22, "ROW and COLUMN for the first element of the SECOND group --,--(e.g.X3,A5)", kCheckCoordinatesLoud,
      [&](const std::string& answer) { return AcceptBlock(ps, answer, &r2, &a2); });
  ask(23, "COLUMN position for the last element of the SECOND group -- (e.g. A5)", nullptr,
      [&](const std::string& answer) {
        if (!Accept(ps, answer, CoordinateMode::Column, &b2) || b2 < a2) return false;
        // Equal lengths keep a2 + k at or left of b2, a column already accepted, throughout the
        // swap loop below.
        if (b2 - a2 == b1 - a1) return true;
        MoveCursor(con, 20, 1);
        Print(con, "# of COLUMNS MUST be the same as the FIRST group's                             ");
        return false;
      });
  // Pair by pair from the left, so groups that overlap on one row shift.
  for (int k = 0; k <= b1 - a1; ++k) std::swap(ps.LayoutGrid[r1][a1 + k], ps.LayoutGrid[r2][a2 + k]);
}

bool AskMoreInterchanges(Console& con) {
  // Not AskYes: the question goes back to row 20.
  for (;;) {
    MoveCursor(con, 20, 1);
    const std::string answer = Ask(con, "Any more interchange (Y/N)");
    if (IsYes(answer)) return true;
    if (IsNo(answer)) return false;
    PrintLine(con, " Type  Y or N ");
  }
}

// `band` must be a capital letter; the second comparison derives its small form.
bool IsBand(char c, char band) { return c == band || c == band - 'A' + 'a'; }

}  // namespace

// The first character chooses the band and the last gives the digit; a single character serves as
// both. "Y6" is 10 + 6 = 16, while "B" is 10 + 10 = 20 because a letter counts as 0. A position is
// worked out even when the form is wrong: "X10" gives 0 + 10 with the error set for its length.
Coordinate ParseCoordinate(std::string_view text, CoordinateMode mode) {
  const char left = text.empty() ? ' ' : text.front();
  const char right = text.empty() ? ' ' : text.back();
  bool error = text.size() > 2;
  if (mode == CoordinateMode::Row) {
    error = error || IsBand(left, 'A') || IsBand(left, 'B') || IsBand(left, 'C');
  } else {
    error = error || IsBand(left, 'X') || IsBand(left, 'Y');
  }
  // This stands for D, for a lone digit and for any other first character not matched below, so
  // "5" is 30 + 5 = 35.
  int offset = 30;
  if (IsBand(left, 'A') || IsBand(left, 'X')) {
    offset = 0;
  } else if (IsBand(left, 'B') || IsBand(left, 'Y')) {
    offset = 10;
  } else if (IsBand(left, 'C')) {
    offset = 20;
  }
  int n = static_cast<int>(RoundHalfEven(ValueOf(std::string_view(&right, 1))));
  if (n == 0) n = 10;
  return {offset + n, error};
}

void InterchangeBlocks(ProblemState& ps, Console& con) {
  ShowLayout(ps, con, {.with_score = false});
  for (;;) {
    const int option = AskOption(con);
    if (option == 3) return;
    // Asked again without drawing the layout anew, since the grid has not changed.
    if (option == 0) {
      ClearTextWindow(con);
      continue;
    }
    if (option == 1) {
      InterchangeTwoBlocks(ps, con);
    } else {
      InterchangeTwoGroups(ps, con);
    }
    // The first call shows the new score and waits for Enter; the second draws the layout without
    // it, which frees row 20 for the question about more.
    ShowLayout(ps, con, {.with_score = true});
    ShowLayout(ps, con, {.with_score = false});
    if (!AskMoreInterchanges(con)) return;
  }
}

}  // namespace korvel
