#pragma once
// The relationship chart from the production flows: the flow of every
// department pair, five bands across the range of those flows (A, E, I, O,
// U from the top), the chart on the screen and the offer to edit it.

#include <array>
#include <string>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// Shares of the flow range for A, E, I, O and U unless the user types others.
inline constexpr std::array<real32, 5> kDefaultCodePercent = {0.15f, 0.20f, 0.30f, 0.20f, 0.15f};

/// Continues the chart set-up after the routings: pair flows, the shares,
/// the codes, the chart with the offer to change it, and the save of the
/// items and the chart when saving was asked.
void DeriveClosenessCodes(ProblemState& ps, console::Console& con);

/// Makes FlowMatrix symmetric with the sum of both directions, lists
/// PairFlow in the pair order and PairOrder by flow, largest first.
void ListPairFlows(const ProblemState& ps, RelationshipChart& out);

/// "Do you wish to change them (Y/N)": the default shares or five typed ones
/// into CodePercent.
void AskCodePercent(ProblemState& ps, console::Console& con);

/// " Do you wish to change them (Y/N)" until Y or N: five typed shares (a
/// sum above 1 starts again from A) or the default ones into `shares`.
void AskCodeShares(std::array<real32, 5>& shares, console::Console& con);

/// BandWidth and BandFloor from CodePercent and the flow range, the code of
/// every pair from its flow into RelCode (both halves), "S" on the diagonal.
void AssignClosenessCodes(const ProblemState& ps, RelationshipChart& out);

/// Draws RelCode: department numbers across row 1 and down column 1, the
/// code of (i, j) at row i + 2, column 3j + 3.
void DrawRelChart(const ProblemState& ps, console::Console& con);

/// Draws a chart of n departments as DrawRelChart draws RelCode ("U" in
/// brown, "S" in yellow).
void DrawCodeChart(const Table2<std::string, 22, 22>& chart, int n, console::Console& con);

}  // namespace korvel
