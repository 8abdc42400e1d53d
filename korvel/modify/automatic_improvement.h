#pragma once
// The modification menu's automatic improvement: a search for a layout of
// lower score in the same frame, then the layout shown with its new score
// and, under it, the score it had before.

#include "console/console.h"
#include "korvel/improve/improve_layout.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// Improves LayoutGrid with the given effort, then clears the screen and
/// shows the layout with its score as after an interchange of blocks, with
/// "(before the improvement: S0)" on the line under the score, or why a
/// layout that does not hold its block counts was left as it was.
void ImproveAutomatically(ProblemState& ps, console::Console& con, const ImprovementEffort& effort);

}  // namespace korvel
