/*
 * Turns the command line into an Options value or an exit status. The host library parses the
 * arguments against kOptions and answers help, version and refused lines, while Refusal adds the
 * rules on which options go together and fills Options on the way. A reason for refusal travels as
 * text in the parsed line, where an empty text means the line is accepted. ReadOptions therefore
 * asks the host for an answer twice, before and after Refusal has run. RefuseCommandLine takes the
 * same route for a reason found later, so both kinds of refusal look alike.
 */
#include "cellform/options.h"

#include <vector>

#include "cellform/dialogue.h"
#include "host/command_line.h"

namespace cellform {

namespace {

constexpr std::string_view kUsage = R"(Usage: cellform [OPTION]...
       cellform --batch FILE [--percentage P] [BATCH OPTION]...
       cellform --batch --matrix FILE --percentage P [BATCH OPTION]...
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

A batch run needs no terminal: it groups one problem as the menu's RUN THE
PROGRAM does and prints on standard output, one per line as "name: value"
(grouping efficacy: 0.8403), the counts, each group's machines and
components, and the figures of the cells below.

Options:
  --help            show this help and exit
  --version         show the version and exit

Batch runs:
  --batch FILE      group the problem in FILE, a data file as the menu's
                    SAVE CHANGES writes it (M, N, P, then the matrix)
  --batch --matrix FILE
                    group the matrix in FILE, in the published benchmark
                    format: lines starting with # are comments, then "m p",
                    then one line per machine: its number (1..m) and the
                    numbers of the parts (1..p) it processes. Part k on
                    machine m is component k using machine m (value 1); a
                    part on no machine is a component that uses none
  --percentage P    the percentage as the menu takes it: a multiplier (.5 is
                    one half; it is not divided by 100), blank is 0; needed
                    with --matrix, and with FILE in place of the file's P
Batch options, any of:
  --report REPORT   write the group report to REPORT, byte for byte as RUN
                    THE PROGRAM writes it, replacing an older file; without
                    --report a batch run writes no report file
  --reorder         print after the figures the matrix with machines as rows
                    and components as columns, in the order of the disjoint
                    cells (below): 1 an operation, . none, each cell framed
  --svg PICTURE     write the same picture to PICTURE as an SVG image: the
                    cells shaded, the exceptional elements in red

Figures, for the groups as formed, where a machine may stand in several
groups. The cell of a group is its machines by its components; a machine
in several groups counts as inside for each of them.
  operations            e, the non-zero entries of the matrix
  exceptional elements  the operations of components on machines outside
                        their own group
  voids                 the zero entries inside the cells
  grouping efficacy     (e - exceptional elements) / (e + voids)
  grouping efficiency   q (e - X) / I + (1 - q) (M N - I - X) / (M N - I),
                        q = 0.5, with X the exceptional elements and I the
                        entries inside the cells
  machines in several groups
  components with no machine in their group
                        components none of whose machines is in their own
                        group, those that use no machine among them
The figures follow again for disjoint cells, with each group's machines,
each name ending in ", disjoint cells" (all but operations, which stay, and
machines in several groups, of which there are then none): every machine
that stands in several groups is kept only in the group with the most
components that use it (on a tie the lower group), components keep their
groups, and a group left without machines is dropped, its components then
lying in no cell. A ratio whose denominator is 0 is printed as
"undefined". Files named on the command line are found as names typed in
the dialogue are, whatever their letter case: from the current directory,
or from the root for a name that starts with "/".

Exit status: 0 on success, 1 when a file cannot be read or written
(standard error names it, and the line), 2 for a wrong command line.
)";

// `batch` takes no argument: its FILE is an ordinary operand, so the file may stand before or
// after --batch, and --matrix can take its place. An option added here that makes sense only in a
// batch run also belongs in the list in Refusal.
constexpr host::KnownOption kOptions[] = {
    {"batch"},
    {"matrix", host::OptionArgument::Required},
    {"percentage", host::OptionArgument::Required},
    {"report", host::OptionArgument::Required},
    {"reorder"},
    {"svg", host::OptionArgument::Required},
};

constexpr host::ProgramInfo kInfo = {"cellform", kUsage};

// Why the options do not make a run, or "" when they do; fills `options`.
std::string Refusal(const host::CommandLine& line, Options* options) {
  options->batch = line.Has("batch");
  if (!options->batch) {
    // The option named in the message is the first in this list, not the first typed: --svg before
    // --matrix still reports --matrix.
    for (const char* batch_only : {"matrix", "percentage", "report", "reorder", "svg"})
      if (line.Has(batch_only)) return "option '--" + std::string(batch_only) + "' needs --batch";
    if (!line.operands.empty()) return "unexpected argument '" + line.operands.front() + "'";
    return "";
  }
  const std::optional<std::string> matrix = line.Value("matrix");
  // Exactly one source of the problem must be given. These two checks also guarantee that an
  // operand exists when front() is called below.
  if (matrix && !line.operands.empty()) return "--batch takes FILE or --matrix FILE, not both";
  if (!matrix && line.operands.empty()) return "--batch needs FILE or --matrix FILE";
  options->published_matrix = matrix.has_value();
  options->input = matrix ? *matrix : line.operands.front();
  if (const std::optional<std::string> text = line.Value("percentage")) {
    // The test that follows asks whether there is a number, not whether it is other than zero, so
    // a blank answer passes as 0.
    options->percentage = NumberOrBlank(*text);
    if (!options->percentage) return "--percentage: '" + *text + "' is not a number";
  } else if (options->published_matrix) {
    // A data file may go without --percentage because it carries its own P; `percentage` then
    // stays unset, which is different from 0.
    return "--matrix needs --percentage P: the published format holds none";
  }
  // Without the option the value stays unset, and that absence is what tells a later step to write
  // no file.
  options->report = line.Value("report");
  options->reorder = line.Has("reorder");
  options->svg = line.Value("svg");
  return "";
}

}  // namespace

std::variant<Options, int> ReadOptions(std::span<const char* const> args, std::ostream& out, std::ostream& err) {
  host::CommandLine line = host::ParseCommandLine(args, kOptions, 1);
  // Help, version and the parser's own refusals must be answered before Refusal runs. Its result
  // overwrites line.refusal, and a line such as --report r.out --help would otherwise be refused
  // for lack of --batch.
  if (const std::optional<int> status = host::AnswerStandardOptions(line, kInfo, out, err)) return *status;
  Options options;
  // Options may be only partly filled when a reason comes back, but then the call below yields a
  // status and they are dropped.
  line.refusal = Refusal(line, &options);
  if (const std::optional<int> status = host::AnswerStandardOptions(line, kInfo, out, err)) return *status;
  return options;
}

// The reason must not be empty: an empty one counts as no refusal, and the optional dereferenced
// here would hold no status. Both streams are `err`, so nothing of the answer can reach standard
// output.
int RefuseCommandLine(const std::string& reason, std::ostream& err) {
  host::CommandLine line;
  line.refusal = reason;
  return *host::AnswerStandardOptions(line, kInfo, err, err);
}

}  // namespace cellform
