/*
 * Replaces the problem in memory through a screen dialogue, from a named file or from typed
 * answers. Both ways gather and check their input in locals first, and a failure is shown and
 * leaves the old problem as it was. After that the matrix pages take over: ChangeInputData shows a
 * file's data if the user asks, and EnterMatrix takes the cells of a typed problem.
 */
#include "cellform/problem_input.h"

#include <string>
#include <string_view>
#include <utility>

#include "cellform/cell_files.h"
#include "cellform/dialogue.h"
#include "cellform/matrix_pages.h"

namespace cellform {

using namespace console;

// New data replaces the problem only once it is complete, so a mistyped
// name or an impossible count never costs the problem in memory.

void InputFromFile(CellProblem& problem, Console& con) {
  MoveCursor(con, 10, 4);
  const std::string name = Ask(con, "GIVE THE NAME OF INPUT FILE");
  ClearScreen(con);
  CellProblem read;
  std::string err;
  if (!ReadCellDataFile(con.work_dir, name, &read, &err)) {
    ShowFailure(con, "FILE ERROR: " + err);
    return;
  }
  problem = std::move(read);
  ClearScreen(con);
  MoveCursor(con, 10, 15);
  const bool see = IsYes(Ask(con, "DO YOU WANT TO SEE THE DATA"));
  ClearScreen(con);
  if (see) ChangeInputData(problem, con);
}

void InputFromKeyboard(CellProblem& problem, Console& con) {
  struct Question {
    int row;
    const char* prompt;
    const char* blanks;
    float value;
  };
  Question questions[] = {{8, "GIVE THE NUMBER OF MACHINES", "    ", 0},
                          {10, "GIVE THE NUMBER OF COMPONENTS", "   ", 0},
                          {12, "GIVE THE PERCENTAGE", "   ", 0}};
  for (Question& q : questions) {
    MoveCursor(con, q.row, 14);
    q.value = AskNumber(con, q.prompt);
  }
  for (;;) {
    MoveCursor(con, 16, 10);
    // An answer that IsNo does not accept, not just a yes, goes on to the letter question.
    if (IsNo(Ask(con, "DO YOU WANT TO MAKE CORRECTIONS (Y/N)"))) break;
    MoveCursor(con, 16, 10);
    // The 44 blanks cover columns 10 to 53: the question, its question mark and up to five
    // characters of answer.
    Print(con, std::string(44, ' '));
    MoveCursor(con, 16, 20);
    const std::string which = Ask(con, "ENTER M/C/P");
    // Each question owns two neighbouring letters, so half the position is its index: "c" is at 3,
    // and 3 / 2 = 1 is the components question. The size test turns away an empty answer and one
    // such as "mc".
    const std::size_t letter = which.size() == 1 ? std::string_view("MmCcPp").find(which[0]) : std::string_view::npos;
    if (letter == std::string_view::npos) continue;
    Question& q = questions[letter / 2];
    MoveCursor(con, q.row, 14);
    Print(con, q.blanks);
    MoveCursor(con, q.row, 14);
    q.value = AskNumber(con, q.prompt);
  }
  const float machines = questions[0].value, components = questions[1].value;
  // The limits are tested once the corrections are done, so a count that is too large can still be
  // put right in the loop above.
  if (const std::string err = TableLimitError(machines, components); !err.empty()) {
    ShowFailure(con, err);
    return;
  }
  // From here the old problem is gone, although the matrix cells are still to be typed.
  problem = NewProblem(machines, components, questions[2].value);
  EnterMatrix(problem, con);
}

}  // namespace cellform
