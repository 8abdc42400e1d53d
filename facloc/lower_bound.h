#pragma once
// A lower bound on the cost of every assignment.

#include "facloc/full_cost.h"

namespace facloc {

/// The Gilmore–Lawler bound with the variable costs: facility i at location
/// k costs at least F(i, i)·D(k, k) + V(i, k) plus the smallest sum that
/// facility i's other flows can make with location k's other distances
/// (largest flow with smallest distance); a cheapest assignment of these
/// costs (`OptimalAssignment`) bounds the full cost of every assignment.
double GilmoreLawlerBound(const DoubleProblem& problem);

}  // namespace facloc
