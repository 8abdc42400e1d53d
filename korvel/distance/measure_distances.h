#pragma once
// Distances measured by pointing: on the layout, the user chooses one block
// of each of two departments with the cursor keys, and the pair's distance
// is the blocks between the two on a rectilinear path times the block side.

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// Runs the measurement over the layout on screen until q or Q, or until
/// every pair is measured (then the measured-distance file is written when
/// saving was asked). Writes DistanceMatrix and PairMeasured, waits for
/// Enter at the end and leaves the cursor at row 18, column 9.
void MeasureDistances(ProblemState& ps, console::Console& con);

}  // namespace korvel
