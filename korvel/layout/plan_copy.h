#pragma once
// The plan of a scored layout from the dialogue: F8, while the layout and
// its score are on the screen, writes PLANnn.SVG (the plan drawing) and
// PLANnn.CSV (the pair table) beside the screen copies.

#include "console/console.h"
#include "korvel/layout/scored_layout.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// Writes the layout's plan drawing and pair table as PLANnn.SVG and
/// PLANnn.CSV into the working directory, the department names read from
/// their file then; numbered, sounded and never replacing a file as a
/// screen copy. Nothing on the screen changes.
void WritePlanCopy(console::Console& con, ScoredLayout layout);

/// Binds F8 to WritePlanCopy of the layout shown, as it stands now, until
/// the screen is cleared.
void BindPlanKey(const ProblemState& ps, console::Console& con);

}  // namespace korvel
