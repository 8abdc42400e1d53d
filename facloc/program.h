#pragma once
// The facility-assignment program from start to end: no dialogue, the
// problem from files, the report on standard output.

#include <filesystem>
#include <optional>
#include <ostream>

#include "facloc/exchange_pass.h"
#include "facloc/options.h"
#include "facloc/problem.h"

namespace facloc {

/// The passes of the heuristic: one, and with a cost file a second.
struct HeuristicRun {
  PassRecord first;
  std::optional<PassRecord> second;
};

/// Runs the heuristic's passes.
HeuristicRun RunHeuristic(const FacilityProblem& problem);

/// The final assignment of the phase whose result stands: the first pass's
/// when it is strictly cheaper than the second's, else the last pass's.
const Evaluation& StandingResult(const HeuristicRun& run);

/// The report of the passes, with the phase line after a second pass.
void PrintReport(std::ostream& out, int n, const HeuristicRun& run);

/// The whole computation and its report.
void Solve(const FacilityProblem& problem, std::ostream& out);

/// Reads the problem (the input files in `work_dir`, or the QAPLIB file
/// that `options` names), writes the report or the JSON object to `out` and
/// then deletes the input files, unless `options.keep` or the problem came
/// from a QAPLIB file. A file that cannot be used, or costs beyond what the
/// report can state, are named on `err` and all files stay. With
/// `options.progress` a long search shows its progress on `err`. Returns
/// the exit status: 0, or 1 after a message on `err`.
int RunProgram(const std::filesystem::path& work_dir, const Options& options, std::ostream& out, std::ostream& err);

}  // namespace facloc
