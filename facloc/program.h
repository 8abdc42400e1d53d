#pragma once
// The facility-assignment program from start to end: no dialogue, the
// problem from files, the report on standard output.

#include <filesystem>
#include <ostream>

#include "facloc/options.h"
#include "facloc/problem.h"

namespace facloc {

/// The whole computation and its report: one pass, and with a cost file a
/// second one and the line naming the phase whose result stands.
void Solve(const FacilityProblem& problem, std::ostream& out);

/// Reads the input files in `work_dir`, writes the report to `out` and then
/// deletes the files (unless `options.keep`). A file that cannot be used is
/// named on `err` and all files stay. Returns the exit status: 0, or 1 after
/// a message on `err`.
int RunProgram(const std::filesystem::path& work_dir, const Options& options, std::ostream& out, std::ostream& err);

}  // namespace facloc
