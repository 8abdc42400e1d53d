#include "cellform/batch.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cellform/block_diagonal.h"
#include "cellform/block_diagonal_svg.h"
#include "cellform/cell_figures.h"
#include "cellform/cell_files.h"
#include "cellform/cell_table.h"
#include "cellform/grouping.h"
#include "cellform/maximised_cells.h"
#include "cellform/partition.h"
#include "cellform/published_matrix.h"
#include "host/dos_files.h"
#include "host/line_reader.h"
#include "host/output_files.h"

namespace cellform {

namespace fs = std::filesystem;

namespace {

// The proof's effort: steps of its search tree, at most (seconds).
constexpr std::int64_t kProofSteps = 5'000'000'000;

// The directory a name on the command line is found from: the dialogue's
// rules take every name from a directory, an absolute one from the root.
fs::path FindFrom(const fs::path& work_dir, const std::string& name) {
  return fs::path(name).is_absolute() ? work_dir.root_path() : work_dir;
}

// The cells of a run, as formed and as disjoint cells.
struct RunCells {
  CellFigures figures;
  CellPartition disjoint;
  CellFigures disjoint_figures;
};

RunCells Cells(const Incidence& matrix, const Grouping& work) {
  RunCells cells;
  cells.figures = MeasureCells(matrix, work.GroupTable, work.ComponentGroup);
  cells.disjoint = PartitionCells(matrix, work.GroupTable, work.ComponentGroup);
  cells.disjoint_figures = MeasureCells(matrix, cells.disjoint.machines, cells.disjoint.component_cell);
  return cells;
}

std::vector<int> ComponentsOf(const std::vector<int>& component_group, int group) {
  std::vector<int> components;
  for (std::size_t k = 1; k < component_group.size(); ++k)
    if (component_group[k] == group) components.push_back(static_cast<int>(k));
  return components;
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

// The counts, and each group's machines and components.
std::vector<std::string> Groups(const Incidence& matrix, float percentage, const MachineGroups& groups,
                                const std::vector<int>& component_group) {
  const int count = static_cast<int>(groups.size()) - 1;
  std::vector<std::string> lines = {
      "machines: " + std::to_string(matrix.machines),
      "components: " + std::to_string(matrix.components),
      "percentage: " + Real(percentage),
      "groups: " + std::to_string(count),
  };
  for (int g = 1; g <= count; ++g) {
    lines.push_back("group " + std::to_string(g) + " machines: " + List(groups[g]));
    lines.push_back("group " + std::to_string(g) + " components: " + List(ComponentsOf(component_group, g)));
  }
  return lines;
}

std::vector<std::string> Summary(const Incidence& matrix, float percentage, const Grouping& work,
                                 const RunCells& cells) {
  std::vector<std::string> lines = Groups(matrix, percentage, work.GroupTable, work.ComponentGroup);
  lines.push_back("operations: " + std::to_string(cells.figures.operations));
  AddCellFigures(cells.figures, "", lines);
  lines.push_back("machines in several groups: " + List(cells.figures.machines_in_several_groups));
  lines.push_back("components with no machine in their group: " + List(cells.figures.components_without_machines));

  const std::string disjoint = ", disjoint cells";
  int kept = 0;
  const int numbered = static_cast<int>(cells.disjoint.machines.size()) - 1;
  for (int g = 1; g <= numbered; ++g) kept += !cells.disjoint.machines[g].empty();
  lines.push_back("groups" + disjoint + ": " + std::to_string(kept));
  for (int g = 1; g <= numbered; ++g) {
    const std::string group = "group " + std::to_string(g);
    lines.push_back(group + " machines" + disjoint + ": " + List(cells.disjoint.machines[g]));
    const std::vector<int> components = ComponentsOf(cells.disjoint.component_cell, g);
    if (components != ComponentsOf(work.ComponentGroup, g))
      lines.push_back(group + " components" + disjoint + ": " + List(components));
  }
  AddCellFigures(cells.disjoint_figures, disjoint, lines);
  lines.push_back("components with no machine in their group" + disjoint + ": " +
                  List(cells.disjoint_figures.components_without_machines));
  return lines;
}

// The search's cells, a partition, with their figures.
std::vector<std::string> MaximisedSummary(const Incidence& matrix, float percentage, const CellPartition& cells) {
  const CellFigures figures = MeasureCells(matrix, cells.machines, cells.component_cell);
  std::vector<std::string> lines = Groups(matrix, percentage, cells.machines, cells.component_cell);
  lines.push_back("operations: " + std::to_string(figures.operations));
  AddCellFigures(figures, "", lines);
  lines.push_back("components with no machine in their group: " + List(figures.components_without_machines));
  return lines;
}

// The proof's verdict; a bound is rounded up, so that it stays a bound.
std::string ProofLine(const EfficacyProof& proof) {
  if (proof.optimal) return "proof: OPTIMAL";
  constexpr double kPlaces = 1e4;
  return "proof: not finished, grouping efficacy at most " + Ratio(std::ceil(proof.upper_bound * kPlaces) / kPlaces);
}

// The menu's percentage is a multiplier; one above 1 is most likely meant as a percent.
void WarnOfPercent(float percentage, std::ostream& err) {
  if (percentage > 1)
    err << "cellform: warning: percentage " << Real(percentage) << " is above 1; a fraction is expected: 0.5, not 50\n";
}

}  // namespace

int RunBatch(const Options& options, const fs::path& work_dir, std::ostream& out, std::ostream& err) {
  const auto fail = [&](const std::string& reason) {
    err << "cellform: " << host::Printable(reason) << '\n';
    return 1;
  };
  const auto path = [&](const std::string& name) { return host::HostPath(FindFrom(work_dir, name), name); };
  const host::NamedFile input[] = {{options.published_matrix ? "--matrix" : "--batch", path(options.input)}};
  std::vector<host::NamedFile> outputs;
  if (options.report) outputs.push_back({"--report", path(*options.report)});
  if (options.svg) outputs.push_back({"--svg", path(*options.svg)});
  if (options.csv) outputs.push_back({"--csv", path(*options.csv)});
  if (const std::string clash = host::SameFileRefusal(input, outputs); !clash.empty())
    return RefuseCommandLine(clash, err);

  Incidence matrix;
  float percentage = 0;
  std::string reason;
  const fs::path input_dir = FindFrom(work_dir, options.input);
  if (!(options.published_matrix ? ReadPublishedOperations(input_dir, options.input, &matrix, &reason)
                                 : ReadCellDataOperations(input_dir, options.input, &matrix, &percentage, &reason)))
    return fail(reason);
  if (options.percentage) percentage = *options.percentage;
  WarnOfPercent(percentage, err);
  Grouping work;
  FormGroups(matrix, percentage, work);
  const RunCells cells = Cells(matrix, work);
  EfficacyProof proof;
  const CellPartition shown = options.prove      ? ProvedCells(matrix, percentage, kProofSteps, &proof)
                              : options.maximise ? MaximisedCells(matrix, percentage)
                                                 : cells.disjoint;
  Grouping found;
  if (options.maximise) found = {{}, {}, shown.machines, shown.component_cell};
  const std::vector<int> none;
  const std::vector<int>& marked = options.maximise ? none : cells.figures.machines_in_several_groups;
  const std::vector<CellBand> bands = CellBands(matrix, shown.machines, shown.component_cell);

  // Every file waits beside its name until standard output is written too.
  struct Output {
    const std::optional<std::string>& name;
    std::vector<std::string> lines;
  };
  const Output named[] = {
      {options.report, options.report ? GroupReportLines(options.maximise ? found : work) : std::vector<std::string>{}},
      {options.svg, options.svg ? BlockDiagonalSvg(matrix, bands, marked) : std::vector<std::string>{}},
      {options.csv, options.csv ? CellTableLines(shown) : std::vector<std::string>{}},
  };
  host::OutputFiles files;
  for (const Output& file : named)
    if (file.name && !AddNamedFile(files, FindFrom(work_dir, *file.name), *file.name, file.lines, &reason))
      return fail(reason);
  if (!files.WriteStreams(&reason)) return fail(reason);
  std::vector<std::string> lines =
      options.maximise ? MaximisedSummary(matrix, percentage, shown) : Summary(matrix, percentage, work, cells);
  if (options.prove) lines.push_back(ProofLine(proof));
  if (options.reorder) {
    lines.emplace_back();
    for (std::string& line : BlockDiagonalText(matrix, bands, marked)) lines.push_back(std::move(line));
  }
  for (const std::string& line : lines) out << line << '\n';
  out.flush();
  if (!out) return fail("standard output cannot be written");
  return files.Commit(&reason) ? 0 : fail(reason);
}

}  // namespace cellform
