#pragma once
// Improving a layout by hand: the departments of two blocks, or of two runs
// of blocks that each lie on one row, change places. Blocks are named by
// the labels around the layout's frame: a row by X or Y and a digit, a
// column by A to D and a digit, the digit 0 standing for the tenth.

#include <string_view>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

enum class CoordinateMode { Row, Column };

/// A typed coordinate as a grid position, with the mark of a form that
/// names no row (or column) at all.
struct Coordinate {
  int position = 0;
  bool error = false;
};

/// "X0" is row 10, "Y6" row 16, "B1" column 11, "D8" column 38; a letter
/// alone is its band's tenth position, a digit alone lies in band D.
Coordinate ParseCoordinate(std::string_view text, CoordinateMode mode);

/// The dialogue over the layout on screen, in text window rows 20..25: two
/// blocks or two groups exchanged, the layout shown with its new score,
/// until the user has no more interchanges. Only LayoutGrid changes.
void InterchangeBlocks(ProblemState& ps, console::Console& con);

}  // namespace korvel
