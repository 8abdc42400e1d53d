#pragma once
// The program's ways of asking: numbers that must be numbers, and failures
// shown until a key is pressed.

#include <optional>
#include <string_view>
#include <utility>

#include "console/console.h"

namespace cellform {

/// An answer to a number question as the number it gives: a blank answer
/// is 0, anything but a number nullopt.
std::optional<float> NumberOrBlank(std::string_view answer);

/// Asks for one number at the cursor ("? " after the prompt unless
/// `question_mark` is false). An empty answer is 0; an answer that is not a
/// number prints "Redo from start" on the next line and asks again there.
float AskNumber(console::Console& con, std::string_view prompt, bool question_mark = true);

/// Asks for two numbers separated by a comma, the same way; an empty answer
/// gives two zeros, one number or three give "Redo from start".
std::pair<float, float> AskTwoNumbers(console::Console& con, std::string_view prompt);

/// Clears the screen, shows the message at (10, 4) and waits for any key.
void ShowFailure(console::Console& con, std::string_view message);

}  // namespace cellform
