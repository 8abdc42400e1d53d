#pragma once
// What exchanging the locations of two facilities does to the full cost,
// kept for every pair as the exchanges are made.

#include "facloc/full_cost.h"

namespace facloc {

/// An assignment with the change of the full cost that every exchange of
/// two facilities' locations would make.
struct ExchangeTable {
  Placement P;
  Table placed;             ///< D(P(i), P(j))
  Table placed_transposed;  ///< D(P(j), P(i))
  Table delta;              ///< at [r][s], r < s: the change when r and s exchange
};

/// The problem as the exchanges see it: where the distances are symmetric
/// only the symmetric part of the flows, (F + Fᵀ) / 2, counts in any flow
/// cost, and the other way round, so that one side is replaced by it and
/// the problem becomes symmetric. FullCost needs the problem as it is.
DoubleProblem ForExchanges(DoubleProblem problem);

/// Δ(r, s) from scratch: the change of the full cost when facilities r and
/// s exchange locations in P.
double SwapDelta(const DoubleProblem& problem, const Placement& P, int r, int s);

/// The table of P, worked out from scratch.
ExchangeTable MakeExchangeTable(const DoubleProblem& problem, const Placement& P);

/// Exchanges the locations of r and s and brings the table up to date: a
/// pair apart from r and s in O(1), a pair with one of them in O(n).
void ExchangeLocations(const DoubleProblem& problem, int r, int s, ExchangeTable* table);

}  // namespace facloc
