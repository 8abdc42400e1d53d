#pragma once
// korvel3's command line.

#include <optional>
#include <ostream>
#include <span>

namespace korvel {

/// The exit status when the command line ends the run before the dialogue
/// starts (--help, --version, a refused line), or nullopt to run it.
std::optional<int> AnswerCommandLine(std::span<const char* const> args, std::ostream& out, std::ostream& err);

}  // namespace korvel
