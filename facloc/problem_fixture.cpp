#include "facloc/problem_fixture.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "console/numbers.h"

namespace facloc {
namespace {

std::filesystem::path TestData(std::string_view file) {
  return std::filesystem::path(FACLOC_TESTDATA_DIR) / std::string(file);
}

std::ifstream Open(std::string_view file) {
  std::ifstream in(TestData(file));
  if (!in) throw std::runtime_error("missing test data " + std::string(file));
  return in;
}

}  // namespace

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

FacilityProblem MakeProblem(Rows distances, Rows flows, Rows costs) {
  FacilityProblem problem;
  problem.N = static_cast<std::int32_t>(distances.size());
  problem.LocationDistance = MakeMatrix(distances);
  problem.FacilityFlow = MakeMatrix(flows);
  problem.VariableCost = MakeMatrix(costs);
  problem.HasCostFile = costs.size() > 0;
  return problem;
}

FacilityProblem Instance(std::string_view name) {
  std::ifstream in = Open(std::string(name) + ".dat");
  FacilityProblem problem;
  in >> problem.N;
  for (Matrix* m : {&problem.FacilityFlow, &problem.LocationDistance})
    for (int i = 1; i <= problem.N; ++i)
      for (int j = 1; j <= problem.N; ++j) in >> (*m)[i][j];
  if (!in) throw std::runtime_error("bad test data " + std::string(name));
  return problem;
}

KnownSolution KnownBest(std::string_view name) {
  std::ifstream in = Open(std::string(name) + ".sln");
  int n = 0;
  KnownSolution best;
  in >> n >> best.value;
  for (int i = 1; i <= n; ++i) in >> best.P[i];
  if (!in) throw std::runtime_error("bad test data " + std::string(name));
  return best;
}

double ExactCost(const FacilityProblem& problem, const Assignment& P) {
  double cost = 0;
  for (int i = 1; i <= problem.N; ++i) {
    for (int j = 1; j <= problem.N; ++j)
      cost += static_cast<double>(problem.FacilityFlow[i][j]) * problem.LocationDistance[P[i]][P[j]];
    cost += problem.VariableCost[i][P[i]];
  }
  return cost;
}

void WriteInputFiles(const console::ScratchDir& dir, const FacilityProblem& problem) {
  const int n = problem.N;
  auto one_per_line = [n](const Matrix& m) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) lines.push_back(console::FreeFormat(m[i][j]));
    return lines;
  };
  dir.Write("mac.DAT", {console::FreeFormat(static_cast<float>(n))});
  dir.Write("dist.DAT", one_per_line(problem.LocationDistance));
  dir.Write("flow.DAT", one_per_line(problem.FacilityFlow));
  if (!problem.HasCostFile) return;
  std::vector<std::string> rows;
  for (int i = 1; i <= n; ++i) {
    std::string row;
    for (int j = 1; j <= n; ++j) row += console::FreeFormat(problem.VariableCost[i][j]);
    rows.push_back(row);
  }
  dir.Write("cost.DAT", rows);
}

}  // namespace facloc
