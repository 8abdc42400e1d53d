/*
 * Turns the command line of facloc4 into an Options value, or into the exit status that ends the
 * run at once. ReadOptions has the host library parse the arguments against kOptions, and Search
 * then fills the search settings from the parsed line. Values are checked by WholeNumber and
 * Seconds, which return nothing for bad text; the caller then records a reason in the line through
 * Refuse. Nothing is printed while values are checked: the host library answers a refusal, --help
 * or --version in one place at the end, so each check has to run before that call.
 */
#include "facloc/options.h"

#include <algorithm>
#include <charconv>

#include "host/command_line.h"

namespace facloc {

namespace {

// The 50000 in this text is typed by hand. It has to change together with
// kDefaultImprovementMoves, whose digits the help test looks for here.
constexpr std::string_view kUsage = R"(Usage: facloc4 [OPTION]...
Assigns N facilities to N locations (N up to 20): a start from the variable
costs by reduced costs, then the best exchange of two locations, again and
again, until no exchange saves anything. The report goes to standard output.

Reads from the current directory, whatever the letter case of the names:
  mac.DAT    the number of facilities N
  dist.DAT   the distances between the locations, N x N lines, the first
             number of each line
  flow.DAT   the flows between the facilities, the same way
  cost.DAT   (if present) the variable cost of each facility at each
             location: for each facility a row of N numbers, which starts
             on a new line and may run over several
After a successful run the files are deleted; on any error none is.

Options:
  --improve[=ITERATIONS]
              after the report, a better assignment: a tabu search of
              ITERATIONS exchanges on each worker (50000 if not given) from
              the report's final assignment, its total cost, a lower bound
              on the cost of every assignment, and the gap between the two
              in percent of the cost, or OPTIMAL when the cost meets the
              bound; the same input, ITERATIONS and T always give the same
              result
  --threads=T T workers search side by side, each from its own start with
              its own random numbers (the number of processors if not
              given); at fixed counts of moves half of them go on from the
              best of all, and the cheapest result stands
  --time=SECONDS
              stop the search (and the proof) after SECONDS, and search
              until then unless ITERATIONS or --prove is given; the result
              may then depend on the machine and its load
  --prove     after the search, an exact branch and bound shared out among
              the workers: OPTIMAL when it ends in time, else the best lower
              bound it reached; takes long above some 17 facilities
  --qaplib FILE
              read the problem from FILE in the QAPLIB format (N, then the
              N x N flows and the N x N distances, numbers separated by
              blanks or line ends) instead of the four files, N up to 1000;
              a third N x N matrix after them gives the variable costs, row
              by facility; nothing is deleted; above 20 facilities the
              report holds the improvement only
  --json      instead of the report, one JSON object on standard output:
              {"n": N, "assignment": [location of facility 1, ...],
              "cost": total}, and with --improve "improved": {"assignment",
              "cost", "bound", "gap_percent", "optimal"}; above 20
              facilities "improved" alone; errors are still messages on
              standard error
  --keep      run as usual, but delete no input file
  --help      show this help and exit
  --version   show the version and exit

The options --threads, --time and --prove each ask for --improve.
Exit status: 0 on success, 1 when an input file cannot be used (standard
error names it) or its costs are beyond the arithmetic of the report, 2 for
a wrong command line.
)";

// An entry without an argument kind is a plain switch, so --json=yes is refused. --improve may
// stand alone or carry a value. --help and --version need no entry, as they are answered all the
// same.
constexpr host::KnownOption kOptions[] = {
    {"keep"}, {"improve", host::OptionArgument::Optional}, {"qaplib", host::OptionArgument::Required},
    {"json"}, {"threads", host::OptionArgument::Required}, {"time", host::OptionArgument::Required},
    {"prove"}};

// The value of `name` as a whole number from `least` to `most`.
std::optional<std::int64_t> WholeNumber(const std::string& value, std::int64_t least, std::int64_t most) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The end must be the end of the text, since from_chars stops quietly at the first character it
  // cannot use: "12 " gives 12 with a blank left over and is refused. Empty text and a number too
  // large for 64 bits come back as errors.
  if (error != std::errc() || end != value.data() + value.size() || number < least || number > most)
    return std::nullopt;
  return number;
}

