#pragma once
// What the terminal shows, as plain data: the display model turned into a
// grid of 25 × 80 terminal cells. Pure, so it can be tested without a
// terminal.

#include <array>
#include <cstdint>

#include "console/console.h"

namespace console {

struct TermCell {
  Glyph glyph = Glyph::Char;
  char ch = ' ';
  std::uint8_t fg = 7, bg = 0;
  bool blink = false;
  friend bool operator==(const TermCell&, const TermCell&) = default;
};

struct Frame {
  std::array<TermCell, kRows * kMaxCols> cells{};
  int cursor_row = 1, cursor_col = 1;  ///< terminal position, from 1
  bool cursor_shown = false;
  TermCell& at(int row, int col) { return cells[(row - 1) * kMaxCols + (col - 1)]; }
  const TermCell& at(int row, int col) const { return cells[(row - 1) * kMaxCols + (col - 1)]; }
  friend bool operator==(const Frame&, const Frame&) = default;
};

/// The frame for a display. A 40-column cell takes two terminal columns
/// (its character, then a blank in its colours); a graphics text cell shows
/// its character, or the line shape its pixels draw.
Frame Compose(const Display& display);

}  // namespace console
