#pragma once
// The questions and number forms that several korvel dialogues share.

#include <cstddef>
#include <string>
#include <string_view>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// A number in free format (" 5 ", "-.25 ").
std::string Num(double value);

/// Asks `prompt` (with a question mark) until the answer, at most two
/// characters, rounds to a choice 1..last: "* NOT VALID *" for a longer
/// answer, " ** MUST BE  1 - last" and an empty line for any other number.
int AskNumberedChoice(console::Console& con, std::string_view prompt, int last);

/// Asks `prompt` (with a question mark) until the answer has at most
/// `max_chars` characters and rounds to a whole number of 1 to 32767 feet;
/// `too_long` or `too_small` is printed under a refused answer.
int16 AskFeetPerBlock(console::Console& con, std::string_view prompt, std::size_t max_chars, std::string_view too_long,
                      std::string_view too_small);

}  // namespace korvel
