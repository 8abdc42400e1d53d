#pragma once
// Items and their routings: which saved data are taken up, how many items
// move through the plant, and the sequence of departments each one visits,
// gathered into move counts, item lists and flows per department pair.

#include <vector>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// "Do you wish to retrieve Items' attributes, ...": true for yes, with the
/// pen set to white on black.
bool AskRetrieveSaved(console::Console& con);

/// "How many items will you be processing (MAX=20)": sets ItemCount.
void AskItemCount(ProblemState& ps, console::Console& con);

/// Asks the routing of every item, adds each accepted one to the tables and
/// folds the counts and item lists onto the pairs i < j.
void EnterRoutings(ProblemState& ps, console::Console& con);

/// Adds the moves of an accepted routing of `item`: ItemRate, and for each
/// step RouteCount, RouteItems and FlowMatrix of the ordered pair.
void AddRouting(const ProblemState& ps, RelationshipChart& out, int item, const std::vector<int16>& routing);

/// Adds the counts and item lists of every pair j > i onto pair i < j; the
/// (j, i) entries keep theirs.
void FoldRoutes(const ProblemState& ps, RelationshipChart& out);

}  // namespace korvel
