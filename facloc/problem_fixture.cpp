/*
 * Builds the problems and assignments that the tests work on: from literal rows, from instance
 * files in the test data directory, or from a random generator the caller owns. Tables and
 * assignments count from 1 and leave index 0 at zero, as the solver expects. Instance files that
 * are missing or malformed raise an exception, so a test fails at the load and not later on odd
 * numbers. EnumeratedOptimum gives an independent answer to compare a search with, and
 * WriteInputFiles turns a problem back into input files.
 */
#include "facloc/problem_fixture.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "facloc/full_cost.h"
#include "facloc/qaplib_file.h"
#include "host/numbers.h"

namespace facloc {
namespace {

std::ifstream Open(std::string_view file) {
  std::ifstream in(TestData(file));
  if (!in) throw std::runtime_error("missing test data " + std::string(file));
  return in;
}

}  // namespace

std::filesystem::path TestData(std::string_view file) {
  return std::filesystem::path(FACLOC_TESTDATA_DIR) / std::string(file);
}

// Counting up before each store leaves row 0 and column 0 at zero: {{1, 2}, {3, 4}} puts 3 at
// m[2][1]. At most 20 rows of 20 values fit.
Matrix MakeMatrix(Rows rows) {
  Matrix m{};
  int i = 0;
  for (const auto& row : rows) {
    int j = 0;
    ++i;
    for (float value : row) m[i][++j] = value;
  }
  return m;
}

Assignment MakeAssignment(std::initializer_list<int> locations) {
  Assignment p{};
  int i = 0;
  for (int location : locations) p[++i] = location;
  return p;
}

Placement MakePlacement(std::initializer_list<int> locations) {
  // The single 0 fills the unused index 0, so n locations give n + 1 entries.
  Placement p{0};
  p.insert(p.end(), locations.begin(), locations.end());
  return p;
}

// N comes from the distances alone, so flows and costs must have as many rows. Empty costs leave
// the table at zero and HasCostFile false.
FacilityProblem MakeProblem(Rows distances, Rows flows, Rows costs) {
  FacilityProblem problem;
  problem.N = static_cast<std::int32_t>(distances.size());
  problem.LocationDistance = MakeMatrix(distances);
  problem.FacilityFlow = MakeMatrix(flows);
  problem.VariableCost = MakeMatrix(costs);
  problem.HasCostFile = costs.size() > 0;
  return problem;
}

DoubleProblem ExactInstance(std::string_view name) {
  const std::string file = std::string(name) + ".dat";
  DoubleProblem problem;
  bool has_costs = false;
  std::string err;
  if (!ReadQaplibProblem(TestData(file), file, &problem, &has_costs, &err))
    throw std::runtime_error("bad test data " + err);
  return problem;
}

FacilityProblem Instance(std::string_view name) { return Narrow(ExactInstance(name), false); }

std::vector<std::string> InstanceNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(TestData("")))
    if (entry.path().extension() == ".dat") names.push_back(entry.path().stem().string());
  // A directory is listed in no particular order; sorting gives the same order on every machine.
  std::sort(names.begin(), names.end());
  return names;
}

KnownSolution KnownBest(std::string_view name) {
  std::ifstream in = Open(std::string(name) + ".sln");
  int n = 0;
  KnownSolution best;
  in >> n >> best.value;
  for (int i = 1; i <= n; ++i) in >> best.P[i];
  // One check after all reads is enough, since a stream that has failed stays failed: a short file
  // is caught here too.
  if (!in) throw std::runtime_error("bad test data " + std::string(name));
  return best;
}

// The tables are drawn one after another from the same generator, so changing their order or the
// range changes the problem a seed gives.
FacilityProblem RandomProblem(int n, std::mt19937& random) {
  constexpr int kLargestValue = 9;
  std::uniform_int_distribution<int> value(0, kLargestValue);
  FacilityProblem problem;
  problem.N = n;
  problem.HasCostFile = true;
  for (Matrix* m : {&problem.LocationDistance, &problem.FacilityFlow, &problem.VariableCost})
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) (*m)[i][j] = static_cast<float>(value(random));
  return problem;
}

Assignment RandomAssignment(int n, std::mt19937& random) {
  Assignment p{};
  for (int i = 1; i <= n; ++i) p[i] = i;
  // The range runs from index 1 up to and including n; entry 0 and those above n stay 0.
  std::shuffle(p.begin() + 1, p.begin() + n + 1, random);
  return p;
}

CostedAssignment EnumeratedOptimum(const DoubleProblem& problem) {
  Placement p = Identity(problem.n);
  CostedAssignment best{p, FullCost(problem, p)};
  // next_permutation visits every order only when it starts from the ascending one, which Identity
  // supplies; it returns false after the last. For n = 8 that makes 40320 costs. Among equal costs
  // the first one found stays.
  while (std::next_permutation(p.begin() + 1, p.end())) {
    const double cost = FullCost(problem, p);
    if (cost < best.cost) best = {p, cost};
  }
  return best;
}

CostedAssignment EnumeratedOptimum(const FacilityProblem& problem) { return EnumeratedOptimum(Widen(problem)); }

void WriteInputFiles(const host::ScratchDir& dir, const FacilityProblem& problem) {
  const int n = problem.N;
  auto one_per_line = [n](const Matrix& m) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) lines.push_back(host::FreeFormat(m[i][j]));
    return lines;
  };
  dir.Write("mac.DAT", {host::FreeFormat(static_cast<float>(n))});
  dir.Write("dist.DAT", one_per_line(problem.LocationDistance));
  dir.Write("flow.DAT", one_per_line(problem.FacilityFlow));
  if (!problem.HasCostFile) return;
  std::vector<std::string> rows;
  for (int i = 1; i <= n; ++i) {
    std::string row;
    for (int j = 1; j <= n; ++j) row += host::FreeFormat(problem.VariableCost[i][j]);
    rows.push_back(row);
  }
  dir.Write("cost.DAT", rows);
}

}  // namespace facloc
