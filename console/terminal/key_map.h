#pragma once

#include "console/console.h"

namespace console {

/// The key event for a code returned by curses' getch: the arrow keys of
/// both pads (a terminal sends them alike), CR, LF and KEY_ENTER for Enter,
/// 27 for Esc, KEY_BACKSPACE, DEL and Ctrl+H for Backspace, F2, and F12,
/// Ctrl+P and KEY_PRINT (a terminal's Print Screen, where it passes it).
Key KeyFromCurses(int code);

}  // namespace console
