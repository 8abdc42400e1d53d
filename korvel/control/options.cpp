#include "korvel/control/options.h"

#include <optional>
#include <string>

#include "host/command_line.h"

namespace korvel {

namespace {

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
  --help      show this help and exit
  --version   show the version and exit
)";

constexpr host::KnownOption kOptions[] = {{"improve", host::OptionArgument::Optional},
                                          {"handling-report", host::OptionArgument::Required}};
constexpr long kMostImprovementSteps = 10'000'000;

// The steps of --improve=STEPS: digits only, 1 to the most; 0 otherwise.
long ImprovementSteps(const std::string& value) {
  if (value.empty() || value.size() > 8 || value.find_first_not_of("0123456789") != std::string::npos) return 0;
  const long steps = std::stol(value);
  return steps <= kMostImprovementSteps ? steps : 0;
}

}  // namespace

std::variant<Options, int> ReadOptions(std::span<const char* const> args, std::ostream& out, std::ostream& err) {
  host::CommandLine line = host::ParseCommandLine(args, kOptions);
  Options options;
  if (line.Has("improve")) {
    const std::optional<std::string> value = line.Value("improve");
    const long steps = value ? ImprovementSteps(*value) : kDefaultImprovementSteps;
    if (steps > 0) options.improve = ImprovementEffort{.steps = steps};
    if (steps == 0 && line.refusal.empty())
      line.refusal =
          "option '--improve' takes a whole number of steps from 1 to " + std::to_string(kMostImprovementSteps);
  }
  options.handling_report = line.Value("handling-report").value_or("");
  if (line.Has("handling-report") && options.handling_report.empty() && line.refusal.empty())
    line.refusal = "option '--handling-report' needs a file name";
  if (const std::optional<int> status = host::AnswerStandardOptions(line, {"korvel3", kUsage}, out, err))
    return *status;
  return options;
}

}  // namespace korvel
