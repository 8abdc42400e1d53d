#pragma once
// cellform's command line.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <variant>

namespace cellform {

/// What the command line asks of a run.
struct Options {
  bool batch = false;                 ///< group one problem without the dialogue
  std::string input;                  ///< the problem's file (batch)
  bool published_matrix = false;      ///< `input` is in the published benchmark format
  std::optional<float> percentage;    ///< P for the run; else the data file's own
  std::optional<std::string> report;  ///< the group report's file
  bool reorder = false;               ///< print the block-diagonal picture
  std::optional<std::string> svg;     ///< the picture's SVG file
};

/// The options of a run, or the exit status when the command line ends the
/// run first (--help, --version, a refused line); nothing is opened.
std::variant<Options, int> ReadOptions(std::span<const char* const> args, std::ostream& out, std::ostream& err);

/// The exit status of a command line refused once the run has looked at the
/// files it names: the reason and the usage on `err` (2).
int RefuseCommandLine(const std::string& reason, std::ostream& err);

}  // namespace cellform
