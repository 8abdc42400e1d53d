#pragma once
// The dialogues that fix the size of the problem and of its departments.

#include "console/console.h"
#include "korvel/control/problem_state.h"

namespace korvel {

/// "HOW MANY DEPARTMENTS (MAX=20)": sets DeptCount to 1..20.
void AskDeptCount(ProblemState& ps, console::Console& con);

}  // namespace korvel
