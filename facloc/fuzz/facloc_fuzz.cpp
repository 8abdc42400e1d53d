// Feeds arbitrary problems to the whole computation and its improvement,
// which must always come to an end, arbitrary bytes as input files to the
// program, which must either use and delete them all or keep them all, and
// arbitrary bytes as a QAPLIB file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "facloc/asgnp.h"
#include "facloc/full_cost.h"
#include "facloc/improvement.h"
#include "facloc/program.h"
#include "facloc/qaplib_file.h"
#include "host/testing/scratch_dir.h"

namespace {

// Values that make the methods meet ties, stalls and the edges of single
// precision.
float ValueFromByte(unsigned char b) {
  constexpr float kBig = std::numeric_limits<float>::max();
  switch (b % 8) {
    case 0:
      return kBig;
    case 1:
      return -kBig;
    case 2:
      return static_cast<float>(b) / 7.0f;
    case 3:
      return static_cast<float>(b) * 100003.0f;
    default:
      return static_cast<float>(b % 5);
  }
}

void FuzzComputation(std::string_view data) {
  if (data.size() < 2) return;
  facloc::FacilityProblem problem;
  problem.N = 1 + static_cast<unsigned char>(data[0]) % facloc::kMaxFacilities;
  problem.HasCostFile = data[1] & 1;
  std::size_t next = 2;
  auto value = [&] { return next < data.size() ? ValueFromByte(static_cast<unsigned char>(data[next++])) : 0.0f; };
  for (facloc::Matrix* m : {&problem.LocationDistance, &problem.FacilityFlow, &problem.VariableCost})
    for (int i = 1; i <= problem.N; ++i)
      for (int j = 1; j <= problem.N; ++j) (*m)[i][j] = value();
  facloc::Assignment p{};
  facloc::ASGNP(problem.N, problem.VariableCost, &p);
  std::vector<bool> seen(problem.N + 1, false);
  for (int i = 1; i <= problem.N; ++i) {
    if (p[i] < 1 || p[i] > problem.N || seen[p[i]]) std::abort();
    seen[p[i]] = true;
  }
  std::ostringstream out;
  facloc::Solve(problem, out);
  if (out.str().find("TOTAL COST IS :") == std::string::npos) std::abort();
  // The improvement: a permutation again, never dearer than its start, with
  // a gap that is a share of the cost.
  constexpr std::int64_t kMoves = 50;
  const facloc::DoubleProblem exact = facloc::Widen(problem);
  const facloc::Improvement improvement = facloc::Improve(exact, facloc::ToPlacement(problem.N, p), {.moves = kMoves});
  std::fill(seen.begin(), seen.end(), false);
  for (int i = 1; i <= problem.N; ++i) {
    if (improvement.P[i] < 1 || improvement.P[i] > problem.N || seen[improvement.P[i]]) std::abort();
    seen[improvement.P[i]] = true;
  }
  if (improvement.cost > facloc::FullCost(problem, p)) std::abort();
  if (improvement.cost != facloc::FullCost(exact, improvement.P)) std::abort();
  constexpr double kLargestGap = 200;
  if (!(improvement.gap_percent >= 0 && improvement.gap_percent <= kLargestGap)) std::abort();
}

// Arbitrary bytes as a QAPLIB file: read, or refused with a message.
void FuzzQaplibFile(std::string_view data) {
  host::ScratchDir dir;
  dir.Write("p.dat", {std::string(data)});
  facloc::DoubleProblem problem;
  bool has_costs = false;
  std::string err;
  const bool read = facloc::ReadQaplibProblem(dir.path() / "p.dat", "p.dat", &problem, &has_costs, &err);
  if (read == !err.empty()) std::abort();
  if (read && (problem.n < 1 || problem.n > facloc::kMaxQaplibFacilities)) std::abort();
}

void FuzzInputFiles(std::string_view data) {
  host::ScratchDir dir;
  const char* names[] = {"mac.DAT", "dist.DAT", "flow.DAT", "cost.DAT"};
  std::vector<std::string> written;
  for (const char* name : names) {
    if (data.empty()) break;
    const std::size_t end = data.find('\xff');
    dir.Write(name, {std::string(data.substr(0, end))});
    written.push_back(name);
    data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
  }
  std::vector<std::string> before;
  for (const std::string& name : written) before.push_back(dir.Read(name));
  std::ostringstream out, err;
  const int status = facloc::RunProgram(dir.path(), {}, out, err);
  for (std::size_t k = 0; k < written.size(); ++k) {
    const bool exists = std::filesystem::exists(dir.path() / written[k]);
    if (status == 0 && exists) std::abort();
    if (status != 0 && (!exists || dir.Read(written[k]) != before[k])) std::abort();
  }
  if ((status == 0) != err.str().empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view data(reinterpret_cast<const char*>(bytes + 1), size - 1);
  switch (bytes[0] % 3) {
    case 0:
      FuzzComputation(data);
      break;
    case 1:
      FuzzInputFiles(data.substr(0, 8192));
      break;
    default:
      FuzzQaplibFile(data.substr(0, 8192));
  }
  return 0;
}
