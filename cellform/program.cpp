/*
 * Runs the program as one loop around a single problem: draw the menu, take a number, call the
 * matching item, and draw again. RunProgram owns the problem and passes it by reference, so what
 * one item loads or changes is what the next one saves or runs. Choice 7 is the way out of the
 * loop.
 */
#include "cellform/program.h"

#include <utility>

#include "cellform/dialogue.h"
#include "cellform/matrix_pages.h"
#include "cellform/problem_input.h"
#include "cellform/save_and_run.h"
#include "cellform/title.h"
#include "host/numbers.h"

namespace cellform {

using namespace console;
using namespace host;

namespace {

void DrawMenu(Console& con) {
  ClearScreen(con);
  const std::pair<int, const char*> items[] = {
      {6, "INPUT FROM A FILE  ............ 1"},  {8, "INPUT FROM KEYBOARD ........... 2"},
      {10, "CHANGE INPUT DATA ............. 3"}, {12, "SAVE CHANGES .................. 4"},
      {14, "RUN THE PROGRAM ............... 5"}, {18, "CHANGE PERCENTAGE ............. 6"},
      {20, "EXIT .......................... 7"},
  };
  for (const auto& [row, text] : items) {
    MoveCursor(con, row, 15);
    Print(con, text);
  }
}

}  // namespace

void MainMenu(CellProblem& problem, Console& con) {
  for (;;) {
    DrawMenu(con);
    MoveCursor(con, 22, 15);
    // Halves go to the even neighbour: 2.5 selects item 2, while 3.5 selects item 4.
    const double choice = RoundHalfEven(AskNumber(con, "ENTER YOUR CHOICE .......... "));
    ClearScreen(con);
    // The range is tested on the rounded double, before the cast to int, which is undefined for
    // values an int cannot hold. -.4 rounds to zero and passes; 255.6 becomes 256 and brings the
    // menu back.
    if (choice < 0 || choice > 255) continue;
    switch (static_cast<int>(choice)) {
      case 2:
        InputFromKeyboard(problem, con);
        break;
      case 3:
        ChangeInputData(problem, con);
        break;
      case 4:
        SaveChanges(problem, con);
        break;
      case 5:
        RunTheProgram(problem, con);
        break;
      case 6:
        ChangePercentage(problem, con);
        break;
      case 7:
        return;
      // Besides 1, this takes 0 and 8 to 255, so an empty answer, which counts as 0, also leads to
      // the file question.
      default:
        InputFromFile(problem, con);
        break;
    }
  }
}

// DataChanged is left alone, so a new percentage does not count as a change to the data.
void ChangePercentage(CellProblem& problem, Console& con) {
  ClearScreen(con);
  MoveCursor(con, 12, 10);
  problem.Percentage = AskNumber(con, "GIVE THE NEW PERCENTAGE");
}

int RunProgram(Console& con) {
  CellProblem problem;
  ShowTitle(con);
  MainMenu(problem, con);
  return 0;
}

}  // namespace cellform
