#include "facloc/program.h"

#include <sstream>
#include <string>

#include "facloc/improvement.h"
#include "facloc/input_files.h"
#include "facloc/json_report.h"
#include "facloc/qaplib_file.h"
#include "facloc/report.h"
#include "host/line_reader.h"

namespace facloc {
namespace {

bool FirstPassStands(const HeuristicRun& run) {
  return run.first.evaluations.back().TC < run.second->evaluations.back().TC;
}

bool Read(const std::filesystem::path& work_dir, const Options& options, FacilityProblem* problem,
          std::string* reason) {
  if (options.qaplib) return ReadQaplibProblem(work_dir / *options.qaplib, *options.qaplib, problem, reason);
  return ReadProblem(work_dir, problem, reason);
}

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
  FacilityProblem problem;
  std::string reason;
  if (!Read(work_dir, options, &problem, &reason)) {
    err << "facloc4: " << host::Printable(reason) << '\n';
    return 1;
  }
  const HeuristicRun run = RunHeuristic(problem);
  std::optional<Improvement> improvement;
  if (options.improve_moves) improvement = Improve(problem, StandingResult(run).P, *options.improve_moves);
  // The files go only once the report is out, so a failed write loses nothing.
  std::ostringstream report;
  if (options.json) {
    PrintJson(report, problem.N, StandingResult(run), improvement ? &*improvement : nullptr);
  } else {
    PrintReport(report, problem.N, run);
    if (improvement) PrintImprovement(report, problem.N, *improvement);
  }
  out << report.str() << std::flush;
  if (!out) {
    err << "facloc4: the report could not be written; the input files are kept\n";
    return 1;
  }
  if (!options.keep && !options.qaplib && !RemoveInputFiles(work_dir, problem.HasCostFile, &reason)) {
    err << "facloc4: " << reason << '\n';
    return 1;
  }
  return 0;
}

}  // namespace facloc
