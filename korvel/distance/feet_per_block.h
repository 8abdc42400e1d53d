#pragma once
// The question both distance dialogues ask when they need the side of a
// block in feet.

#include <cstddef>
#include <string_view>

#include "console/console.h"
#include "korvel/control/problem_state.h"

namespace korvel {

/// Asks `prompt` (with a question mark) until the answer has at most
/// `max_chars` characters and rounds to a whole number of 1 to 32767 feet;
/// `too_long` or `too_small` is printed under a refused answer.
int16 AskFeetPerBlock(console::Console& con, std::string_view prompt, std::size_t max_chars, std::string_view too_long,
                      std::string_view too_small);

}  // namespace korvel
