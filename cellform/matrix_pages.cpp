/*
 * Shows and edits the matrix page by page on a fixed screen layout. EnterMatrix and
 * ChangeInputData share one loop: draw the frame, let a callback fill each row, repeat the
 * question on row 23 until the user is done, then move on with NextPage. CellRow and CellColumn
 * give both drawing and correction the same cell positions. Values go straight into the problem's
 * matrix, so a correction takes effect before any save.
 */
#include "cellform/matrix_pages.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "cellform/dialogue.h"
#include "cellform/save_and_run.h"
#include "host/numbers.h"

namespace cellform {

using namespace console;
using namespace host;

namespace {
constexpr int kPerPage = 17;
}  // namespace

// The last numbers are clipped to the matrix: from machine 18 of 20 the page ends at 20, not 34.
// With a count of 0 the last number is 0, below the first, and the drawing loops do nothing.
MatrixPage PageAt(const CellProblem& problem, int first_machine, int first_component) {
  return {first_machine, first_component, std::min(Machines(problem), first_machine + kPerPage - 1),
          std::min(Components(problem), first_component + kPerPage - 1)};
}

bool NextPage(const CellProblem& problem, MatrixPage* page) {
  if (page->last_component < Components(problem)) {
    *page = PageAt(problem, page->first_machine, page->last_component + 1);
  } else if (page->last_machine < Machines(problem)) {
    *page = PageAt(problem, page->last_machine + 1, 1);
  } else {
    return false;
  }
  return true;
}

int CellColumn(const MatrixPage& page, int machine) {
  // The extra column applies only to a page that starts at 9 or below. On the first page machine
  // 10 is at 8 + 36 + 1 = 45; on a page from 18, machine 19 is at 12.
  const bool past_nine = page.first_machine <= 9 && machine > 9;
  return 8 + 4 * (machine - page.first_machine) + (past_nine ? 1 : 0);
}

int CellRow(const MatrixPage& page, int component) { return 5 + component - page.first_component; }

void DrawPageFrame(Console& con, const MatrixPage& page, const std::function<void(int, int)>& fill_row) {
  MoveCursor(con, 2, 30);
  Print(con, "MACHINE NUMBER");
  MoveCursor(con, 4, 2);
  Print(con, std::string(76, '-'));
  // Drawn after the dashes of row 4, so the bar replaces the dash in column 6. Row 21 is the row
  // of a page's 17th component.
  for (int row = 3; row <= 21; ++row) {
    MoveCursor(con, row, 6);
    Print(con, "|");
  }
  const std::pair<int, const char*> letters[] = {{6, "J"},  {7, "O"},  {8, "B"},  {10, "N"}, {11, "U"},
                                                 {12, "M"}, {13, "B"}, {14, "E"}, {15, "R"}};
  for (const auto& [row, letter] : letters) {
    MoveCursor(con, row, 1);
    Print(con, letter);
  }
  for (int m = page.first_machine; m <= page.last_machine; ++m) {
    // Headings lack the extra column after machine 9, so the heading 10 starts one column left of
    // its values.
    MoveCursor(con, 3, 7 + 4 * (m - page.first_machine));
    PrintNumber(con, static_cast<float>(m));
  }
  for (int k = page.first_component; k <= page.last_component; ++k) {
    MoveCursor(con, CellRow(page, k), 2);
    PrintNumber(con, static_cast<float>(k));
    fill_row(k, CellRow(page, k));
  }
}

namespace {

// The page question's line: cleared, with the cursor at its start.
void ClearQuestionLine(Console& con) {
  // The 56 blanks cover columns 2 to 57 and leave the percentage at column 65 standing.
  MoveCursor(con, 23, 2);
  Print(con, std::string(56, ' '));
  MoveCursor(con, 23, 2);
}

// Asks for the component and machine to correct. A pair outside the matrix,
// or not on this page, shows its message until a key is pressed and gives
// nullopt.
std::optional<std::pair<int, int>> AskCorrection(const CellProblem& problem, const MatrixPage& page, Console& con) {
  MoveCursor(con, 23, 2);
  const auto [k, m] = AskTwoNumbers(con, "ENTER COORDINATES FOR CORRECTION JOB NO,M/C NO");
  const int component = Count(k);
  const int machine = Count(m);
  const char* message = nullptr;
  // Both the typed number and its whole count are tested. In a 2 x 2 matrix, 2.6 fails against the
  // limit as typed, while .4 is above 0 but its count falls below the page's first number. The
  // component is tested first, so a pair wrong in both gets the job message.
  if (k <= 0 || k > problem.ComponentCount || component < page.first_component || component > page.last_component) {
    message = "INVALID JOB NUMBER";
  } else if (m > problem.MachineCount || m <= 0 || machine < page.first_machine || machine > page.last_machine) {
    message = "INVALID MACHINE NUMBER";
  } else {
    return std::pair{component, machine};
  }
  MoveCursor(con, 23, 2);
  Print(con, std::string(53, ' '));
  MoveCursor(con, 23, 2);
  PrintLine(con, message);
  WaitKey(con);
  return std::nullopt;
}

float AskCell(Console& con) { return AskNumber(con, "", false); }

}  // namespace

void EnterMatrix(CellProblem& problem, Console& con) {
  RealTable& a = problem.MachineComponentMatrix;
  MatrixPage page = PageAt(problem, 1, 1);
  do {
    ClearScreen(con);
    MoveCursor(con, 23, 65);
    // PrintLine moves on to row 24, which is where the title printed next appears.
    PrintLine(con, "Percentage =" + FreeFormat(problem.Percentage));
    Print(con, "INPUT THE MACHINE-COMPONENT MATRIX");
    // The callback reads the cells while the frame is being drawn, so a component's number appears
    // only once the row above has been entered.
    DrawPageFrame(con, page, [&](int k, int row) {
      for (int m = page.first_machine; m <= page.last_machine; ++m) {
        MoveCursor(con, row, CellColumn(page, m));
        a(k, m) = AskCell(con);
      }
    });
    for (;;) {
      ClearQuestionLine(con);
      if (IsYes(Ask(con, "HAS THE DATA BEEN ENTERD CORRECTLY (Y/N)"))) break;
      if (const auto cell = AskCorrection(problem, page, con)) {
        const auto [k, m] = *cell;
        MoveCursor(con, CellRow(page, k), CellColumn(page, m));
        a(k, m) = AskCell(con);
      }
    }
  } while (NextPage(problem, &page));
}

void ChangeInputData(CellProblem& problem, Console& con) {
  RealTable& a = problem.MachineComponentMatrix;
  MatrixPage page = PageAt(problem, 1, 1);
  do {
    ClearScreen(con);
    MoveCursor(con, 1, 1);
    Print(con, "INPUT THE MACHINE-COMPONENT MATRIX");
    MoveCursor(con, 23, 65);
    Print(con, "Percentage =" + FreeFormat(problem.Percentage));
    DrawPageFrame(con, page, [&](int k, int row) {
      for (int m = page.first_machine; m <= page.last_machine; ++m) {
        // PrintNumber puts a blank before a positive number, so starting one column early places
        // the digit in the cell's own column.
        MoveCursor(con, row, CellColumn(page, m) - 1);
        PrintNumber(con, a(k, m));
      }
    });
    for (;;) {
      ClearQuestionLine(con);
      if (!IsYes(Ask(con, "DO YOU WANT TO MAKE CHANGES (Y/N)"))) break;
      // Set before the coordinates are asked, so a refused pair also leads to the save question.
      problem.DataChanged = true;
      if (const auto cell = AskCorrection(problem, page, con)) {
        const auto [k, m] = *cell;
        MoveCursor(con, CellRow(page, k), CellColumn(page, m));
        Print(con, "  ");
        MoveCursor(con, CellRow(page, k), CellColumn(page, m));
        a(k, m) = AskCell(con);
      }
    }
  } while (NextPage(problem, &page));
  ClearScreen(con);
  // The flag is not reset on entry: a change left unsaved earlier brings up the question even if
  // nothing was changed this time.
  if (!problem.DataChanged) return;
  MoveCursor(con, 10, 15);
  if (IsYes(Ask(con, "DO YOU WANT TO SAVE THE CHANGES (Y/N)"))) SaveChanges(problem, con);
}

}  // namespace cellform
