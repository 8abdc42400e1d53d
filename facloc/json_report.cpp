#include "facloc/json_report.h"

#include <charconv>
#include <cmath>
#include <string>

namespace facloc {
namespace {

// The shortest text that reads back as the same value; JSON has no
// infinity.
template <typename Real>
std::string Number(Real value) {
  if (!std::isfinite(value)) return "null";
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string Locations(int n, const Assignment& P) {
  std::string list = "[";
  for (int i = 1; i <= n; ++i) list += (i > 1 ? ", " : "") + std::to_string(P[i]);
  return list + "]";
}

}  // namespace

void PrintJson(std::ostream& out, int n, const Evaluation& heuristic, const Improvement* improvement) {
  out << "{\"n\": " << n << ", \"assignment\": " << Locations(n, heuristic.P) << ", \"cost\": " << Number(heuristic.TC);
  if (improvement) {
    out << ", \"improved\": {\"assignment\": " << Locations(n, improvement->P)
        << ", \"cost\": " << Number(improvement->cost) << ", \"bound\": " << Number(improvement->bound)
        << ", \"gap_percent\": " << Number(improvement->gap_percent)
        << ", \"optimal\": " << (improvement->optimal ? "true" : "false") << '}';
  }
  out << "}\n";
}

}  // namespace facloc
