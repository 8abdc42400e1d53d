#pragma once
// The numbered menus of the modification dialogues.

#include <string_view>

#include "console/console.h"

namespace korvel {

/// Asks `prompt` (with a question mark) until the answer, at most two
/// characters, rounds to a choice 1..last: "* NOT VALID *" for a longer
/// answer, " ** MUST BE  1 - last" and an empty line for any other number.
int AskNumberedChoice(console::Console& con, std::string_view prompt, int last);

}  // namespace korvel
