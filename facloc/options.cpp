#include "facloc/options.h"

#include <charconv>

#include "facloc/improvement.h"
#include "host/command_line.h"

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
  --improve[=ITERATIONS]
              after the report, a better assignment: a tabu search of
              ITERATIONS exchanges (50000 if not given) from the report's
              final assignment, its total cost, a lower bound on the cost of
              every assignment, and the gap between the two in percent of
              the cost, or OPTIMAL when the cost meets the bound; the same
              input always gives the same result
  --qaplib FILE
              read the problem from FILE in the QAPLIB format (N, then the
              N x N flows and the N x N distances, numbers separated by
              blanks or line ends) instead of the four files; the format has
              no variable costs, so cost.DAT is not used; nothing is deleted
  --json      instead of the report, one JSON object on standard output:
              {"n": N, "assignment": [location of facility 1, ...],
              "cost": total}, and with --improve "improved": {"assignment",
              "cost", "bound", "gap_percent", "optimal"}; errors are still
              messages on standard error
  --keep      run as usual, but delete no input file
  --help      show this help and exit
  --version   show the version and exit

Exit status: 0 on success, 1 when an input file cannot be used (standard
error names it), 2 for a wrong command line.
)";

constexpr host::KnownOption kOptions[] = {
    {"keep"}, {"improve", host::OptionArgument::Optional}, {"qaplib", host::OptionArgument::Required}, {"json"}};

// The moves --improve asks for, or nullopt when its value is no whole number
// from 0 to the limit.
std::optional<std::int64_t> ImprovementMoves(const host::CommandLine& line) {
  const std::optional<std::string> value = line.Value("improve");
  if (!value) return kDefaultImprovementMoves;
  std::int64_t moves = 0;
  const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), moves);
  if (error != std::errc() || end != value->data() + value->size() || moves < 0 || moves > kMaxImprovementMoves)
    return std::nullopt;
  return moves;
}

}  // namespace

std::variant<Options, int> ReadOptions(std::span<const char* const> args, std::ostream& out, std::ostream& err) {
  host::CommandLine line = host::ParseCommandLine(args, kOptions);
  Options options;
  options.keep = line.Has("keep");
  options.qaplib = line.Value("qaplib");
  options.json = line.Has("json");
  if (line.Has("improve")) {
    options.improve_moves = ImprovementMoves(line);
    if (!options.improve_moves && line.refusal.empty())
      line.refusal = "--improve=" + *line.Value("improve") + ": ITERATIONS must be a whole number from 0 to " +
                     std::to_string(kMaxImprovementMoves);
  }
  if (options.qaplib && options.qaplib->empty() && line.refusal.empty()) line.refusal = "--qaplib needs a file name";
  if (const std::optional<int> status = host::AnswerStandardOptions(line, {"facloc4", kUsage}, out, err))
    return *status;
  return options;
}

}  // namespace facloc