// The seconds of --time: a number above 0 and up to the limit.
std::optional<double> Seconds(const std::string& value) {
  double seconds = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  // The range test is written as a negation so that NaN fails it: from_chars accepts "nan", and
  // every comparison with NaN is false. Written as seconds <= 0 || seconds > kMaxSeconds, it would
  // let NaN through.
  if (error != std::errc() || end != value.data() + value.size() || !(seconds > 0 && seconds <= kMaxSeconds))
    return std::nullopt;
  return seconds;
}

// Keeps the first reason only. A refusal already in the line stays, and later ones are dropped, so
// the user reads about one mistake at a time.
void Refuse(host::CommandLine& line, const std::string& why) {
  if (line.refusal.empty()) line.refusal = why;
}

// How --improve and the options that tune it ask the search to work.
SearchSettings Search(host::CommandLine& line, int cores) {
  SearchSettings settings;
  // The count of cores may be 0 where the platform cannot tell, and the clamp makes that 1 worker;
  // 5000 cores become 1024. A valid --threads replaces the value below.
  settings.workers = std::clamp(cores, 1, kMaxThreads);
  settings.prove = line.Has("prove");
  // Has to come before --improve is read: a time alone raises the moves to the maximum, and a
  // named count must then overwrite that. With --time=10 --improve=300 the moves go to 1000000000
  // first and end at 300.
  if (const std::optional<std::string> value = line.Value("time")) {
    if (const auto seconds = Seconds(*value))
      settings.seconds = *seconds;
    else
      Refuse(line, "--time=" + *value + ": SECONDS must be a number above 0 and up to " +
                       std::to_string(static_cast<int>(kMaxSeconds)));
    // The time is the limit, unless the moves are named too or the proof
    // needs the time.
    if (!settings.prove) settings.moves = kMaxImprovementMoves;
  }
  // A bare --improve has no value here and leaves the moves as they are, whereas --improve= has an
  // empty one and is refused.
  if (const std::optional<std::string> value = line.Value("improve")) {
    if (const auto moves = WholeNumber(*value, 0, kMaxImprovementMoves))
      settings.moves = *moves;
    else
      Refuse(line, "--improve=" + *value + ": ITERATIONS must be a whole number from 0 to " +
                       std::to_string(kMaxImprovementMoves));
  }
  if (const std::optional<std::string> value = line.Value("threads")) {
    if (const auto threads = WholeNumber(*value, 1, kMaxThreads))
      settings.workers = static_cast<int>(*threads);
    else
      Refuse(line, "--threads=" + *value + ": T must be a whole number from 1 to " + std::to_string(kMaxThreads));
  }
  return settings;
}

}  // namespace

std::variant<Options, int> ReadOptions(std::span<const char* const> args, int cores, std::ostream& out,
                                       std::ostream& err) {
  host::CommandLine line = host::ParseCommandLine(args, kOptions);
  Options options;
  options.keep = line.Has("keep");
  options.qaplib = line.Value("qaplib");
  options.json = line.Has("json");
  options.improve = line.Has("improve") || line.Has("threads") || line.Has("time") || line.Has("prove");
  options.search = Search(line, cores);
  if (options.qaplib && options.qaplib->empty()) Refuse(line, "--qaplib needs a file name");
  // Has to follow every check above, because a reason recorded after this call would never be
  // reported. A status means that the run ends here, 0 for --help and 2 for a refused line.
  if (const std::optional<int> status = host::AnswerStandardOptions(line, {"facloc4", kUsage}, out, err))
    return *status;
  return options;
}

}  // namespace facloc
