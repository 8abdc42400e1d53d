#include "facloc/improvement.h"

#include <algorithm>
#include <cmath>

#include "facloc/branch_and_bound.h"
#include "facloc/lower_bound.h"

namespace facloc {
namespace {

constexpr double kRelativeRounding = 1e-9;
constexpr double kPercent = 100;

}  // namespace

double OptimalityThreshold(double bound) { return bound + kRelativeRounding * std::max(1.0, std::abs(bound)); }

Improvement Improve(const DoubleProblem& problem, const Placement& start, const SearchSettings& settings,
                    const ImprovementProgress& progress) {
  const Clock::time_point began = Clock::now();
  std::optional<Clock::time_point> deadline;
  if (settings.seconds)
    deadline = began + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*settings.seconds));
  Improvement result;
  result.bound = GilmoreLawlerBound(problem);
  const double threshold = OptimalityThreshold(result.bound);
  ProgressReport report;
  if (progress) report = [&](double elapsed, double best_cost) { progress(elapsed, best_cost, result.bound); };
  CostedAssignment best = ParallelSearch(problem, start, settings.moves, settings.workers, threshold, deadline, report);
  result.optimal = best.cost <= threshold;
  if (settings.prove && !result.optimal) {
    ProofProgress proof_report;
    if (progress)
      proof_report = [&](double best_cost, double bound) {
        progress(std::chrono::duration<double>(Clock::now() - began).count(), best_cost, std::max(bound, result.bound));
      };
    const Proof proof = ProveOptimum(problem, best, deadline, settings.workers, proof_report);
    // The tree adds the cost up in its own order; the result's is summed afresh.
    best = {proof.best.P, FullCost(problem, proof.best.P)};
    result.bound = std::max(result.bound, proof.bound);
    result.optimal = proof.complete;
    result.proof_cut = !proof.complete;
  }
  // Proven optimal, the cost itself is the bound, whatever rounding the
  // bound's own sums took.
  if (result.optimal) result.bound = best.cost;
  result.P = best.P;
  result.cost = best.cost;
  // Against the larger of the two magnitudes, so that a cost of 0 or below
  // still gives a finite share.
  if (!result.optimal)
    result.gap_percent = kPercent * (best.cost - result.bound) / std::max(std::abs(best.cost), std::abs(result.bound));
  return result;
}

}  // namespace facloc
