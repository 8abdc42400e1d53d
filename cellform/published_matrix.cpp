/*
 * Reads a matrix listed machine by machine and hands it over either as a CellProblem or as an
 * Incidence. ReadMatrixFile does the parsing and checking for both: it calls start once the counts
 * pass the caller's limit, then use for the parts on the machine lines. An error can turn up after
 * many calls of use, so both readers fill locals and move them to the output after the whole file
 * has been accepted.
 */
#include "cellform/published_matrix.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "cellform/cell_files.h"
#include "host/dos_files.h"
#include "host/line_reader.h"
#include "host/numbers.h"

namespace cellform {

namespace {

// Fractions are refused here, but the sign and size are not judged: -1 passes and is left to the
// range checks of ReadMatrixFile.
std::optional<double> WholeNumber(std::string_view field) {
  const std::optional<double> value = host::ParseNumber(field);
  if (!value || std::floor(*value) != *value) return std::nullopt;
  return value;
}

// The empty test must come first, as front() needs a field. A "#" further along a line does not
// start a comment; that field is parsed as a number like the others.
bool IsComment(const std::vector<std::string_view>& fields) { return fields.empty() || fields.front().front() == '#'; }

// Reads the file, calling start(m, p) once `limit` gives "" for the counts,
// then use(machine, part) for every part on a machine's line.
template <typename Start, typename Use>
bool ReadMatrixFile(const std::filesystem::path& work_dir, std::string_view name, std::string (*limit)(float, float),
                    Start start, Use use, std::string* err) {
  host::LineReader reader;
  // The reason from OpenNamedFile already names the file, so it does not go through fail, which
  // would add the name again.
  if (!OpenNamedFile(work_dir, name, &reader, err)) return false;
  const auto fail = [&](std::size_t line, const std::string& why) {
    *err = std::string(name) + ": " + (line == 0 ? "" : "line " + std::to_string(line) + ": ") + why;
    return false;
  };
  int machines = 0;
  int parts = 0;
  bool sized = false;
  std::vector<std::size_t> line_of_machine;  // 0 while the machine has no line
  std::string text;
  while (reader.Next(&text, err)) {
    const std::size_t line = reader.line_number();
    const std::vector<std::string_view> fields = host::SplitFields(text);
    if (IsComment(fields)) continue;
    // numbers runs parallel to fields, so a message can quote a field as it was typed. It has at
    // least one entry, since lines without fields were skipped above.
    std::vector<double> numbers;
    for (std::string_view field : fields) {
      const std::optional<double> number = WholeNumber(field);
      if (!number) return fail(line, std::string("\"").append(host::Excerpt(field)).append("\" is not a whole number"));
      numbers.push_back(*number);
    }
    if (!sized) {
      if (numbers.size() != 2) return fail(line, "the first line holds the machine count and the part count, no more");
      // The limit is applied before the counts become integers and before start sizes its tables
      // by them.
      const std::string too_large = limit(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
      if (!too_large.empty()) return fail(line, too_large);
      machines = Count(static_cast<float>(numbers[0]));
      parts = Count(static_cast<float>(numbers[1]));
      start(machines, parts);
      line_of_machine.assign(static_cast<std::size_t>(machines) + 1, 0);
      sized = true;
      continue;
    }
    const double machine = numbers[0];
    // The range is tested on the double; converting a negative or huge value to an index first
    // would be undefined or give a wrong one.
    if (machine < 1 || machine > machines)
      return fail(line, "machine " + host::Excerpt(fields[0]) + " is not one of 1.." + std::to_string(machines));
    const std::size_t m = static_cast<std::size_t>(machine);
    if (line_of_machine[m] != 0)
      return fail(line, "machine " + std::to_string(m) + " has a line already (line " +
                            std::to_string(line_of_machine[m]) + ")");
    // Marked before the parts are read, so a machine alone on its line, with no parts, still
    // counts as listed.
    line_of_machine[m] = line;
    for (std::size_t f = 1; f < numbers.size(); ++f) {
      if (numbers[f] < 1 || numbers[f] > parts)
        return fail(line, "part " + host::Excerpt(fields[f]) + " is not one of 1.." + std::to_string(parts));
      // A part repeated on a line is passed on again, and the callers have to cope with that.
      use(static_cast<int>(m), static_cast<int>(numbers[f]));
    }
  }
  // Next gives false both at the end of the file and on a read error, and a reason in *err tells
  // the two apart.
  if (!err->empty()) return fail(0, *err);
  if (!sized) return fail(0, "no line with the machine count and the part count");
  // This also catches a file that was cut short between machine lines.
  for (std::size_t m = 1; m < line_of_machine.size(); ++m)
    if (line_of_machine[m] == 0) return fail(0, "machine " + std::to_string(m) + " has no line");
  return true;
}

}  // namespace

// The matrix is indexed by component and then machine, the reverse of the file's order. Setting an
// entry to 1 twice is harmless, so repeated parts need no extra step.
bool ReadPublishedMatrix(const std::filesystem::path& work_dir, std::string_view name, CellProblem* problem,
                         std::string* err) {
  CellProblem read;
  if (!ReadMatrixFile(
          work_dir, name, TableLimitError,
          [&](int machines, int parts) {
            read = NewProblem(static_cast<float>(machines), static_cast<float>(parts), 0);
          },
          [&](int machine, int part) { read.MachineComponentMatrix(part, machine) = 1; }, err))
    return false;
  *problem = std::move(read);
  return true;
}

bool ReadPublishedOperations(const std::filesystem::path& work_dir, std::string_view name, Incidence* matrix,
                             std::string* err) {
  std::vector<std::vector<int>> parts_of;
  int parts = 0;
  if (!ReadMatrixFile(
          work_dir, name, BatchLimitError,
          [&](int machines, int p) {
            parts_of.assign(static_cast<std::size_t>(machines) + 1, {});
            parts = p;
          },
          [&](int machine, int part) { parts_of[machine].push_back(part); }, err))
    return false;
  Incidence read = NoOperations(static_cast<int>(parts_of.size()) - 1, parts);
  for (std::size_t m = 1; m < parts_of.size(); ++m) {
    std::vector<int>& used = parts_of[m];
    std::sort(used.begin(), used.end());
    // unique drops neighbouring repeats alone, hence the sort before it: parts 3 1 3 become 1 3 3
    // and then 1 3, and one operation is added for each.
    used.erase(std::unique(used.begin(), used.end()), used.end());
    // The outer loop goes up by machine number, so operations are added in that order whatever the
    // order of the lines in the file.
    for (int k : used) AddOperation(read, k, static_cast<int>(m), 1);
  }
  *matrix = std::move(read);
  return true;
}

}  // namespace cellform
