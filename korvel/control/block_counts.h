#pragma once
// How many layout blocks each department gets: the counts of the previous
// problem, counts typed directly, or counts computed from the departments'
// areas and the side of a block.

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The blocks dialogue: sets BlockCount of departments 1..N and TotalBlocks
/// (and DeptArea and BlockSide when the counts come from the areas), and
/// saves the counts when saving was asked.
void AskBlocks(ProblemState& ps, console::Console& con);

/// The blocks of a department of `area` square feet with blocks of
/// `block_area`: area / block_area + 0.3 rounded, at least 1. Only the 0.3
/// is single precision, so a quotient ending in .2 rounds up.
double BlocksForArea(int area, int block_area);

}  // namespace korvel
