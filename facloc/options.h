#pragma once
// facloc4's command line.

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <variant>

#include "facloc/improvement.h"

namespace facloc {

/// The most moves --improve=MOVES takes: some half an hour for 20
/// facilities on one worker.
inline constexpr std::int64_t kMaxImprovementMoves = 1'000'000'000;

/// The most workers --threads takes.
inline constexpr int kMaxThreads = 1024;

/// The longest --time, a week in seconds.
inline constexpr double kMaxSeconds = 7 * 24 * 3600;

/// What the command line asks of a run.
struct Options {
  bool keep = false;                    ///< delete no input file
  bool improve = false;                 ///< --improve, or an option that tunes it
  SearchSettings search{};              ///< how the improvement searches
  std::optional<std::string> qaplib{};  ///< --qaplib: the problem's file, instead of the four
  bool json = false;                    ///< a JSON object instead of the report
  bool progress = false;                ///< a line on standard error that shows how the search goes
};

/// The options of a run, or the exit status when the command line ends the
/// run first (--help, --version, a refused line); nothing is opened.
/// `cores` is the number of workers when --threads is not given.
std::variant<Options, int> ReadOptions(std::span<const char* const> args, int cores, std::ostream& out,
                                       std::ostream& err);

}  // namespace facloc
