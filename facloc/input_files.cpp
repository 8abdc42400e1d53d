#include "facloc/input_files.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "console/dos_files.h"
#include "console/numbers.h"

namespace facloc {
namespace {

namespace fs = std::filesystem;

bool Load(const fs::path& work_dir, std::string_view name, InputFile* file, std::string* err) {
  file->name = name;
  if (console::ReadLines(console::HostPath(work_dir, name), &file->lines, err)) return true;
  *err = std::string(name) + ": " + *err;
  return false;
}

// A field as a message shows it: control characters as \xNN, so that the
// bytes of a damaged file never reach the terminal as commands.
std::string Shown(std::string_view field) {
  std::string text;
  for (const char c : field) {
    const auto byte = static_cast<unsigned char>(c);
    char escaped[5];
    if (byte < 0x20 || byte == 0x7f) {
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      text += escaped;
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace

ReadResult ReadValues(InputFile& file, int count, float* values, int* taken, std::string* err) {
  *taken = 0;
  while (*taken < count) {
    if (file.next_line == file.lines.size()) return ReadResult::kEnded;
    const std::size_t line = file.next_line++;
    for (std::string_view field : console::SplitFields(file.lines[line])) {
      const auto value = console::ParseNumber(field);
      if (!value) {
        *err = std::string(file.name) + ": line " + std::to_string(line + 1) + ": \"" + Shown(field) +
               "\" is not a number";
        return ReadResult::kNotANumber;
      }
      values[(*taken)++] = static_cast<float>(*value);
      if (*taken == count) break;
    }
  }
  return ReadResult::kRead;
}

bool ReadCount(InputFile& file, std::int32_t* n, std::string* err) {
  float value = 0;
  int taken = 0;
  switch (ReadValues(file, 1, &value, &taken, err)) {
    case ReadResult::kNotANumber:
      return false;
    case ReadResult::kEnded:
      *err = std::string(file.name) + ": the file holds no number of facilities";
      return false;
    case ReadResult::kRead:
      break;
  }
  if (value < 1 || value > kMaxFacilities || std::floor(value) != value) {
    std::ostringstream text;
    text << file.name << ": line " << file.next_line
         << ": the number of facilities must be a whole number from 1 to 20, not " << value;
    *err = text.str();
    return false;
  }
  *n = static_cast<std::int32_t>(value);
  return true;
}

namespace {

// The n × n values of a matrix in row order, `per_read` values to a read.
bool ReadMatrix(InputFile& file, int n, int per_read, Matrix* m, std::string* err) {
  std::vector<float> values(n * n);
  for (int start = 0; start < n * n; start += per_read) {
    int taken = 0;
    switch (ReadValues(file, per_read, &values[start], &taken, err)) {
      case ReadResult::kNotANumber:
        return false;
      case ReadResult::kEnded:
        *err = std::string(file.name) + ": the file ends after line " + std::to_string(file.lines.size()) + " with " +
               std::to_string(start + taken) + " of its " + std::to_string(n * n) + " values";
        return false;
      case ReadResult::kRead:
        break;
    }
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) (*m)[i][j] = values[(i - 1) * n + (j - 1)];
  return true;
}

}  // namespace

bool ReadProblem(const fs::path& work_dir, FacilityProblem* problem, std::string* err) {
  InputFile distances, flows, count, costs;
  if (!Load(work_dir, kDistanceFile, &distances, err) || !Load(work_dir, kFlowFile, &flows, err) ||
      !Load(work_dir, kCountFile, &count, err) || !ReadCount(count, &problem->N, err))
    return false;
  std::error_code ec;
  problem->HasCostFile = fs::exists(console::HostPath(work_dir, kCostFile), ec);
  if (problem->HasCostFile && !Load(work_dir, kCostFile, &costs, err)) return false;
  const int n = problem->N;
  if (!ReadMatrix(distances, n, 1, &problem->LocationDistance, err) ||
      !ReadMatrix(flows, n, 1, &problem->FacilityFlow, err))
    return false;
  problem->VariableCost = Matrix{};
  return !problem->HasCostFile || ReadMatrix(costs, n, n, &problem->VariableCost, err);
}

bool RemoveInputFiles(const fs::path& work_dir, bool has_cost_file, std::string* err) {
  err->clear();
  for (const char* name : {kCountFile, kDistanceFile, kFlowFile, kCostFile}) {
    if (name == kCostFile && !has_cost_file) continue;
    std::string reason;
    if (!console::RemoveFile(console::HostPath(work_dir, name), &reason) && err->empty())
      *err = std::string(name) + ": " + reason;
  }
  return err->empty();
}

}  // namespace facloc
