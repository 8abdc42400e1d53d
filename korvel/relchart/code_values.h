#pragma once
// The numeric weight of each closeness code, and the numeric chart that the
// layout construction and its score work on.

#include <array>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// A, E, I, O, U, X unless the user types others.
inline constexpr std::array<int16, 6> kDefaultCodeValues = {4, 3, 2, 1, 0, -1};

/// The default values or six typed ones into CodeValues, then RelValue from
/// RelCode, and the save of both when saving was asked.
void SetCodeValues(ProblemState& ps, console::Console& con);

/// RelValue of every pair (both halves) from the letter of RelCode (i, j),
/// i < j: A, E, I, O, U (or a blank) take their value; any other letter
/// takes the X value, which turns negative the first time it is used.
void RelValuesFromCodes(const ProblemState& ps, RelationshipChart& out);

}  // namespace korvel
