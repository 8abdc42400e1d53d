#pragma once
// The line on standard error that shows how a long search goes, written
// over itself and cleared at the end; for a terminal.

#include <chrono>
#include <ostream>
#include <string>

namespace facloc {

/// "facloc4: 12.3 s, best 1234, gap 5.67 %": the seconds, the best cost so
/// far and its gap to the bound in percent of the cost.
std::string ProgressText(double elapsed, double best_cost, double bound);

/// Writes the line over the last one once a run has lasted a second.
struct ProgressLine {
  std::ostream& err;
  bool shown = false;

  void Update(double elapsed, double best_cost, double bound);
  /// Clears the line, if one was shown.
  void Clear();
};

}  // namespace facloc
