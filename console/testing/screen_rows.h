#pragma once
// Test helpers: the rows of a scripted screen as text.

#include <string>
#include <string_view>

#include "console/screen.h"

namespace console {

/// Every row of the screen, right-trimmed, one per line.
inline std::string ScreenText(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) text += Text(screen, row) + "\n";
  return text;
}

/// The first row (from `from`) that reads `line` exactly, or 0.
inline int RowOf(const TextScreen& screen, std::string_view line, int from = 1) {
  for (int row = from; row <= kRows; ++row)
    if (Text(screen, row) == line) return row;
  return 0;
}

}  // namespace console
