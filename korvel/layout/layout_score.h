#pragma once
// The score of a layout: over every pair of departments, the closeness
// value times the number of blocks between their nearest blocks.

#include <string_view>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// BlockGap of every pair and LayoutScore, in 16-bit arithmetic.
void ScoreLayout(const ProblemState& ps, PlantLayout& out);

/// Computes the score unless a recalled layout's saved score is positive,
/// shows it under the layout (text window rows 20..25, kept) with `note` on
/// the line under it, records it (LastScore, ScoreHistory) and sets
/// LayoutScore back to 0.
void ShowScore(ProblemState& ps, console::Console& con, std::string_view note = {});

}  // namespace korvel
