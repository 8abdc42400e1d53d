#pragma once
// Test helpers: the rows of a scripted screen as text.

#include <string>
#include <string_view>

#include "console/screen.h"

namespace korvel {

/// Every row of the screen, right-trimmed, one per line.
inline std::string ScreenText(const console::TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= console::kRows; ++row) text += console::Text(screen, row) + "\n";
  return text;
}

/// The first row (from `from`) that reads `line` exactly, or 0.
inline int RowOf(const console::TextScreen& screen, std::string_view line, int from = 1) {
  for (int row = from; row <= console::kRows; ++row)
    if (console::Text(screen, row) == line) return row;
  return 0;
}

}  // namespace korvel
