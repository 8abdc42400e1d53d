#pragma once
// The starting assignment: reduced costs, a covering of their zeros, and a
// greedy choice among the zeros, with an exact method to fall back on where
// that way does not come to an end.

#include "facloc/problem.h"

namespace facloc {

/// How `ASGNP` came to its result.
enum class AsgnpOutcome {
  kFinished,        ///< the greedy choice among the zeros gave every row a column
  kGreedyStuck,     ///< a row had no zero left in a free column
  kMatrixRepeated,  ///< the reduce-and-adjust rounds came back to a matrix they had made before
  kRoundLimit,      ///< more reduce-and-adjust rounds than any finishing run needs
};

/// Reduce-and-adjust rounds after which `ASGNP` falls back. Finishing runs
/// take a few rounds, more with large costs (an adjustment moves at most
/// 99999): costs up to 10^8 took at most some 450.
inline constexpr int kAsgnpRoundLimit = 5000;

/// Assigns rows 1..n of the cost matrix c to distinct columns in P. Where the
/// reduced-cost method does not finish, P is an optimal assignment instead
/// (`OptimalAssignment`) and the outcome says why. c is not changed.
AsgnpOutcome ASGNP(int n, const Matrix& c, Assignment* P);

}  // namespace facloc
