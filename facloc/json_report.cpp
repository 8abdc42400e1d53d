#include "facloc/json_report.h"

#include <charconv>
#include <string>

namespace facloc {
namespace {

// The shortest text that reads back as the same value; the program stops
// before a value that is not finite comes here.
std::string Number(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string Locations(int n, const Placement& P) {
  std::string list = "[";
  for (int i = 1; i <= n; ++i) list += (i > 1 ? ", " : "") + std::to_string(P[i]);
  return list + "]";
}

}  // namespace

void PrintJson(std::ostream& out, int n, const CostedAssignment* heuristic, const Improvement* improvement) {
  out << "{\"n\": " << n;
  if (heuristic) out << ", \"assignment\": " << Locations(n, heuristic->P) << ", \"cost\": " << Number(heuristic->cost);
  if (improvement) {
    out << ", \"improved\": {\"assignment\": " << Locations(n, improvement->P)
        << ", \"cost\": " << Number(improvement->cost) << ", \"bound\": " << Number(improvement->bound)
        << ", \"gap_percent\": " << Number(improvement->gap_percent)
        << ", \"optimal\": " << (improvement->optimal ? "true" : "false") << '}';
  }
  out << "}\n";
}

}  // namespace facloc
