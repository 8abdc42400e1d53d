/*
 * Turns up to four text files into one facility problem and can delete them again afterwards.
 * ReadProblem takes N first, because the size of the matrices depends on it, then fills them
 * through ReadMatrix; that and ReadCount both draw their values from ReadValues. Each InputFile
 * keeps its own reader, so a read resumes on the line after the one where the previous read of
 * that file stopped. A failure comes up as false with the message already set.
 */
#include "facloc/input_files.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "host/dos_files.h"
#include "host/line_reader.h"
#include "host/numbers.h"

namespace facloc {
namespace {

namespace fs = std::filesystem;

// Values are single-precision reals: from here on a value rounds to
// infinity, halfway between the largest, 2¹²⁸ − 2¹⁰⁴, and 2¹²⁸.
constexpr double kBeyondSingle = 0x1p128 - 0x1p103;

bool Open(const fs::path& work_dir, std::string_view name, InputFile* file, std::string* err) {
  return OpenInputFile(host::HostPath(work_dir, name), name, file, err);
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

bool OpenInputFile(const fs::path& path, std::string_view name, InputFile* file, std::string* err) {
  // InputFile::name is a view, so the text passed in must outlive `file`; the file name constants
  // do.
  file->name = name;
  if (file->reader.Open(path, err)) return true;
  *err = std::string(name) + ": " + *err;
  return false;
}

ReadResult ReadValues(InputFile& file, int count, double* values, int* taken, std::string* err) {
  *taken = 0;
  std::string line;
  while (*taken < count) {
    if (!file.reader.Next(&line, err)) {
      // An empty message is what tells the end of the file from a line that could not be read.
      if (err->empty()) return ReadResult::kEnded;
      *err = std::string(file.name) + ": " + *err;
      return ReadResult::kFailed;
    }
    // A blank line yields no field, so the outer loop simply goes on to the next line.
    for (std::string_view field : host::SplitFields(line)) {
      const auto value = host::ParseExactNumber(field);
      if (!value || std::abs(*value) >= kBeyondSingle) {
        *err = std::string(file.name) + ": line " + std::to_string(file.reader.line_number()) + ": \"" +
               host::Excerpt(field) + (value ? "\" is beyond the largest value, 3.4E+38" : "\" is not a number");
        return ReadResult::kFailed;
      }
      values[(*taken)++] = *value;
      // Leaves the rest of the line unparsed: with a count of 1, "6 x" gives 6 and the x is never
      // looked at.
      if (*taken == count) break;
    }
  }
  return ReadResult::kRead;
}

float SingleValue(double value) {
  // ReadValues lets through values slightly above the largest float, up to kBeyondSingle; the
  // clamp brings them into range before the cast.
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

bool ReadCount(InputFile& file, int largest, std::int32_t* n, std::string* err) {
  double value = 0;
  int taken = 0;
  switch (ReadValues(file, 1, &value, &taken, err)) {
    case ReadResult::kFailed:
      return false;
    case ReadResult::kEnded:
      *err = std::string(file.name) + ": the file holds no number of facilities";
      return false;
    case ReadResult::kRead:
      break;
  }
  // The range is tested before the cast to an integer below, so that cast always fits.
  if (value < 1 || value > largest || std::floor(value) != value) {
    // A stream prints a float without trailing zeros, 21 or 2.5, where std::to_string would give
    // 21.000000.
    std::ostringstream text;
    text << file.name << ": line " << file.reader.line_number()
         << ": the number of facilities must be a whole number from 1 to " << largest << ", not "
         << static_cast<float>(value);
    *err = text.str();
    return false;
  }
  *n = static_cast<std::int32_t>(value);
  return true;
}

namespace {

// The n × n values of a matrix in row order, `per_read` values to a read.
bool ReadMatrix(InputFile& file, int n, int per_read, Matrix* m, std::string* err) {
  std::vector<double> values(n * n);
  // `per_read` must divide n * n, or the last read would run past the end of `values`; the callers
  // pass 1 or n.
  for (int start = 0; start < n * n; start += per_read) {
    int taken = 0;
    switch (ReadValues(file, per_read, &values[start], &taken, err)) {
      case ReadResult::kFailed:
        return false;
      // With n = 2 and rows "1 2 3" and "4", the first read takes 1 and 2, the second only 4:
      // start 2 + taken 1 = 3 of 4 values.
      case ReadResult::kEnded:
        *err = std::string(file.name) + ": the file ends after line " + std::to_string(file.reader.line_number()) +
               " with " + std::to_string(start + taken) + " of its " + std::to_string(n * n) + " values";
        return false;
      case ReadResult::kRead:
        break;
    }
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) (*m)[i][j] = SingleValue(values[(i - 1) * n + (j - 1)]);
  return true;
}

}  // namespace

bool ReadProblem(const fs::path& work_dir, FacilityProblem* problem, std::string* err) {
  InputFile distances, flows, count, costs;
  if (!Open(work_dir, kDistanceFile, &distances, err) || !Open(work_dir, kFlowFile, &flows, err) ||
      !Open(work_dir, kCountFile, &count, err) || !ReadCount(count, kMaxFacilities, &problem->N, err))
    return false;
  std::error_code ec;
  // With an error code, exists() does not throw; a failed check counts as no cost file.
  problem->HasCostFile = fs::exists(host::HostPath(work_dir, kCostFile), ec);
  if (problem->HasCostFile && !Open(work_dir, kCostFile, &costs, err)) return false;
  const int n = problem->N;
  if (!ReadMatrix(distances, n, 1, &problem->LocationDistance, err) ||
      !ReadMatrix(flows, n, 1, &problem->FacilityFlow, err))
    return false;
  // Clears costs left by an earlier read into the same problem, which would otherwise survive when
  // there is no cost file.
  problem->VariableCost = Matrix{};
  return !problem->HasCostFile || ReadMatrix(costs, n, n, &problem->VariableCost, err);
}

bool RemoveInputFiles(const fs::path& work_dir, bool has_cost_file, std::string* err) {
  std::vector<std::string> names = {kCountFile, kDistanceFile, kFlowFile};
  if (has_cost_file) names.emplace_back(kCostFile);
  std::string reason;
  for (const std::string& name : names) {
    if (!host::CanRemoveFile(host::HostPath(work_dir, name), &reason)) {
      *err = name + ": " + reason + "; no input file was deleted";
      return false;
    }
  }
  // Deletes in list order and stops at the first failure, so names before i are gone, while name i
  // and those after it remain. A failure at i = 0 needs its own wording, since the list of deleted
  // names would be empty.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (host::RemoveFile(host::HostPath(work_dir, names[i]), &reason)) continue;
    *err = names[i] + ": " + reason + "; ";
    if (i == 0) {
      *err += "no input file was deleted";
    } else {
      *err += Listed({names.begin(), names.begin() + i}) + " deleted, " + Listed({names.begin() + i, names.end()}) +
              " kept";
    }
    return false;
  }
  return true;
}

}  // namespace facloc
