#include "facloc/qaplib_file.h"

#include <cstdint>
#include <system_error>
#include <vector>

#include "console/dos_files.h"
#include "facloc/input_files.h"

namespace facloc {
namespace {

namespace fs = std::filesystem;

// Far more than the 801 numbers of a problem of 20 facilities take, however
// they are written; a larger file is no such problem, and a device or pipe
// might never end.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

bool Load(const fs::path& path, InputFile* file, std::string* err) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    *err = std::string(file->name) + ": not a regular file";
    return false;
  }
  if (fs::exists(status) && fs::file_size(path, ec) > kMaxFileBytes) {
    *err = std::string(file->name) + ": larger than a problem of up to 20 facilities can be";
    return false;
  }
  if (console::ReadLines(path, &file->lines, err)) return true;
  *err = std::string(file->name) + ": " + *err;
  return false;
}

}  // namespace

bool ReadQaplibProblem(const fs::path& path, std::string_view name, FacilityProblem* problem, std::string* err) {
  InputFile file;
  file.name = name;
  std::int32_t n = 0;
  if (!Load(path, &file, err) || !ReadCount(file, &n, err)) return false;
  // n is the first of the file's values, which run on over the lines as one
  // read; one value more than there should be is asked for, to find it.
  file.next_line = 0;
  const int matrix_values = 2 * n * n;
  const int wanted = 1 + matrix_values;
  std::vector<float> values(wanted + 1);
  int taken = 0;
  switch (ReadValues(file, wanted + 1, values.data(), &taken, err)) {
    case ReadResult::kNotANumber:
      return false;
    case ReadResult::kRead:
      *err = std::string(name) + ": line " + std::to_string(file.next_line) + ": a value after the " +
             std::to_string(matrix_values) + " values of the two " + std::to_string(n) + " x " + std::to_string(n) +
             " matrices";
      return false;
    case ReadResult::kEnded:
      if (taken == wanted) break;
      *err = std::string(name) + ": the file ends after line " + std::to_string(file.lines.size()) + " with " +
             std::to_string(taken - 1) + " of its " + std::to_string(matrix_values) + " values";
      return false;
  }
  *problem = FacilityProblem{};
  problem->N = n;
  const float* next = &values[1];
  for (Matrix* m : {&problem->FacilityFlow, &problem->LocationDistance})
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) (*m)[i][j] = *next++;
  return true;
}

}  // namespace facloc
