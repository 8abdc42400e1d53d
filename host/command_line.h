#pragma once
// GNU-style command lines for the three programs: long options ("--keep",
// "--improve=500", "--report FILE"), operands, "--" to end the options, and
// the standard answers to --help, --version and an option we do not know.
// Nothing here opens a file or needs a terminal.

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class OptionArgument { None, Required, Optional };

/// One option a program knows, named without its leading "--".
struct KnownOption {
  std::string_view name;
  OptionArgument argument = OptionArgument::None;
};

/// One option as given; `value` is set when it came with an argument.
struct GivenOption {
  std::string name;
  std::optional<std::string> value;
};

struct CommandLine {
  std::vector<GivenOption> options;   ///< in the order given
  std::vector<std::string> operands;  ///< every argument that is not an option
  std::string refusal;                ///< why the line was refused; empty when it was not

  bool Has(std::string_view name) const;
  /// The value of the last `name` given with one.
  std::optional<std::string> Value(std::string_view name) const;
};

/// Reads `args` (argv without the program name) against `known`; --help and
/// --version are always known. A Required option takes "--name=value" or
/// the next argument, an Optional one only "--name=value". More than
/// `operands_allowed` operands refuse the line.
CommandLine ParseCommandLine(std::span<const char* const> args, std::span<const KnownOption> known,
                             std::size_t operands_allowed = 0);

/// What a program tells about itself.
struct ProgramInfo {
  std::string_view name;   ///< "facloc4"
  std::string_view usage;  ///< the whole --help text, ending in a line end
};

/// The project's version, as --version prints it.
std::string_view Version();

/// The exit status when the command line ends the run before it starts:
/// --help prints the usage on `out` (0), --version the name and version
/// (0), a refused line its reason and the usage on `err` (2), the words of
/// the line in it shown as host::Printable shows them. nullopt: run.
std::optional<int> AnswerStandardOptions(const CommandLine& line, const ProgramInfo& info, std::ostream& out,
                                         std::ostream& err);

}  // namespace host
