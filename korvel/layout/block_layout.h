#pragma once
// The block layout grown from the nodal diagram: the centre department in
// the middle of the frame, each department's diagram neighbours on the side
// where they lie, every department one connected piece along a spiral.

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The side of a department on which a diagram neighbour lies, as
/// NeighbourSide holds it.
enum Side : int16 { Above = 1, Left, Right, Below };

/// Lays every department's blocks inside the frame GridRows × GridCols,
/// starting again from the sweep path after each failed attempt. True when
/// laid (not yet trimmed); false when every start failed (grid left empty).
bool LayBlocks(const ProblemState& ps, PlantLayout& out);

/// The construction as the dialogue runs it, without its screens: nodal size
/// and placement, the diagram's copy, the blocks in the standard frame,
/// trimmed. False when every start failed.
bool LayOutWithoutScreens(ProblemState& ps);

/// The standard 16 × 38 frame, then as BuildLayoutInFrame.
bool BuildLayout(ProblemState& ps, console::Console& con);

/// Lays the blocks in the current frame; when laid, clears the screen
/// (unless silent) and shows the trimmed layout with its score, otherwise
/// tells the user to increase the dimension. False when there was no room.
bool BuildLayoutInFrame(ProblemState& ps, console::Console& con);

/// Lays department LayOrder (LaidCount + 1) from cell (r, c) along a square
/// spiral, taking empty cells that touch it; false when it cannot be completed.
bool LayDepartment(const ProblemState& ps, PlantLayout& out, int r, int c);

/// Moves the occupied rectangle to the top-left corner; GridRows and
/// GridCols become its size.
void TrimLayout(PlantLayout& out);

/// Empties the grid (rows 1..20, columns 1..40) and the laying order, as a
/// rebuild from the nodal diagram expects.
void ClearForRebuild(const ProblemState& ps, PlantLayout& out);

}  // namespace korvel
