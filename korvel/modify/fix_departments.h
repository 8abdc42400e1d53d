#pragma once
// Fixing departments by hand: the user types the department for every node
// of an empty nodal diagram drawn on the graphics page.

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// Who asked for the fixing: the modification menu rebuilds the layout from
/// the fixed diagram; the nodal diagram's neighbour question places again.
enum class FixedFrom { Menu, NodalDiagram };

/// Reads a department (or none) for every node, row by row. The diagram,
/// PlacementOrder and the candidate list then hold the departments typed;
/// the next placement and construction start from them.
void FixDepartments(ProblemState& ps, console::Console& con, FixedFrom from);

}  // namespace korvel
