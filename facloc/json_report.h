#pragma once
// The result as one JSON object, for scripts.

#include <ostream>

#include "facloc/exchange_pass.h"
#include "facloc/improvement.h"

namespace facloc {

/// {"n": n, "assignment": [P(1), ..., P(n)], "cost": TC} and, when there is
/// an improvement, "improved": {"assignment", "cost", "bound",
/// "gap_percent", "optimal"}, on one line. Numbers are written in their
/// shortest exact form; a cost that is not finite is null.
void PrintJson(std::ostream& out, int n, const Evaluation& heuristic, const Improvement* improvement);

}  // namespace facloc
