#pragma once
// The dialogues that fix the size of the problem, and the departments'
// closeness totals.

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// "HOW MANY DEPARTMENTS (MAX=20)": sets DeptCount to 1..20.
void AskDeptCount(ProblemState& ps, console::Console& con);

/// ClosenessTotal of every department from RelValue, then (unless the
/// iteration re-runs) the save when asked and the totals on the screen.
void ComputeClosenessTotals(ProblemState& ps, console::Console& con);

/// ClosenessTotal (d): the sum of RelValue over the pairs that hold d, read
/// from the upper triangle, in 16 bits.
void SumClosenessTotals(const ProblemState& ps, PlantLayout& out);

}  // namespace korvel
