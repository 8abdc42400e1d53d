#pragma once
// The modification menu: the layout on screen, the offer to save it, and
// the five ways to go on: interchange two departments, fix departments,
// interchange blocks, fix a dimension, or no more modifications; a run that
// offers it has a sixth, the automatic improvement.

#include <optional>

#include "console/console.h"
#include "korvel/improve/improve_layout.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// How the menu was left, for the modification loop to go on from.
enum class MenuOutcome {
  FixDimension,      ///< choice 4, or a rebuilt layout found no room
  FixDepartments,    ///< departments fixed: place and build again (FixedDepts set)
  ComputeDistances,  ///< no more modifications, distances computed (text window rows 20..25 still set)
  MeasureDistances,  ///< no more modifications, distances measured with the cursor
  RecallFailed,      ///< the recalled layout could not be read (the user was told)
};

/// Exchanges two departments typed by the user on the nodal diagram and its
/// copy, then builds the layout again in the standard frame. False when the
/// construction found no room.
bool InterchangeDepartments(ProblemState& ps, console::Console& con);

/// Loads a recalled problem first when RecallPending is set (and shows its
/// layout with the score), then draws the layout, offers to save it and asks
/// for a modification; interchanges come back to the menu. With an effort
/// for the automatic improvement, the menu offers it as choice 6.
MenuOutcome ModificationMenu(ProblemState& ps, console::Console& con,
                             const std::optional<ImprovementEffort>& improve = std::nullopt);

}  // namespace korvel
