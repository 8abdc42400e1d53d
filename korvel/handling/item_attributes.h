#pragma once
// The items' names and the four attributes the handling analysis rests on:
// length and width (inches), weight (pounds) and required daily rate.

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// Asks the name of items 1..ItemCount, then runs the attribute grid until
/// Esc, which it refuses while any item still has an attribute of 0.
void EditItemAttributes(ProblemState& ps, console::Console& con);

}  // namespace korvel
