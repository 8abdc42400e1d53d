#include "facloc/progress_line.h"

#include <algorithm>
#include <cmath>

#include "host/numbers.h"

namespace facloc {
namespace {

// A run this short shows no line.
constexpr double kQuietSeconds = 1;
constexpr double kPercent = 100;
// Back to the start of the line, and everything to its right gone.
constexpr char kOverwrite[] = "\r\x1b[K";

}  // namespace

std::string ProgressText(double elapsed, double best_cost, double bound) {
  const double gap = kPercent * (best_cost - bound) / std::max(std::abs(best_cost), std::abs(bound));
  auto trimmed = [](double value, std::string_view pattern) {
    std::string text = host::FieldFormat(value, pattern);
    return text.substr(text.find_first_not_of(' '));
  };
  return "facloc4: " + trimmed(elapsed, "#####.#") + " s, best " + trimmed(best_cost, "#.##") + ", gap " +
         trimmed(std::isfinite(gap) ? std::max(gap, 0.0) : 0, "###.##") + " %";
}

void ProgressLine::Update(double elapsed, double best_cost, double bound) {
  if (elapsed < kQuietSeconds) return;
  err << kOverwrite << ProgressText(elapsed, best_cost, bound) << std::flush;
  shown = true;
}

void ProgressLine::Clear() {
  if (shown) err << kOverwrite << std::flush;
  shown = false;
}

}  // namespace facloc
