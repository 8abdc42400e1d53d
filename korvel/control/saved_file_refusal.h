#pragma once
// The files a command line names for output, checked before anything runs:
// none may replace one of korvel3's saved files in DATA, nor another output.

#include <filesystem>
#include <string>

#include "korvel/control/options.h"

namespace korvel {

/// A file named on the command line, found as the dialogue finds the names
/// typed: from the working directory (an absolute one from the root), each
/// part matching an existing entry whatever its letter case.
std::filesystem::path OutputPath(const std::filesystem::path& work_dir, const std::string& name);

/// "options '--batch' and '--csv' name the same file" when an output would
/// replace one of the saved files or another output, "option
/// '--handling-report' names a saved file in DATA" for the dialogue's
/// report; "" otherwise.
std::string SavedFileRefusal(const Options& options, const std::filesystem::path& work_dir);

}  // namespace korvel
