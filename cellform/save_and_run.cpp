/*
 * Clears the screen, asks for a file name and writes a file under con.work_dir. A failed write is
 * shown to the user and not returned to the caller.
 */
#include "cellform/save_and_run.h"

#include <string>

#include "cellform/cell_files.h"
#include "cellform/dialogue.h"
#include "cellform/grouping.h"

namespace cellform {

using namespace console;

void SaveChanges(CellProblem& problem, Console& con) {
  ClearScreen(con);
  MoveCursor(con, 15, 4);
  const std::string name = Ask(con, "GIVE THE DATA FILE NAME");
  std::string err;
  if (!WriteCellDataFile(con.work_dir, name, problem, &err)) {
    ShowFailure(con, "FILE ERROR: " + err);
    return;
  }
  // Reached only after a successful write, so a failed save leaves the problem still marked as
  // changed.
  problem.DataChanged = false;
}

void RunTheProgram(const CellProblem& problem, Console& con) {
  ClearScreen(con);
  Grouping work;
  FormGroups(problem, work);
  ClearScreen(con);
  MoveCursor(con, 1, 1);
  const std::string name = Ask(con, "GIVE OUTPUT FILE NAME");
  std::string err;
  if (!WriteGroupReport(con.work_dir, name, work, &err)) ShowFailure(con, "FILE ERROR: " + err);
}

}  // namespace cellform
