/*
 * Reads a facility problem from one QAPLIB file: a count n, then two or three n x n matrices whose
 * values may be spread over the lines in any way. The number of values found decides whether there
 * is a matrix of variable costs. `Narrow` then turns the exact problem into the heuristic's
 * single-precision form.
 */
#include "facloc/qaplib_file.h"

#include <cstdint>
#include <vector>

#include "facloc/input_files.h"

namespace facloc {
namespace fs = std::filesystem;

namespace {

std::string Matrices(int n, int count) {
  const char* how_many = count == 2 ? "two " : "three ";
  return how_many + std::to_string(n) + " x " + std::to_string(n) + " matrices";
}

}  // namespace

// `*problem` and `*has_costs` are set only once the whole file has been accepted; on failure just
// `*err` is written.
bool ReadQaplibProblem(const fs::path& path, std::string_view name, DoubleProblem* problem, bool* has_costs,
                       std::string* err) {
  std::int32_t n = 0;
  {
    // The count is read and checked on its own first, because it sets the size of the buffer for
    // the second reading.
    InputFile count;
    if (!OpenInputFile(path, name, &count, err) || !ReadCount(count, kMaxQaplibFacilities, &n, err)) return false;
  }
  // n is the first of the file's values, which run on over the lines as one
  // read; one value more than three matrices is asked for, to find it.
  InputFile file;
  if (!OpenInputFile(path, name, &file, err)) return false;
  const int square = n * n;
  const int most = 1 + 3 * square;
  std::vector<double> values(most + 1);
  int taken = 0;
  switch (ReadValues(file, most + 1, values.data(), &taken, err)) {
    case ReadResult::kFailed:
      return false;
    case ReadResult::kRead:
      *err = std::string(name) + ": line " + std::to_string(file.reader.line_number()) + ": a value after the " +
             std::to_string(3 * square) + " values of the " + Matrices(n, 3);
      return false;
    case ReadResult::kEnded:
      if (taken == 1 + 2 * square || taken == most) break;
      // For n = 2, 9 or 13 values with the count are complete. Eight give "7 of its 8"; ten are
      // past two matrices and give "9 of its 12".
      const int of = taken < 1 + 2 * square ? 2 * square : 3 * square;
      *err = std::string(name) + ": the file ends after line " + std::to_string(file.reader.line_number()) + " with " +
             std::to_string(taken - 1) + " of its " + std::to_string(of) + " values";
      if (of == 3 * square) *err += " (the " + Matrices(n, 3) + ")";
      return false;
  }
  *has_costs = taken == most;
  *problem = EmptyProblem(n);
  // Skips the count in `values[0]`.
  const double* next = &values[1];
  for (Table* m : {&problem->F, &problem->D, &problem->V}) {
    if (m == &problem->V && !*has_costs) break;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) (*m)[i][j] = *next++;
  }
  Complete(*problem);
  return true;
}

// For at most `kMaxFacilities` facilities, which the caller checks beforehand.
FacilityProblem Narrow(const DoubleProblem& problem, bool has_costs) {
  FacilityProblem narrow;
  narrow.N = problem.n;
  narrow.HasCostFile = has_costs;
  for (int i = 1; i <= problem.n; ++i) {
    for (int j = 1; j <= problem.n; ++j) {
      narrow.FacilityFlow[i][j] = SingleValue(problem.F[i][j]);
      narrow.LocationDistance[i][j] = SingleValue(problem.D[i][j]);
      narrow.VariableCost[i][j] = SingleValue(problem.V[i][j]);
    }
  }
  return narrow;
}

}  // namespace facloc
