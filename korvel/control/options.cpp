#include "korvel/control/options.h"

#include "console/command_line.h"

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
  --help      show this help and exit
  --version   show the version and exit
)";

}  // namespace

std::optional<int> AnswerCommandLine(std::span<const char* const> args, std::ostream& out, std::ostream& err) {
  return console::AnswerStandardOptions(console::ParseCommandLine(args, {}), {"korvel3", kUsage}, out, err);
}

}  // namespace korvel
