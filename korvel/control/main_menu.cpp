/*
 * Draws the start screen, waits for 1, 2 or 3 and runs problems until the user stops. The key
 * picks the entry passed to RunProblem, and the ProblemState is prepared before that call: cleared
 * and marked for a recall, or set up by StartNewProblem. A RecallFailed result draws the menu
 * again, while EndOfRun leaves it.
 */
#include "korvel/control/main_menu.h"

#include "console/colours.h"
#include "korvel/control/problem_driver.h"

namespace korvel {

using namespace console;

namespace {

void DrawMainMenu(Console& con) {
  SetColour(con, BrightWhite, Blue);
  ClearScreen(con);
  MoveCursor(con, 7, 9);
  PrintLine(con, "WHAT WOULD YOU LIKE TO DO?");
  MoveCursor(con, 8, 9);
  PrintLine(con, "--------------------------");
  PrintLine(con);
  MoveCursor(con, 10, 9);
  SetColour(con, Blinking(LightGreen), Blue);
  Print(con, "1");
  SetColour(con, BrightWhite, Blue);
  Print(con, ". Start a new program and/or use partial input");
  MoveCursor(con, 11, 12);
  Print(con, "from a previous problem with the same # of depts.");
  MoveCursor(con, 13, 9);
  SetColour(con, Blinking(LightGreen), Blue);
  Print(con, "2");
  SetColour(con, BrightWhite, Blue);
  Print(con, ". Recall a saved layout and continue analysis");
  MoveCursor(con, 15, 9);
  SetColour(con, Blinking(LightRed), Blue);
  Print(con, "3");
  SetColour(con, LightRed, Blue);
  Print(con, ". EXIT");
  SetColour(con, White, Black);
}

}  // namespace

void MainMenu(ProblemState& ps, Console& con, const Options& options) {
  for (;;) {  // again after a recall that found nothing to go on from
    DrawMainMenu(con);
    DriverEntry entry;
    for (;;) {
      const Key key = WaitKey(con);
      if (key.Is('1')) {
        entry = DriverEntry::NewProblem;
        break;
      }
      if (key.Is('2')) {
        entry = DriverEntry::Recall;
        break;
      }
      if (key.Is('3')) return;
      // Any other key leaves the screen as drawn; the cursor goes back to the first choice and the
      // wait starts again.
      MoveCursor(con, 10, 9);
    }
    if (entry == DriverEntry::Recall) {
      ClearProblem(ps);
      // Set after ClearProblem, so that the clearing cannot undo it.
      ps.RecallPending = true;
    } else {
      StartNewProblem(ps, con);
    }
    ProblemEnd end = RunProblem(ps, con, entry, options);
    // A further problem starts as a new one even after a recall. RunProblem gives RecallFailed
    // only for a Recall entry, so only the first run can lead back to the menu.
    while (end == ProblemEnd::AnotherProblem) {
      StartNewProblem(ps, con);
      end = RunProblem(ps, con, DriverEntry::NewProblem, options);
    }
    if (end == ProblemEnd::EndOfRun) return;
  }
}

}  // namespace korvel
