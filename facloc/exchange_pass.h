#pragma once
// One pass of the heuristic: the starting assignment from the variable
// costs, then the best exchange of two facilities' locations, again and
// again, while one saves anything.

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "facloc/problem.h"

namespace facloc {

/// An assignment with its total cost TC (flow cost plus variable cost).
struct Evaluation {
  Assignment P{};
  float TC = 0;
};

/// What a pass went through: its start and every assignment it evaluated;
/// the last evaluation is the final assignment.
struct PassRecord {
  Assignment start{};
  std::vector<Evaluation> evaluations;
};

/// Tables of the current assignment that the exchange search reads.
struct PassWork {
  Matrix DP{};                                 ///< D(P(i), P(j))
  Matrix DPT{};                                ///< DP transposed
  Matrix FT{};                                 ///< F transposed
  std::array<float, kMaxFacilities + 1> RS{};  ///< row sums of F(i, j) × DP(i, j)
  std::array<float, kMaxFacilities + 1> CS{};  ///< column sums of the same
};

/// Fills the work tables for P and returns TC: the row sums added in
/// facility order, then V(i, P(i)) in facility order.
float EvaluateAssignment(const FacilityProblem& problem, const Assignment& P, PassWork* work);

/// The pair (a, b), a < b, whose exchange of locations saves most; the first
/// in (a, b) order among equal savings; none when no exchange saves anything.
std::optional<std::pair<int, int>> BestExchange(const FacilityProblem& problem, const Assignment& P,
                                                const PassWork& work);

/// A whole pass: `ASGNP` on the variable costs, then best exchanges until
/// none saves anything, or until one would lead back to an assignment
/// already evaluated.
PassRecord RunPass(const FacilityProblem& problem);

}  // namespace facloc
