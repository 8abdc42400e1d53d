#pragma once
// The text screen as plain data: 25 rows of 80 (or 40) cells, the cursor,
// the pen colours and the text window, the band of rows that printing
// scrolls in and clearing clears. Rows and columns count from 1.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/colours.h"

namespace console {

inline constexpr int kRows = 25;
inline constexpr int kMaxCols = 80;

/// One character cell: foreground 0..15, background 0..7, blink.
struct Cell {
  char ch = ' ';
  std::uint8_t fg = White;
  std::uint8_t bg = Black;
  bool blink = false;
  bool tile = false;  ///< a piece of a drawing: a picture of the screen fills it with its foreground
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct TextScreen {
  int cols = 80;  ///< 40 for the title screen
  std::array<Cell, kRows * kMaxCols> cells{};
  int row = 1, col = 1;  ///< col is cols + 1 while a wrap is pending
  bool cursor_shown = false;
  int window_top = 1, window_bottom = kRows;
  Cell pen;  ///< colours, blink and tile mark of the next output; its ch is unused
};

/// The cell at (row, col); positions outside the screen are clamped.
Cell& At(TextScreen& s, int row, int col);
const Cell& At(const TextScreen& s, int row, int col);

/// A character as a terminal shows it: printable ASCII as it is, any other
/// byte as '?'.
char Shown(char ch);

/// The characters of a row from `col` to the screen's last column, with
/// trailing blanks removed (for tests and captures).
std::string Text(const TextScreen& s, int row, int col = 1);

/// Prints at the cursor in the pen colours. After the last column the
/// cursor waits past the end; the next character wraps to the next row,
/// which may scroll the window.
void PutText(TextScreen& s, std::string_view text);

/// Moves the cursor to column 1 of the next row. On the window's last row
/// the window scrolls up one row instead; below the window the cursor stays
/// on its row (a message on row 25 never scrolls the band).
void LineFeed(TextScreen& s);

/// Fills the window's rows with blanks in the pen's background and puts the
/// cursor on the window's first row, column 1.
void ClearWindow(TextScreen& s);

/// Confines printing and clearing to rows top..bottom (clamped to the
/// screen; a reversed band is ignored) and puts the cursor at its top.
void SetWindow(TextScreen& s, int top, int bottom);

/// Moves the cursor, clamped to the screen.
void MoveCursor(TextScreen& s, int row, int col);

/// Switches between 80 and 40 columns; the screen is cleared, as a mode
/// change does, and the window is released.
void SetColumns(TextScreen& s, int cols);

}  // namespace console
