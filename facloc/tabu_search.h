#pragma once
// A robust tabu search over pairwise exchanges: every move makes the best
// exchange that is not tabu, a facility may not go back to a location it
// left for a random number of moves, and an exchange is made all the same
// when it leads to a new best or puts a facility where it has not been for
// a long time. A search that finds no new best for long jumps from its
// best by a few random exchanges, which are not counted as moves.

#include <cstdint>

#include "facloc/problem.h"

namespace facloc {

/// An assignment with its full cost.
struct CostedAssignment {
  Assignment P{};
  double cost = 0;
};

/// The best assignment met in `moves` moves from `start`; the search ends
/// early once its best costs `enough` or less. The same problem and start
/// always give the same result; the result never costs more than the start.
CostedAssignment RobustTabuSearch(const FacilityProblem& problem, const Assignment& start, std::int64_t moves,
                                  double enough);

}  // namespace facloc
