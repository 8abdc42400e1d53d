#include "cellform/options.h"

#include "console/command_line.h"

namespace cellform {

namespace {

constexpr std::string_view kUsage = R"(Usage: cellform [OPTION]...
Forms machine cells for group technology: from a machine-component matrix,
typed in or read from a file you name, and a percentage threshold, it
scores every pair of machines by the components they share, groups the
machines from the best pairs and gives every component a group. The
machines and components of each group go to a report file you name.

The dialogue runs in the terminal (80 x 25 or larger). Files are named in
the dialogue and taken relative to the current directory.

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
  return console::AnswerStandardOptions(console::ParseCommandLine(args, {}), {"cellform", kUsage}, out, err);
}

}  // namespace cellform
