#pragma once
// facloc4's command line.

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <variant>

namespace facloc {

/// The most moves --improve=ITERATIONS takes: some half an hour for 20
/// facilities.
inline constexpr std::int64_t kMaxImprovementMoves = 1'000'000'000;

/// What the command line asks of a run.
struct Options {
  bool keep = false;                            ///< delete no input file
  std::optional<std::int64_t> improve_moves{};  ///< --improve: the tabu search's moves
  std::optional<std::string> qaplib{};          ///< --qaplib: the problem's file, instead of the four
  bool json = false;                            ///< a JSON object instead of the report
};

/// The options of a run, or the exit status when the command line ends the
/// run first (--help, --version, a refused line); nothing is opened.
std::variant<Options, int> ReadOptions(std::span<const char* const> args, std::ostream& out, std::ostream& err);

}  // namespace facloc
