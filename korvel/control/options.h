#pragma once
// korvel3's command line.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <variant>

#include "korvel/improve/improve_layout.h"

namespace korvel {

/// What the command line asks of a run.
struct Options {
  std::optional<ImprovementEffort> improve;  ///< --improve: the automatic improvement's effort; none: not offered
  std::string handling_report;  ///< --handling-report FILE: where the handling summary is kept; empty: nowhere
  bool batch = false;           ///< --batch: the layout from DATA without the dialogue
  std::optional<int> layout;    ///< --layout N: saved layout N instead of a new one
  bool json = false;            ///< --json: one JSON object instead of the text
  std::string csv_file;         ///< --csv FILE: the pair table; empty for none
  std::string svg_file;         ///< --svg FILE: the plan drawing; empty for none
  int block_side = 0;           ///< --block-side FEET; 0 when not given
  bool save = false;            ///< --save: the layout saved as the dialogue saves it
};

/// The options of a run, or the exit status when the command line ends the
/// run before the dialogue starts (--help, --version, a refused line).
std::variant<Options, int> ReadOptions(std::span<const char* const> args, std::ostream& out, std::ostream& err);

/// Refuses the command line for `reason` as ReadOptions refuses one: the
/// reason and the usage on `err`; the exit status.
int RefuseCommandLine(const std::string& reason, std::ostream& err);

}  // namespace korvel
