#include "facloc/qaplib_file.h"

#include <cstdint>
#include <vector>

#include "facloc/input_files.h"

namespace facloc {
namespace fs = std::filesystem;

bool ReadQaplibProblem(const fs::path& path, std::string_view name, FacilityProblem* problem, std::string* err) {
  std::int32_t n = 0;
  {
    InputFile count;
    if (!OpenInputFile(path, name, &count, err) || !ReadCount(count, &n, err)) return false;
  }
  // n is the first of the file's values, which run on over the lines as one
  // read; one value more than there should be is asked for, to find it.
  InputFile file;
  if (!OpenInputFile(path, name, &file, err)) return false;
  const int matrix_values = 2 * n * n;
  const int wanted = 1 + matrix_values;
  std::vector<float> values(wanted + 1);
  int taken = 0;
  switch (ReadValues(file, wanted + 1, values.data(), &taken, err)) {
    case ReadResult::kFailed:
      return false;
    case ReadResult::kRead:
      *err = std::string(name) + ": line " + std::to_string(file.reader.line_number()) + ": a value after the " +
             std::to_string(matrix_values) + " values of the two " + std::to_string(n) + " x " + std::to_string(n) +
             " matrices";
      return false;
    case ReadResult::kEnded:
      if (taken == wanted) break;
      *err = std::string(name) + ": the file ends after line " + std::to_string(file.reader.line_number()) + " with " +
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
