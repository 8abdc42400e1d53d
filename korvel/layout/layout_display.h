#pragma once
// The two pictures of a layout in the making: the nodal diagram with its
// neighbour question, and the block layout inside its coordinate frame.
// The dialogues that point at blocks rely on the positions given here.

#include <string>
#include <string_view>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// Text colour of department d on the nodal diagram (0 for an empty node).
int NodalColour(int d);
/// Text colour of department d on the block layout (0 for an empty block).
int LayoutColour(int d);

/// Block text of department d as the layout shows it: its number in two
/// characters, two blanks for an empty block.
std::string BlockText(int d);

/// Screen row and column of node (i, j): a 3-character number.
constexpr int NodeScreenRow(int i) { return 3 * i - 1; }
constexpr int NodeScreenCol(int j) { return 5 * j - 1; }
/// Screen row and first column of block (r, c): a 2-character number.
constexpr int BlockScreenRow(int r) { return r + 3; }
constexpr int BlockScreenCol(int c) { return 2 * c + 3; }

/// Shows the nodal diagram (unless silent), takes NodalCopy, and asks
/// whether every department has a neighbour on it. False for a no: the
/// departments are then to be fixed by hand and placed again.
bool ShowNodalDiagram(ProblemState& ps, console::Console& con);

/// Clears the screen and draws the coordinate frame of 16 rows by 38 columns.
void DrawLayoutFrame(console::Console& con);

struct ShowLayoutOptions {
  bool with_score = true;   ///< score and show it under the layout
  bool just_built = false;  ///< trim the grid first
  /// Printed on the line under the score; empty for none.
  std::string_view note_under_score = {};
};

/// The frame, then the blocks of the grid in their department colours
/// (nothing but the frame when silent), then the score unless only the
/// drawing is asked.
void ShowLayout(ProblemState& ps, console::Console& con, ShowLayoutOptions options);

}  // namespace korvel
