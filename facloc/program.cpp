#include "facloc/program.h"

#include <sstream>
#include <string>

#include "facloc/exchange_pass.h"
#include "facloc/input_files.h"
#include "facloc/report.h"

namespace facloc {

void Solve(const FacilityProblem& problem, std::ostream& out) {
  const PassRecord first = RunPass(problem);
  PrintPass(out, problem.N, first, false);
  if (!problem.HasCostFile) return;
  const PassRecord second = RunPass(problem);
  PrintPass(out, problem.N, second, true);
  PrintPhaseLine(out, first.evaluations.back().TC < second.evaluations.back().TC ? 1 : 2);
}

int RunProgram(const std::filesystem::path& work_dir, const Options& options, std::ostream& out, std::ostream& err) {
  FacilityProblem problem;
  std::string reason;
  if (!ReadProblem(work_dir, &problem, &reason)) {
    err << "facloc4: " << reason << '\n';
    return 1;
  }
  // The files go only once the report is out, so a failed write loses nothing.
  std::ostringstream report;
  Solve(problem, report);
  out << report.str() << std::flush;
  if (!out) {
    err << "facloc4: the report could not be written; the input files are kept\n";
    return 1;
  }
  if (!options.keep && !RemoveInputFiles(work_dir, problem.HasCostFile, &reason)) {
    err << "facloc4: " << reason << '\n';
    return 1;
  }
  return 0;
}

}  // namespace facloc
