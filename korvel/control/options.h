#pragma once
// korvel3's command line.

#include <ostream>
#include <span>
#include <variant>

namespace korvel {

/// What the command line asks of a run.
struct Options {
  int improve_milliseconds = 0;  ///< --improve: time budget of the automatic improvement; 0: not offered
};

/// The options of a run, or the exit status when the command line ends the
/// run before the dialogue starts (--help, --version, a refused line).
std::variant<Options, int> ReadOptions(std::span<const char* const> args, std::ostream& out, std::ostream& err);

}  // namespace korvel
