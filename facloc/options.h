#pragma once
// facloc4's command line.

#include <ostream>
#include <span>
#include <variant>

namespace facloc {

/// What the command line asks of a run.
struct Options {
  bool keep = false;  ///< delete no input file
};

/// The options of a run, or the exit status when the command line ends the
/// run first (--help, --version, a refused line); nothing is opened.
std::variant<Options, int> ReadOptions(std::span<const char* const> args, std::ostream& out, std::ostream& err);

}  // namespace facloc
