/*
 * Keeps the text screen's cells, cursor and window in step. PutText writes through At and leaves
 * wrapping to LineFeed, which scrolls the window when the cursor is on its last row. Cells are
 * stored 80 to a row even in 40-column mode.
 */
#include "console/screen.h"

#include <algorithm>

namespace console {

Cell& At(TextScreen& s, int row, int col) {
  row = std::clamp(row, 1, kRows);
  col = std::clamp(col, 1, kMaxCols);
  return s.cells[(row - 1) * kMaxCols + (col - 1)];
}

// The cast selects the other overload; without it this one would call itself for ever.
const Cell& At(const TextScreen& s, int row, int col) { return At(const_cast<TextScreen&>(s), row, col); }

char Shown(char ch) { return (ch >= ' ' && ch <= '~') ? ch : '?'; }

std::string Text(const TextScreen& s, int row, int col) {
  std::string out;
  for (int c = col; c <= s.cols; ++c) out += At(s, row, c).ch;
  // On an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole string is
  // erased.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

namespace {

void ScrollWindow(TextScreen& s) {
  // Top to bottom, so each row is read before it is overwritten.
  for (int r = s.window_top; r < s.window_bottom; ++r)
    for (int c = 1; c <= kMaxCols; ++c) At(s, r, c) = At(s, r + 1, c);
  for (int c = 1; c <= kMaxCols; ++c) At(s, s.window_bottom, c) = Cell{' ', s.pen.fg, s.pen.bg, false};
}

}  // namespace

void LineFeed(TextScreen& s) {
  s.col = 1;
  if (s.row == s.window_bottom) {
    ScrollWindow(s);
  } else if (s.row < kRows) {
    ++s.row;
  }
}

void PutText(TextScreen& s, std::string_view text) {
  for (char ch : text) {
    // Wrapping waits for the next character, so text that exactly fills the last row does not
    // scroll.
    if (s.col > s.cols) LineFeed(s);
    Cell& cell = At(s, s.row, s.col);
    cell = s.pen;
    cell.ch = ch;
    ++s.col;
  }
}

void ClearWindow(TextScreen& s) {
  for (int r = s.window_top; r <= s.window_bottom; ++r)
    for (int c = 1; c <= kMaxCols; ++c) At(s, r, c) = Cell{' ', s.pen.fg, s.pen.bg, false};
  s.row = s.window_top;
  s.col = 1;
}

void SetWindow(TextScreen& s, int top, int bottom) {
  top = std::clamp(top, 1, kRows);
  bottom = std::clamp(bottom, 1, kRows);
  if (top > bottom) return;
  s.window_top = top;
  s.window_bottom = bottom;
  s.row = top;
  s.col = 1;
}

void MoveCursor(TextScreen& s, int row, int col) {
  s.row = std::clamp(row, 1, kRows);
  s.col = std::clamp(col, 1, s.cols);
}

void SetColumns(TextScreen& s, int cols) {
  s.cols = cols == 40 ? 40 : 80;
  s.window_top = 1;
  s.window_bottom = kRows;
  // Runs after the window is released, so all 25 rows are blanked.
  ClearWindow(s);
}

}  // namespace console
