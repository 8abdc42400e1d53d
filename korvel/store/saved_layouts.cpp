/*
 * Writes the layout on screen to numbered files and brings one back together with the saved input
 * of its problem. OfferLayoutSave asks, and on a yes WriteLayoutFiles writes the files under the
 * run's next number. LoadSavedProblemWithLayout reads the input, the block counts and the last
 * number, lets the user choose, and then has ReadSavedLayout check and place the layout. That
 * order matters, because the layout is checked against the department and block counts. The recall
 * works on a copy of the state, which replaces the caller's once everything has been read.
 */
#include "korvel/store/saved_layouts.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "host/numbers.h"
#include "korvel/store/data_files.h"
#include "korvel/store/input_files.h"

namespace korvel {

using namespace console;
using namespace host;

// Grid and diagram are written row by row, one number a line, and ReadSavedLayout relies on that
// order. The && chain fixes the order of the files and stops at the first failure, whose reason is
// then in `err`. NodalSize is not among them; the recall takes it from kNodalSizeFile.
bool WriteLayoutFiles(const ProblemState& ps, Console& con, int k, std::string* err) {
  std::vector<double> grid, nodes;
  for (int r = 1; r <= ps.GridRows; ++r)
    for (int c = 1; c <= ps.GridCols; ++c) grid.push_back(ps.LayoutGrid[r][c]);
  for (int i = 1; i <= ps.NodalSize; ++i)
    for (int j = 1; j <= ps.NodalSize; ++j) nodes.push_back(ps.NodalCopy[i][j]);
  // The score on screen: LayoutScore is back to 0 once a score is shown.
  return WriteNumberFile(con, kLayoutCountFile, {static_cast<double>(k)}, err) &&
         WriteNumberFile(con, SavedLayoutFile("LAYOUT", k), grid, err) &&
         WriteNumberFile(con, SavedLayoutFile("SCORE", k), {static_cast<double>(ps.LastScore)}, err) &&
         WriteNumberFile(con, SavedLayoutFile("NODAL", k), nodes, err) &&
         WriteNumberFile(con, SavedLayoutFile("RL", k), {static_cast<double>(ps.GridCols)}, err) &&
         WriteNumberFile(con, SavedLayoutFile("BL", k), {static_cast<double>(ps.GridRows)}, err);
}

namespace {

// The smallest side whose square holds every department.
bool FitsDepartments(int side, int depts) { return side * side >= depts && (side - 1) * (side - 1) < depts; }

// A layout holds each department's blocks as many times as its block count
// says, as the construction lays them; false with the line where it does not.
bool HoldsTheBlocks(const ProblemState& ps, const std::string& name, const std::vector<int16>& cells,
                    std::string* err) {
  const std::string all_lines = name + ": lines 1 to " + std::to_string(cells.size());
  // Tested first so that an empty grid gets a message of its own instead of a complaint about
  // department 1.
  if (std::all_of(cells.begin(), cells.end(), [](int16 d) { return d == 0; })) {
    *err = all_lines + " hold no department";
    return false;
  }
  // Indexed by the cell's value, so the cells must already be limited to 0..DeptCount, as
  // ReadSavedLayout does when it reads them.
  Table<int, kMaxDepts> laid{};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int d = cells[i];
    // Counts first and compares after, so with a block count of 10 the eleventh block is reported
    // at its own line. Empty cells are 0 and are not counted.
    if (d != 0 && ++laid[d] > ps.BlockCount[d]) {
      *err = name + ": line " + std::to_string(i + 1) + " holds block " + std::to_string(laid[d]) + " of department " +
             std::to_string(d) + ", which has " + std::to_string(ps.BlockCount[d]);
      return false;
    }
  }
  // Too many blocks were caught above, so a difference found here means too few.
  for (int d = 1; d <= ps.DeptCount; ++d) {
    if (laid[d] != ps.BlockCount[d]) {
      *err = all_lines + " hold " + std::to_string(laid[d]) + " blocks of department " + std::to_string(d) + ", not " +
             std::to_string(ps.BlockCount[d]);
      return false;
    }
  }
  return true;
}

}  // namespace

bool ReadLastLayoutNumber(Console& con, int* last, std::string* err) {
  std::vector<int16> values;
  // Ten layouts are numbered from 0, hence the upper limit of 9.
  if (!ReadWholeNumbers(con, kLayoutCountRead, 1, 0, kMostLayouts - 1, "layout number", &values, err)) return false;
  *last = values[0];
  return true;
}

