#pragma once
// The handling-cost iteration: the chart made from the handling costs
// replaces the relationship chart, and the layout and its handling are
// made again from it until the two charts agree, a layout repeats, or the
// iterations the user asked for are used up.

#include <optional>
#include <string>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The last pass number the histories have a slot for.
inline constexpr int kLastPass = 100;

/// Ends the handling of a run: the handling-cost chart, with the user the
/// question whether to iterate, then the comparison of the charts, the
/// cycle test and the budget. Leaves IterationMode on when another pass is
/// to run; IterationConverged on when the iteration has ended (or none was
/// asked); both off after a cycle, whose handling is kept in `report` when
/// one is named.
void HandlingChartIteration(ProblemState& ps, console::Console& con, const std::string& report = {});

/// Ends the iteration as if its budget were used up: no iterations left,
/// IterationMode off, IterationConverged on.
void EndIteration(IterationMarks& marks, HandlingResults& out);

/// Replaces RelCode (both halves of every pair) by HandlingRelCode and
/// returns whether any pair had another code. When one had, RelValue is
/// made anew from the codes.
bool AdoptHandlingChart(const ProblemState& ps, RelationshipChart& out);

/// Raises PassNumber and, from the second pass on, keeps the nodal diagram
/// in NodalHistory; when the run's total matches an earlier pass's, returns
/// that earlier start (start = k - 2 for the first slot k - 1 holding the
/// same diagram), if any.
std::optional<int> FindCycleStart(const ProblemState& ps, IterationMarks& marks, HandlingResults& out);

}  // namespace korvel
