/*
 * Runs one grouping from parsed options to an exit status. Output names are checked against the
 * input and each other first; then the problem is read, the groups are formed, and the report and
 * picture are handed to a single OutputFiles object before the summary is printed. The helpers
 * turn a Grouping and its measured cells into "name: value" lines. Failures after the name check
 * go through one lambda that prints the reason and yields 1. Commit comes after the flush of
 * standard output, so a failed flush leaves no file committed.
 */
#include "cellform/batch.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cellform/block_diagonal.h"
#include "cellform/block_diagonal_svg.h"
#include "cellform/cell_figures.h"
#include "cellform/cell_files.h"
#include "cellform/grouping.h"
#include "cellform/published_matrix.h"
#include "host/dos_files.h"
#include "host/line_reader.h"
#include "host/output_files.h"

namespace cellform {

namespace fs = std::filesystem;

namespace {

// The directory a name on the command line is found from: the dialogue's
// rules take every name from a directory, an absolute one from the root.
fs::path FindFrom(const fs::path& work_dir, const std::string& name) {
  // Needs an absolute work_dir: root_path() of a relative path is empty.
  return fs::path(name).is_absolute() ? work_dir.root_path() : work_dir;
}

// The cells of a run, as formed and as disjoint cells.
struct RunCells {
  CellFigures figures;
  // Indexed by group number from 1, like GroupTable; a group with no machine left keeps an empty
  // entry.
  MachineGroups disjoint;
  CellFigures disjoint_figures;
};

// Both measurements use the same ComponentGroup, so the two sets of figures differ only through
// the machines each group holds.
RunCells Cells(const CellProblem& problem, const Grouping& work) {
  RunCells cells;
  cells.figures = MeasureCells(problem, work.GroupTable, work.ComponentGroup);
  cells.disjoint = DisjointGroups(problem, work.GroupTable, work.ComponentGroup);
  cells.disjoint_figures = MeasureCells(problem, cells.disjoint, work.ComponentGroup);
  return cells;
}

std::string List(const std::vector<int>& numbers) {
  if (numbers.empty()) return "none";
  std::string text;
  for (int n : numbers) text.append(text.empty() ? "" : " ").append(std::to_string(n));
  return text;
}

std::string Ratio(std::optional<double> value) {
  if (!value) return "undefined";
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", *value);
  return text;
}

// Seven significant digits hide the noise of widening to double: 0.3f prints as 0.3, not
// 0.300000012.
std::string Real(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

// The figures that a choice of cells can change, each name ending in `suffix`.
void AddCellFigures(const CellFigures& figures, const std::string& suffix, std::vector<std::string>& lines) {
  lines.push_back("exceptional elements" + suffix + ": " + std::to_string(figures.exceptional));
  lines.push_back("voids" + suffix + ": " + std::to_string(figures.voids));
  lines.push_back("grouping efficacy" + suffix + ": " + Ratio(GroupingEfficacy(figures)));
  lines.push_back("grouping efficiency" + suffix + ": " + Ratio(GroupingEfficiency(figures)));
}

std::vector<std::string> Summary(const CellProblem& problem, const Grouping& work, const RunCells& cells) {
  const int groups = GroupCount(work);
  std::vector<std::string> lines = {
      "machines: " + std::to_string(Machines(problem)),
      "components: " + std::to_string(Components(problem)),
      "percentage: " + Real(problem.Percentage),
      "groups: " + std::to_string(groups),
  };
  for (int g = 1; g <= groups; ++g) {
    // ComponentGroup maps components to groups, so it is scanned once per group; the list comes
    // out ascending.
    std::vector<int> components;
    for (int k = 1; k <= Components(problem); ++k)
      if (work.ComponentGroup[k] == g) components.push_back(k);
    lines.push_back("group " + std::to_string(g) + " machines: " + List(work.GroupTable[g]));
    lines.push_back("group " + std::to_string(g) + " components: " + List(components));
  }
  lines.push_back("operations: " + std::to_string(cells.figures.operations));
  AddCellFigures(cells.figures, "", lines);
  lines.push_back("machines in several groups: " + List(cells.figures.machines_in_several_groups));
  lines.push_back("components with no machine in their group: " + List(cells.figures.components_without_machines));

  const std::string disjoint = ", disjoint cells";
  // Groups are not renumbered when one is empty: `kept` counts those with machines, while the
  // lines below still show every number, an empty one as "none".
  int kept = 0;
  for (int g = 1; g <= groups; ++g) kept += !cells.disjoint[g].empty();
  lines.push_back("groups" + disjoint + ": " + std::to_string(kept));
  for (int g = 1; g <= groups; ++g)
    lines.push_back("group " + std::to_string(g) + " machines" + disjoint + ": " + List(cells.disjoint[g]));
  AddCellFigures(cells.disjoint_figures, disjoint, lines);
  lines.push_back("components with no machine in their group" + disjoint + ": " +
                  List(cells.disjoint_figures.components_without_machines));
  return lines;
}

}  // namespace

int RunBatch(const Options& options, const fs::path& work_dir, std::ostream& out, std::ostream& err) {
  // Reasons can carry names typed by the user, hence Printable.
  const auto fail = [&](const std::string& reason) {
    err << "cellform: " << host::Printable(reason) << '\n';
    return 1;
  };
  const auto path = [&](const std::string& name) { return host::HostPath(FindFrom(work_dir, name), name); };
  // The label is the option that named the input, so a refusal can quote it.
  const host::NamedFile input[] = {{options.published_matrix ? "--matrix" : "--batch", path(options.input)}};
  std::vector<host::NamedFile> outputs;
  if (options.report) outputs.push_back({"--report", path(*options.report)});
  if (options.svg) outputs.push_back({"--svg", path(*options.svg)});
  if (const std::string clash = host::SameFileRefusal(input, outputs); !clash.empty())
    return RefuseCommandLine(clash, err);

  CellProblem problem;
  std::string reason;
  const fs::path input_dir = FindFrom(work_dir, options.input);
  if (!(options.published_matrix ? ReadPublishedMatrix(input_dir, options.input, &problem, &reason)
                                 : ReadCellDataFile(input_dir, options.input, &problem, &reason)))
    return fail(reason);
  // Has to stand between the read, which sets the percentage, and FormGroups, which works from the
  // problem; the input file is not rewritten.
  if (options.percentage) problem.Percentage = *options.percentage;
  Grouping work;
  FormGroups(problem, work);
  // Every file waits beside its name until standard output is written too.
  host::OutputFiles files;
  if (options.report &&
      !AddNamedFile(files, FindFrom(work_dir, *options.report), *options.report, GroupReportLines(work), &reason))
    return fail(reason);
  const RunCells cells = Cells(problem, work);
  // The picture needs each machine in one row, so it takes the disjoint cells; machines in several
  // groups as formed only get a mark.
  const std::vector<CellBand> bands = CellBands(problem, cells.disjoint, work.ComponentGroup);
  const std::vector<int>& marked = cells.figures.machines_in_several_groups;
  if (options.svg && !AddNamedFile(files, FindFrom(work_dir, *options.svg), *options.svg,
                                   BlockDiagonalSvg(problem, bands, marked), &reason))
    return fail(reason);
  // A failure here still leaves standard output empty, since the summary is printed further down.
  if (!files.WriteStreams(&reason)) return fail(reason);
  std::vector<std::string> lines = Summary(problem, work, cells);
  if (options.reorder) {
    lines.emplace_back();
    for (std::string& line : BlockDiagonalText(problem, bands, marked)) lines.push_back(std::move(line));
  }
  for (const std::string& line : lines) out << line << '\n';
  // Buffered text may fail only when flushed, so the stream is tested after this.
  out.flush();
  if (!out) return fail("standard output cannot be written");
  // The summary is already out by now, so a failure here gives status 1 with standard output
  // complete.
  return files.Commit(&reason) ? 0 : fail(reason);
}

}  // namespace cellform
