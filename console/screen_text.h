#pragma once
// The display as plain text, for a screen copy.

#include <string>

#include "console/console.h"

namespace console {

/// The 25 rows of the display as they stand, each without its trailing
/// blanks and ended by LF; a 40-column screen gives rows of 40. Characters
/// are those the terminal shows; on the graphics page a blank cell that a
/// drawn line crosses shows '-', '|' or '+'.
std::string ScreenAsText(const Display& display);

}  // namespace console
