/*
 * Turns names typed by the user into paths and moves problems and group reports between memory and
 * text files. Each operation resolves its name through FilePath first, then opens, writes or
 * queues the file. Reading pulls single numbers out of the lines through Values, while writing
 * builds all lines in memory before any file is touched. A failure returns false and leaves its
 * reason in err, with the typed name in front once there is one.
 */
#include "cellform/cell_files.h"

#include <optional>
#include <system_error>
#include <utility>

#include "host/dos_files.h"
#include "host/line_reader.h"
#include "host/numbers.h"

namespace cellform {
namespace fs = std::filesystem;

namespace {

// The host path of a typed name; false with a reason for a blank name or a
// directory, which no file can be read from or written to.
bool FilePath(const fs::path& work_dir, std::string_view name, fs::path* path, std::string* err) {
  // True for an empty name as well as one made of spaces.
  if (name.find_first_not_of(' ') == std::string_view::npos) {
    *err = "no file name given";
    return false;
  }
  *path = host::HostPath(work_dir, name);
  // With an error code the check does not throw. A path that cannot be examined counts as no
  // directory here, and the later open or write gives the reason.
  std::error_code ec;
  if (fs::is_directory(*path, ec)) {
    *err = std::string(name) + ": is a directory, not a file";
    return false;
  }
  return true;
}

// The file's values in order, read a line at a time as they are asked for.
class Values {
 public:
  explicit Values(host::LineReader& reader) : reader_(reader) {}

  // The next value; false with a reason when the file ends first, cannot be
  // read or the value is not a number.
  bool Next(float* value, std::string* err) {
    // A loop, because a blank line gives no fields and the next one must be tried. Both sides
    // start at 0, so the first call reads a line.
    while (next_ == fields_.size()) {
      if (!reader_.Next(&line_, err)) {
        // A failed read with an empty reason is taken as the end of the file; a real read error
        // keeps its own text.
        if (err->empty()) *err = "the file ends before all values are read";
        return false;
      }
      fields_ = host::SplitFields(line_);
      next_ = 0;
    }
    const std::string_view field = fields_[next_++];
    const std::optional<double> number = host::ParseNumber(field);
    if (!number) {
      *err = "line " + std::to_string(reader_.line_number()) + " holds \"" + host::Excerpt(field) +
             "\", which is not a number";
      return false;
    }
    *value = static_cast<float>(*number);
    return true;
  }

 private:
  // Borrowed, so the reader must outlive this object.
  host::LineReader& reader_;
  std::string line_;
  // These views point into line_ and are stale once the next line is read, so fields_ is refilled
  // straight after each read.
  std::vector<std::string_view> fields_;  // of line_
  std::size_t next_ = 0;
};

// Returns false so that callers can fail and name the file in one expression.
bool Fail(std::string_view name, std::string* err) {
  *err = std::string(name) + ": " + *err;
  return false;
}

}  // namespace

bool OpenNamedFile(const fs::path& work_dir, std::string_view name, host::LineReader* reader, std::string* err) {
  fs::path path;
  // FilePath words its reasons in full, so Fail is not applied and the name does not appear twice.
  if (!FilePath(work_dir, name, &path, err)) return false;
  return reader->Open(path, err) || Fail(name, err);
}

bool ReadCellDataFile(const fs::path& work_dir, std::string_view name, CellProblem* problem, std::string* err) {
  host::LineReader reader;
  if (!OpenNamedFile(work_dir, name, &reader, err)) return false;
  Values values(reader);
  float counts[3];
  for (float& count : counts)
    if (!values.Next(&count, err)) return Fail(name, err);
  *err = TableLimitError(counts[0], counts[1]);
  // Checked before NewProblem, so no table is made from counts that do not fit.
  if (!err->empty()) return Fail(name, err);
  // Filled apart and moved over only when complete, which keeps the caller's problem unchanged on
  // failure.
  CellProblem read = NewProblem(counts[0], counts[1], counts[2]);
  for (int k = 1; k <= Components(read); ++k)
    for (int m = 1; m <= Machines(read); ++m)
      if (!values.Next(&read.MachineComponentMatrix(k, m), err)) return Fail(name, err);
  *problem = std::move(read);
  return true;
}

std::vector<std::string> CellDataLines(const CellProblem& problem) {
  std::vector<std::string> lines = {host::FreeFormat(problem.MachineCount), host::FreeFormat(problem.ComponentCount),
                                    host::FreeFormat(problem.Percentage)};
  for (int k = 1; k <= Components(problem); ++k) {
    std::string row;
    // Each number brings its own blanks, so no separator is added: 1, 0 and .5 make " 1  0  .5 ".
    for (int m = 1; m <= Machines(problem); ++m) row += host::FreeFormat(problem.MachineComponentMatrix(k, m));
    lines.push_back(row);
  }
  return lines;
}

bool WriteNamedFile(const fs::path& work_dir, std::string_view name, const std::vector<std::string>& lines,
                    std::string* err) {
  fs::path path;
  if (!FilePath(work_dir, name, &path, err)) return false;
  return host::WriteLines(path, lines, err) || Fail(name, err);
}

bool AddNamedFile(host::OutputFiles& files, const fs::path& work_dir, std::string_view name,
                  const std::vector<std::string>& lines, std::string* err) {
  fs::path path;
  if (!FilePath(work_dir, name, &path, err)) return false;
  return files.Add(name, path, host::CrLfText(lines), err);
}

bool WriteCellDataFile(const fs::path& work_dir, std::string_view name, const CellProblem& problem, std::string* err) {
  return WriteNamedFile(work_dir, name, CellDataLines(problem), err);
}

std::vector<std::string> GroupReportLines(const Grouping& work) {
  std::vector<std::string> lines;
  for (int g = 1; g <= GroupCount(work); ++g) {
    const std::string number = host::FreeFormat(static_cast<float>(g));
    lines.push_back("");
    // The number starts with a blank, giving "GROUP 1 ".
    lines.push_back("MACHINES ASSIGNED TO GROUP" + number);
    lines.push_back("");
    std::string machines;
    for (int m : work.GroupTable[g]) machines += host::FreeFormat(static_cast<float>(m));
    lines.push_back(machines);
    lines.push_back("COMPONENTS ASSIGNED TO GROUP" + number);
    // Scanning by number lists the components in ascending order; one with group 0 appears under
    // no group.
    for (std::size_t k = 1; k < work.ComponentGroup.size(); ++k)
      if (work.ComponentGroup[k] == g) lines.push_back(host::FreeFormat(static_cast<float>(k)));
  }
  return lines;
}

bool WriteGroupReport(const fs::path& work_dir, std::string_view name, const Grouping& work, std::string* err) {
  return WriteNamedFile(work_dir, name, GroupReportLines(work), err);
}

}  // namespace cellform
