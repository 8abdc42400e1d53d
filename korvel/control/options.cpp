/*
 * Turns the command line into an Options value or an exit status. host::ParseCommandLine sorts the
 * arguments by the kOptions table, then ReadOptions checks the improvement steps, the report file
 * and, through ReadBatchOptions, the batch options. A failed check does not return at once: it
 * puts its reason in line.refusal if that is still empty, so the earliest reason is the one kept.
 * host::AnswerStandardOptions comes last, and a status from it replaces the Options built so far.
 */
#include "korvel/control/options.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/command_line.h"
#include "korvel/state/problem_state.h"

namespace korvel {

namespace {

// The limits in this text are typed in, not built from the constants, so a change to
// kMostImprovementSteps, kDefaultImprovementSteps or kMaxBlockSide has to be repeated here. As a
// raw string it keeps its line breaks and indentation exactly as they stand.
constexpr std::string_view kUsage = R"(Usage: korvel3 [OPTION]...
Designs a block layout of a plant and selects its material handling: from
departments, items and their routings it derives a relationship chart,
places the departments on a nodal diagram, grows a scored block layout
(a lower score is better) that you can modify, measures distances, and
weighs conveyors against fork-lift trucks route by route.

The dialogue runs in the terminal (80 x 25 or larger). A problem's input
and saved layouts are kept in the subdirectory DATA of the current
directory.

Screen copy, on every screen: F12, Ctrl+P or Print Screen (where the
terminal passes it on) writes the screen as it stands to SCREENnn.TXT (its
text) and SCREENnn.SVG (a picture of it) in the current directory, numbered
from 01 and never over an older copy. One tone says it was written, two
that it could not be; the dialogue goes on where it was.

Screen copy of a layout, on every screen that shows one (the layout with
its score, the modification menu): F8 writes PLANnn.SVG, a plan drawing of
the layout (each department in its colour with its number and name, a
scale, a legend and the score), and PLANnn.CSV, its pair table, beside the
screen copies, numbered and sounded the same way. Department names come
from the file DATA/DEPTNAMES.TXT when there is one: line d names
department d (UTF-8, at most 40 characters).

Options:
  --improve[=STEPS]
              offer a sixth choice in the modification menu, IMPROVE
              AUTOMATICALLY: a search of STEPS steps (1 to 10000000, 100000
              unless given) for a layout of lower score in the same frame, its
              empty blocks included. The score adds up, over every pair of
              departments, the closeness value times the blocks between their
              nearest blocks: lower is better. Every department keeps its
              number of blocks, stays in one piece (one already in pieces gets
              no more of them) and stays compact: its perimeter is at most
              1.25 times the least possible for its blocks, or no more than it
              was; and no more empty blocks are walled in by departments (cut
              off from the frame's border) than before. The layout found is
              never worse than the one shown, and the same on every machine;
              a search still running after a minute stops with the best
              layout found.
  --handling-report FILE
              each time the material-handling summary is shown (every route's
              handling and daily cost, and the total), write all of it to FILE
              as CSV: a header row, then per route its number, the from and to
              departments with their names (empty where a department has
              none), the pieces it carries a day, the system (conveyor, truck
              or none), the truck type and the daily cost as the screen shows
              it, and last a row "total" with the total daily cost. FILE is
              written whole each time and holds the summary shown last.
  --batch     no dialogue and no terminal: build the layout from the saved
              input in DATA as main menu choice 1 does when all of it is
              taken up, the saved code values and blocks included, and
              print it (one row a line, each block its department's
              number, two characters wide) and "score: S". Exit status 1,
              with the file and line, when DATA is missing or damaged.
  --layout N  with --batch: take saved layout N (0 to 9) instead
  --improve[=STEPS]
              with --batch: then improve it as IMPROVE AUTOMATICALLY does
              with the same steps, and also print "score before the
              improvement: S0"
  --json      with --batch: print one JSON object instead: score, layout,
              departments (number, name, blocks, area), feet_per_block,
              pairs (a, b, code, value, blocks_between, contribution) and,
              improved, start_score
  --csv FILE  with --batch: write the pair table to FILE (a header row; the
              contributions add up to the score)
  --svg FILE  with --batch: write the plan drawing to FILE
  --block-side FEET
              with --batch: the side of a block (even, 2 to 180 feet), for
              the areas and a scale in feet; without it they are unknown
  --save      with --batch: save the layout as the dialogue's save does,
              under the lowest number 0 to 9 not yet saved
  --help      show this help and exit
  --version   show the version and exit
)";

// Names stand without their leading dashes. The value of improve is optional because both
// --improve and --improve=50 are valid. A new option for batch runs only must be entered here and
// in kBatchOnly; without the second entry it would not be refused when --batch is absent.
constexpr host::KnownOption kOptions[] = {
    {"improve", host::OptionArgument::Optional},
    {"handling-report", host::OptionArgument::Required},
    {"batch"},
    {"layout", host::OptionArgument::Required},
    {"json"},
    {"csv", host::OptionArgument::Required},
    {"svg", host::OptionArgument::Required},
    {"block-side", host::OptionArgument::Required},
    {"save"},
};
// The options that only a batch run takes.
constexpr std::string_view kBatchOnly[] = {"layout", "json", "csv", "svg", "block-side", "save"};
constexpr long kMostImprovementSteps = 10'000'000;

// A number of at most `digits` digits, nothing else; nullopt otherwise.
std::optional<int> Digits(const std::string& value, std::size_t digits) {
  // The length is checked before std::stoi, which throws when a number does not fit an int. The
  // callers allow 1, 3 or 8 digits, so the largest number reaching it is 99999999. The digit test
  // is needed as well, since std::stoi would accept "-5" and read "2.5" as 2.
  if (value.empty() || value.size() > digits || value.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(value);
}

// The steps of --improve=STEPS: digits only, 1 to the most; 0 otherwise.
long ImprovementSteps(const std::string& value) {
  // Eight digits are just enough for the largest value, 10000000. 10000001 passes here and fails
  // the comparison below, while 99999999999 is already too long; both give 0, as "0" itself does.
  // Leading zeros count towards the length: 007 is 7, but the nine digits 000000050 are refused.
  const std::optional<int> steps = Digits(value, 8);
  return steps && *steps <= kMostImprovementSteps ? *steps : 0;
}

// The batch run's own options, into `options`; the first refusal in `line`.
void ReadBatchOptions(host::CommandLine& line, Options& options) {
  // Keeps a reason that is already there, including one set before ReadBatchOptions was called.
  const auto refuse = [&](std::string reason) {
    if (line.refusal.empty()) line.refusal = std::move(reason);
  };
  options.batch = line.Has("batch");
  // Runs before the values are checked, so --layout=10 without --batch is refused for the missing
  // --batch and not for its range. With several such options the order of kBatchOnly decides which
  // is named: --save --json names --json.
  for (std::string_view name : kBatchOnly)
    if (line.Has(name) && !options.batch) refuse("option '--" + std::string(name) + "' needs --batch");
  if (line.Has("layout")) {
    // The limit of one digit is the whole range check: 0 to 9 pass, 10 is too long and x is no
    // digit.
    options.layout = Digits(*line.Value("layout"), 1);
    if (!options.layout) refuse("option '--layout' takes a saved layout's number from 0 to 9");
  }
  if (line.Has("block-side")) {
    const std::optional<int> feet = Digits(*line.Value("block-side"), 3);
    // 180 passes every test; 182 is above the limit, 11 is odd, 0 is not positive and 1e1 is not
    // all digits. The refused ones become 0, which also means "not given" in Options, but this
    // block runs only when the option was given.
    options.block_side = feet && *feet > 0 && *feet <= kMaxBlockSide && *feet % 2 == 0 ? *feet : 0;
    if (options.block_side == 0)
      refuse("option '--block-side' takes an even number of feet from 2 to " + std::to_string(kMaxBlockSide));
  }
  options.json = line.Has("json");
  options.save = line.Has("save");
  if (line.Has("csv")) options.csv_file = *line.Value("csv");
  if (line.Has("svg")) options.svg_file = *line.Value("svg");
  // An empty name means "no file" in Options, so --csv= has to be refused here or the request
  // would be dropped silently.
  if (line.Has("csv") && options.csv_file.empty()) refuse("option '--csv' takes a file name");
  if (line.Has("svg") && options.svg_file.empty()) refuse("option '--svg' takes a file name");
}

}  // namespace

// The span holds the arguments without the program's name: its first element is already read as an
// option.
std::variant<Options, int> ReadOptions(std::span<const char* const> args, std::ostream& out, std::ostream& err) {
  host::CommandLine line = host::ParseCommandLine(args, kOptions);
  Options options;
  if (line.Has("improve")) {
    const std::optional<std::string> value = line.Value("improve");
    // A plain --improve has no value and gets the default. --improve= has an empty one, which
    // comes out as 0 steps and is refused below.
    const long steps = value ? ImprovementSteps(*value) : kDefaultImprovementSteps;
    // Only the steps are set, so the effort's time cap keeps its default. After a refused value,
    // improve stays empty.
    if (steps > 0) options.improve = ImprovementEffort{.steps = steps};
    if (steps == 0 && line.refusal.empty())
      line.refusal =
          "option '--improve' takes a whole number of steps from 1 to " + std::to_string(kMostImprovementSteps);
  }
  // The name is empty both when the option is absent and when its value is empty; the Has test
  // below tells the two apart.
  options.handling_report = line.Value("handling-report").value_or("");
  if (line.Has("handling-report") && options.handling_report.empty() && line.refusal.empty())
    line.refusal = "option '--handling-report' needs a file name";
  ReadBatchOptions(line, options);
  // Has to follow all the checks, because a reason put in line.refusal after this call would not
  // be reported.
  if (const std::optional<int> status = host::AnswerStandardOptions(line, {"korvel3", kUsage}, out, err))
    return *status;
  return options;
}

// The reason must not be empty: an empty refusal counts as none here, and the status is
// dereferenced without a test. Passing err for both streams keeps everything off the normal
// output.
int RefuseCommandLine(const std::string& reason, std::ostream& err) {
  host::CommandLine line;
  line.refusal = reason;
  return *host::AnswerStandardOptions(line, {"korvel3", kUsage}, err, err);
}

}  // namespace korvel