// The dimensions and NodalSize are read first because they say how many lines the grid and the
// diagram must have. `ps` and `out` may be the same problem, as in LoadSavedProblemWithLayout:
// only DeptCount and BlockCount are read from `ps`, and neither is written here.
bool ReadSavedLayout(const ProblemState& ps, PlantLayout& out, Console& con, int k, std::string* err) {
  std::vector<int16> values;
  const int n = ps.DeptCount;
  if (!ReadWholeNumbers(con, SavedLayoutFile("RL", k), 1, 1, kStandardCols, "layout length", &values, err))
    return false;
  out.GridCols = values[0];
  if (!ReadWholeNumbers(con, SavedLayoutFile("BL", k), 1, 1, kStandardRows, "layout width", &values, err)) return false;
  out.GridRows = values[0];
  // Rows count from 1 and row 0 is unused, so the largest side is one less than the table's size.
  const int most_side = static_cast<int>(out.NodalDiagram.size()) - 1;  // what the diagram's table holds
  if (!ReadWholeNumbers(con, kNodalSizeFile, 1, 1, most_side, "nodal size", &values, err)) return false;
  out.NodalSize = values[0];
  // For 4 departments just 2 passes: 2 * 2 holds them and 1 * 1 does not, while for 3 the smaller
  // square of 4 would have done.
  if (!FitsDepartments(out.NodalSize, n)) {
    *err = std::string(kNodalSizeFile) + ": holds no nodal size for " + std::to_string(n) + " departments";
    return false;
  }
  const int s = out.NodalSize;
  if (!ReadWholeNumbers(con, SavedLayoutFile("NODAL", k), s * s, 0, n, "department", &values, err)) return false;
  // `v` runs on across the rows, undoing the row-by-row order of the writer. The one file fills
  // both the diagram and its copy.
  for (int i = 1, v = 0; i <= s; ++i)
    for (int j = 1; j <= s; ++j, ++v) out.NodalDiagram[i][j] = out.NodalCopy[i][j] = values[v];
  const int rows = out.GridRows, cols = out.GridCols;
  const std::string layout = SavedLayoutFile("LAYOUT", k);
  if (!ReadWholeNumbers(con, layout, rows * cols, 0, n, "department", &values, err) ||
      !HoldsTheBlocks(ps, layout, values, err))
    return false;
  for (int r = 1, v = 0; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c, ++v) out.LayoutGrid[r][c] = values[v];
  if (!ReadWholeNumbers(con, SavedLayoutFile("SCORE", k), 1, std::numeric_limits<int16>::min(),
                        std::numeric_limits<int16>::max(), "score", &values, err))
    return false;
  // Written from LastScore but read into LayoutScore, which goes back to 0 once the score has been
  // shown.
  out.LayoutScore = values[0];
  return true;
}

std::string SavedLayoutFile(const char* kind, int k) {
  return std::string("A:\\DATA\\") + kind + std::to_string(k) + ".DAT";
}

void OfferLayoutSave(ProblemState& ps, Console& con) {
  SetTextWindow(con, 21, 25);
  ClearTextWindow(con);
  // Not AskYes: a refused answer gets the question's two lines again.
  while (ps.LayoutsSaved < kMostLayouts) {
    PrintLine(con, "Do you want to save this LAYOUT ( MAX = 10 ) ");
    Print(con, "(");
    PrintNumber(con, ps.LayoutsSaved);
    const std::string answer = Ask(con, " LAYOUTs saved so far)  Y/N ");
    if (IsNo(answer)) break;
    if (!IsYes(answer)) continue;
    std::string err;
    // Both counters move only after all the files are written, so after a failure the same number
    // is offered again. Saved or not, the question is not repeated in this call.
    if (WriteLayoutFiles(ps, con, ps.NextLayoutNumber, &err)) {
      ++ps.NextLayoutNumber;
      ++ps.LayoutsSaved;
    } else {
      ReportFileError(con, err);
    }
    break;
  }
  ClearTextWindow(con);
  SetTextWindow(con, 20, 25);
  // The blank line takes row 20, which puts the prompt on row 21.
  PrintLine(con);
  PrintLine(con, "Please select your option: ");
}

// `highest` is only shown and does not limit the answer; a number without files is refused later
// by ReadSavedLayout. A longer answer clears the window and asks again.
int ChooseSavedLayout(Console& con, float highest) {
  ClearScreen(con);
  SetTextWindow(con, 6, 14);
  for (;;) {
    PrintLine(con, "*** WARNING: YOU MAY USE THIS OPTION ONLY IF YOU SAVED THE ");
    PrintLine(con, "    INPUT DATA OF A PREVIOUS PROBLEM ***");
    PrintLine(con);
    Print(con, "WHICH ONE OF THE LAYOUTS WOULD YOU LIKE TO RECALL:  0 THROUGH ");
    PrintNumber(con, highest);
    PrintLine(con);
    PrintLine(con, "NOTE: LAYOUTS NUMBERED 0 THROUGH 9");
    PrintLine(con, "      Hit <Enter> for 0 or type it in");
    const std::string answer = Ask(con, "");
    // One character is a digit 0..9 or counts as 0.
    if (answer.size() <= 1) return static_cast<int>(ValueOf(answer));
    ClearTextWindow(con);
  }
}

bool LoadSavedProblemWithLayout(ProblemState& ps, Console& con) {
  // A copy of `ps`, not an empty state, so that what the loaders leave alone, such as the run's
  // save counters, survives the recall.
  ProblemState loaded = ps;
  // LoadSavedProblem has already told the user, so nothing is reported here.
  if (!LoadSavedProblem(loaded, con)) return false;
  std::string err;
  int last = 0;
  // The || chain keeps the order: the layout question comes up only after the block counts and the
  // last number have been read, and `last` is set by the time it is shown.
  if (!LoadBlockCounts(loaded, con, &err) || !ReadLastLayoutNumber(con, &last, &err) ||
      !ReadSavedLayout(loaded, loaded, con, ChooseSavedLayout(con, static_cast<float>(last)), &err)) {
    ReportFileError(con, err);
    return false;
  }
  ps = std::move(loaded);
  return true;
}

}  // namespace korvel
