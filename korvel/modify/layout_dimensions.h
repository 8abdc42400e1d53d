#pragma once
// The layout's width (rows) and length (columns): shown in feet or blocks,
// and either one fixed by the user, the layout then built again inside the
// new frame.

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The dimension dialogue in text window rows 20..25: a new width or length
/// rebuilds the layout inside it (the first time in the run the other side
/// opens to its largest), "none" puts the layout back as it was. A frame
/// without room puts the layout and its dimensions back and asks again.
void ChangeLayoutDimensions(ProblemState& ps, console::Console& con);

}  // namespace korvel
