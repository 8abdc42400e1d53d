#include "cellform/cell_files.h"

#include <optional>
#include <system_error>
#include <utility>

#include "console/dos_files.h"
#include "console/numbers.h"

namespace cellform {
namespace fs = std::filesystem;

namespace {

// The host path of a typed name; false with a reason for a blank name or a
// directory, which no file can be read from or written to.
bool FilePath(const fs::path& work_dir, std::string_view name, fs::path* path, std::string* err) {
  if (name.find_first_not_of(' ') == std::string_view::npos) {
    *err = "no file name given";
    return false;
  }
  *path = console::HostPath(work_dir, name);
  std::error_code ec;
  if (fs::is_directory(*path, ec)) {
    *err = std::string(name) + ": is a directory, not a file";
    return false;
  }
  return true;
}

// A value of the file and the line it stands on.
struct Field {
  std::string_view text;
  std::size_t line = 0;
};

std::vector<Field> Fields(const std::vector<std::string>& lines) {
  std::vector<Field> fields;
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::string_view text : console::SplitFields(lines[i])) fields.push_back({text, i + 1});
  return fields;
}

// Field `index` as a number; false with a reason when the file ends first or
// the field is not a number.
bool ValueAt(const std::vector<Field>& fields, std::size_t index, float* value, std::string* err) {
  if (index >= fields.size()) {
    *err = "the file ends before all values are read";
    return false;
  }
  const std::optional<double> number = console::ParseNumber(fields[index].text);
  if (!number) {
    *err = "line " + std::to_string(fields[index].line) + " holds \"" + std::string(fields[index].text) +
           "\", which is not a number";
    return false;
  }
  *value = static_cast<float>(*number);
  return true;
}

bool Fail(std::string_view name, std::string* err) {
  *err = std::string(name) + ": " + *err;
  return false;
}

}  // namespace

bool ReadNamedFile(const fs::path& work_dir, std::string_view name, std::vector<std::string>* lines, std::string* err) {
  fs::path path;
  if (!FilePath(work_dir, name, &path, err)) return false;
  std::error_code ec;
  if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) {
    *err = "not a plain file";
    return Fail(name, err);
  }
  return console::ReadLines(path, lines, err) || Fail(name, err);
}

bool ReadCellDataFile(const fs::path& work_dir, std::string_view name, CellProblem* problem, std::string* err) {
  std::vector<std::string> lines;
  if (!ReadNamedFile(work_dir, name, &lines, err)) return false;
  const std::vector<Field> fields = Fields(lines);
  float counts[3];
  for (std::size_t i = 0; i < 3; ++i)
    if (!ValueAt(fields, i, &counts[i], err)) return Fail(name, err);
  *err = TableLimitError(counts[0], counts[1]);
  if (!err->empty()) return Fail(name, err);
  CellProblem read = NewProblem(counts[0], counts[1], counts[2]);
  std::size_t next = 3;
  for (int k = 1; k <= Components(read); ++k)
    for (int m = 1; m <= Machines(read); ++m)
      if (!ValueAt(fields, next++, &read.MachineComponentMatrix(k, m), err)) return Fail(name, err);
  *problem = std::move(read);
  return true;
}

std::vector<std::string> CellDataLines(const CellProblem& problem) {
  std::vector<std::string> lines = {console::FreeFormat(problem.MachineCount),
                                    console::FreeFormat(problem.ComponentCount),
                                    console::FreeFormat(problem.Percentage)};
  for (int k = 1; k <= Components(problem); ++k) {
    std::string row;
    for (int m = 1; m <= Machines(problem); ++m) row += console::FreeFormat(problem.MachineComponentMatrix(k, m));
    lines.push_back(row);
  }
  return lines;
}

bool WriteNamedFile(const fs::path& work_dir, std::string_view name, const std::vector<std::string>& lines,
                    std::string* err) {
  fs::path path;
  if (!FilePath(work_dir, name, &path, err)) return false;
  return console::WriteLines(path, lines, err) || Fail(name, err);
}

bool WriteCellDataFile(const fs::path& work_dir, std::string_view name, const CellProblem& problem, std::string* err) {
  return WriteNamedFile(work_dir, name, CellDataLines(problem), err);
}

std::vector<std::string> GroupReportLines(const Grouping& work) {
  std::vector<std::string> lines;
  for (int g = 1; g <= GroupCount(work); ++g) {
    const std::string number = console::FreeFormat(static_cast<float>(g));
    lines.push_back("");
    lines.push_back("MACHINES ASSIGNED TO GROUP" + number);
    lines.push_back("");
    std::string machines;
    for (int m : work.GroupTable[g]) machines += console::FreeFormat(static_cast<float>(m));
    lines.push_back(machines);
    lines.push_back("COMPONENTS ASSIGNED TO GROUP" + number);
    for (std::size_t k = 1; k < work.ComponentGroup.size(); ++k)
      if (work.ComponentGroup[k] == g) lines.push_back(console::FreeFormat(static_cast<float>(k)));
  }
  return lines;
}

bool WriteGroupReport(const fs::path& work_dir, std::string_view name, const Grouping& work, std::string* err) {
  return WriteNamedFile(work_dir, name, GroupReportLines(work), err);
}

}  // namespace cellform
