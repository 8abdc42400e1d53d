#pragma once
// The matrix shown in pages of up to 17 machines by 17 components: entry
// from the keyboard, and the view with its changes.

#include <functional>

#include "cellform/cell_problem.h"
#include "console/console.h"

namespace cellform {

/// The machines and components one page shows; a last number below the
/// first means the page shows none.
struct MatrixPage {
  int first_machine = 1;
  int first_component = 1;
  int last_machine = 0;
  int last_component = 0;
  friend bool operator==(const MatrixPage&, const MatrixPage&) = default;
};

/// The page starting at these numbers.
MatrixPage PageAt(const CellProblem& problem, int first_machine, int first_component);

/// Moves to the next page: the next components under the same machines, and
/// once every component was shown, the next machines from component 1. False
/// after the last page.
bool NextPage(const CellProblem& problem, MatrixPage* page);

/// The screen column of a machine's cell: 8 for the page's first machine,
/// 4 more for each further one, and 1 more after machine 9.
int CellColumn(const MatrixPage& page, int machine);
/// The screen row of a component's cell.
int CellRow(const MatrixPage& page, int component);

/// Draws the page frame on the screen as it is: the headings, the machine
/// numbers, and each component number followed by fill_row(component, row).
void DrawPageFrame(console::Console& con, const MatrixPage& page,
                   const std::function<void(int component, int row)>& fill_row);

/// Keyboard entry of the whole matrix, page by page, each checked and
/// corrected before the next.
void EnterMatrix(CellProblem& problem, console::Console& con);

/// Menu 3: every page shown with its changes, then the save question when
/// something was changed.
void ChangeInputData(CellProblem& problem, console::Console& con);

}  // namespace cellform
