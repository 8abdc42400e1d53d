#pragma once
// korvel3 --batch: the layout of the saved input in DATA, or a saved
// layout, without the dialogue and without a terminal, printed as text or
// JSON, with the pair table, the plan drawing and a save when asked.

#include <filesystem>
#include <ostream>

#include "korvel/control/options.h"

namespace korvel {

/// The whole batch run in `work_dir`; the exit status: 0, or 1 after one
/// line on `err` naming the file (and line) that failed.
int RunBatch(const Options& options, const std::filesystem::path& work_dir, std::ostream& out, std::ostream& err);

}  // namespace korvel
