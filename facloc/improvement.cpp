#include "facloc/improvement.h"

#include <algorithm>
#include <cmath>

#include "facloc/lower_bound.h"
#include "facloc/tabu_search.h"

namespace facloc {
namespace {

constexpr double kRelativeRounding = 1e-9;
constexpr double kPercent = 100;

}  // namespace

double OptimalityThreshold(double bound) { return bound + kRelativeRounding * std::max(1.0, std::abs(bound)); }

Improvement Improve(const FacilityProblem& problem, const Assignment& start, std::int64_t moves) {
  Improvement result;
  result.bound = GilmoreLawlerBound(problem);
  const double threshold = OptimalityThreshold(result.bound);
  const CostedAssignment best = RobustTabuSearch(problem, start, moves, threshold);
  result.P = best.P;
  result.cost = best.cost;
  result.optimal = best.cost <= threshold;
  // Against the larger of the two magnitudes, so that a cost of 0 or below
  // still gives a finite share.
  if (!result.optimal)
    result.gap_percent = kPercent * (best.cost - result.bound) / std::max(std::abs(best.cost), std::abs(result.bound));
  return result;
}

}  // namespace facloc
