#include "facloc/options.h"

#include "console/command_line.h"

namespace facloc {

namespace {

constexpr std::string_view kUsage = R"(Usage: facloc4 [OPTION]...
Assigns N facilities to N locations (N up to 20): a start from the variable
costs by reduced costs, then the best exchange of two locations, again and
again, until no exchange saves anything. The report goes to standard output.

Reads from the current directory, whatever the letter case of the names:
  mac.DAT    the number of facilities N
  dist.DAT   the distances between the locations, N x N
  flow.DAT   the flows between the facilities, N x N
  cost.DAT   (if present) the variable cost of each facility at each location
Each line's first number is read. After a successful run the files are
deleted; on any error none is.

Options:
  --keep      run as usual, but delete no input file
  --help      show this help and exit
  --version   show the version and exit

Exit status: 0 on success, 1 when an input file cannot be used (standard
error names it), 2 for a wrong command line.
)";

constexpr console::OptionSpec kOptions[] = {{"keep"}};

}  // namespace

std::variant<Options, int> ReadOptions(std::span<const char* const> args, std::ostream& out, std::ostream& err) {
  const console::CommandLine line = console::ParseCommandLine(args, kOptions);
  if (const std::optional<int> status = console::AnswerStandardOptions(line, {"facloc4", kUsage}, out, err))
    return *status;
  return Options{.keep = line.Has("keep")};
}

}  // namespace facloc
