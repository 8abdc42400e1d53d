#pragma once
// The result as one JSON object, for scripts.

#include <ostream>

#include "facloc/exchange_pass.h"
#include "facloc/improvement.h"

namespace facloc {

/// {"n": n, "assignment": [P(1), ..., P(n)], "cost": cost} of the
/// heuristic's result (its full cost) and, when there is an improvement, "improved": {"assignment", "cost",
/// "bound", "gap_percent", "optimal"}, on one line; without a heuristic
/// "n" and "improved" alone. Numbers are written in their shortest exact
/// form.
void PrintJson(std::ostream& out, int n, const CostedAssignment* heuristic, const Improvement* improvement);

}  // namespace facloc
