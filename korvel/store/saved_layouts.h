#pragma once
// Saved layouts on drive A:, numbered 0..9: the grid, its score, the nodal
// diagram and the two dimensions, each in a file that carries the number,
// and one file with the number of the last layout saved. A recall reads a
// layout back together with the saved input of its problem.

#include <string>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The layout-count file as it is written; it is read as kLayoutCountRead,
/// which names the same file.
inline constexpr char kLayoutCountFile[] = "A:\\DATA\\LAYOUTno.DAT";
inline constexpr char kLayoutCountRead[] = "A:\\DATA\\LAYOUTNO.DAT";
inline constexpr int kMostLayouts = 10;

/// The file of saved layout k of a kind ("LAYOUT", "SCORE", "NODAL", "RL",
/// "BL"): "A:\DATA\" + kind + k + ".DAT".
std::string SavedLayoutFile(const char* kind, int k);

/// Offers to save the layout on screen while fewer than ten were saved in
/// the run (text window rows 21..25) and writes its files under the next
/// number; ends with "Please select your option: " in text window rows 20..25.
/// A failed write is reported and counts as no save.
void OfferLayoutSave(ProblemState& ps, console::Console& con);

/// Asks which layout to recall, showing `highest` as the last one saved;
/// the number 0..9 typed, 0 for Enter.
int ChooseSavedLayout(console::Console& con, float highest);

/// The number of the last layout saved, from the layout-count file.
bool ReadLastLayoutNumber(console::Console& con, int* last, std::string* err);

/// The layout part of a recall of layout k, after the input and the block
/// counts: the dimensions, NodalSize, the diagram and its copy, the grid
/// and LayoutScore. False with a reason naming the file and line, `out`
/// then left half done.
bool ReadSavedLayout(const ProblemState& ps, PlantLayout& out, console::Console& con, int k, std::string* err);

/// Writes the six files of layout k, the count file first; false at the
/// first failure, with its reason.
bool WriteLayoutFiles(const ProblemState& ps, console::Console& con, int k, std::string* err);

/// Clears the screen and reads the saved input of a problem, its block
/// counts (setting TotalBlocks) and the saved layout the user chooses: the
/// dimensions, NodalSize, NodalDiagram and NodalCopy, LayoutGrid and
/// LayoutScore. On a missing, short or malformed file it tells the user,
/// leaves `ps` as it was and is false.
bool LoadSavedProblemWithLayout(ProblemState& ps, console::Console& con);

}  // namespace korvel
