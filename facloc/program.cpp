#include "facloc/program.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <string>

#include "facloc/full_cost.h"
#include "facloc/improvement.h"
#include "facloc/input_files.h"
#include "facloc/json_report.h"
#include "facloc/optimal_assignment.h"
#include "facloc/progress_line.h"
#include "facloc/qaplib_file.h"
#include "facloc/report.h"
#include "host/line_reader.h"

namespace facloc {
namespace {

// The problem as read: exactly, and in the heuristic's single precision
// where it has at most 20 facilities.
struct Input {
  DoubleProblem exact;
  std::optional<FacilityProblem> narrow;
  bool has_cost_file = false;
};

bool FirstPassStands(const HeuristicRun& run) {
  return run.first.evaluations.back().TC < run.second->evaluations.back().TC;
}

bool Read(const std::filesystem::path& work_dir, const Options& options, Input* input, std::string* reason) {
  if (options.qaplib) {
    bool has_costs = false;
    if (!ReadQaplibProblem(work_dir / *options.qaplib, *options.qaplib, &input->exact, &has_costs, reason))
      return false;
    if (input->exact.n <= kMaxFacilities) input->narrow = Narrow(input->exact, has_costs);
    return true;
  }
  FacilityProblem problem;
  if (!ReadProblem(work_dir, &problem, reason)) return false;
  input->exact = Widen(problem);
  input->has_cost_file = problem.HasCostFile;
  input->narrow = problem;
  return true;
}

bool IsFinite(const Improvement& improvement) {
  return std::isfinite(improvement.cost) && std::isfinite(improvement.bound) && std::isfinite(improvement.gap_percent);
}

// Whether every cost of the passes is a number the report can state:
// single precision overflows, or an infinity less another gives no number.
bool ReportCanStateCosts(const HeuristicRun& run) {
  for (const PassRecord* pass : {&run.first, run.second ? &*run.second : nullptr}) {
    if (!pass) continue;
    for (const Evaluation& evaluation : pass->evaluations)
      if (!std::isfinite(evaluation.TC)) return false;
  }
  return true;
}

// Where the costs come from, for the message that they cannot be stated.
std::string Source(const Options& options) { return options.qaplib ? *options.qaplib : "the input files"; }

}  // namespace

HeuristicRun RunHeuristic(const FacilityProblem& problem) {
  HeuristicRun run{RunPass(problem), std::nullopt};
  if (problem.HasCostFile) run.second = RunPass(problem);
  return run;
}

const Evaluation& StandingResult(const HeuristicRun& run) {
  if (!run.second || FirstPassStands(run)) return run.first.evaluations.back();
  return run.second->evaluations.back();
}

void PrintReport(std::ostream& out, int n, const HeuristicRun& run) {
  PrintPass(out, n, run.first, false);
  if (!run.second) return;
  PrintPass(out, n, *run.second, true);
  PrintPhaseLine(out, FirstPassStands(run) ? 1 : 2);
}

void Solve(const FacilityProblem& problem, std::ostream& out) { PrintReport(out, problem.N, RunHeuristic(problem)); }

int RunProgram(const std::filesystem::path& work_dir, const Options& options, std::ostream& out, std::ostream& err) {
  const Clock::time_point began = Clock::now();
  Input input;
  std::string reason;
  if (!Read(work_dir, options, &input, &reason)) {
    err << "facloc4: " << host::Printable(reason) << '\n';
    return 1;
  }
  const int n = input.exact.n;
  const std::string overflow = "facloc4: " + Source(options) +
                               ": the costs are beyond the arithmetic of the report (single precision, "
                               "up to 3.4E+38); no input file was deleted\n";
  std::optional<HeuristicRun> run;
  std::optional<CostedAssignment> standing;
  if (input.narrow) {
    run = RunHeuristic(*input.narrow);
    if (!ReportCanStateCosts(*run)) {
      err << overflow;
      return 1;
    }
    const Placement P = ToPlacement(n, StandingResult(*run).P);
    standing = CostedAssignment{P, FullCost(input.exact, P)};
  }
  // Beyond the heuristic's 20 facilities the improvement is the whole
  // result, from the cheapest placement by the variable costs alone.
  std::optional<Improvement> improvement;
  if (options.improve || !run) {
    ProgressLine progress{err};
    ImprovementProgress show;
    if (options.progress)
      show = [&](double elapsed, double best, double bound) { progress.Update(elapsed, best, bound); };
    const Placement start = standing ? standing->P : OptimalAssignment(input.exact.V);
    // The time counts from the start of the run, the reading included.
    SearchSettings search = options.search;
    if (search.seconds)
      *search.seconds = std::max(0.0, *search.seconds - std::chrono::duration<double>(Clock::now() - began).count());
    improvement = Improve(input.exact, start, search, show);
    progress.Clear();
    if (!IsFinite(*improvement)) {
      err << overflow;
      return 1;
    }
  }
  // The files go only once the report is out, so a failed write loses nothing.
  std::ostringstream report;
  if (options.json) {
    PrintJson(report, n, standing ? &*standing : nullptr, improvement ? &*improvement : nullptr);
  } else {
    if (run) PrintReport(report, n, *run);
    if (improvement) PrintImprovement(report, n, *improvement);
  }
  out << report.str() << std::flush;
  if (!out) {
    err << "facloc4: the report could not be written; the input files are kept\n";
    return 1;
  }
  if (!options.keep && !options.qaplib && !RemoveInputFiles(work_dir, input.has_cost_file, &reason)) {
    err << "facloc4: " << reason << '\n';
    return 1;
  }
  return 0;
}

}  // namespace facloc
