#pragma once
// korvel3's command line.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <variant>

#include "korvel/improve/improve_layout.h"

namespace korvel {

/// What the command line asks of a run.
struct Options {
  std::optional<ImprovementEffort> improve;  ///< --improve: the automatic improvement's effort; none: not offered
  std::string handling_report;  ///< --handling-report FILE: where the handling summary is kept; empty: nowhere
};

/// The options of a run, or the exit status when the command line ends the
/// run before the dialogue starts (--help, --version, a refused line).
std::variant<Options, int> ReadOptions(std::span<const char* const> args, std::ostream& out, std::ostream& err);

}  // namespace korvel
