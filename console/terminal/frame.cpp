/*
 * Maps a Display to the fixed 25 by 80 grid in one of three ways: graphics page, 40 columns or 80
 * columns. The graphics case is tested first, so it uses all 80 columns whatever the text width.
 */
#include "console/terminal/frame.h"

#include <algorithm>

namespace console {

Frame Compose(const Display& d) {
  Frame f;
  const TextScreen& s = d.text;
  for (int r = 1; r <= kRows; ++r) {
    if (d.graphics) {
      for (int c = 1; c <= kMaxCols; ++c) {
        TermCell& t = f.at(r, c);
        const char ch = At(s, r, c).ch;
        // Graphics text is drawn in 15 on 0; the cell's own colours and blink are not used.
        t = TermCell{Glyph::Char, ch, 15, 0, false};
        if (ch == ' ') t.glyph = GlyphFor(CellLines(d.page, r, c));
      }
    } else if (s.cols == 40) {
      for (int c = 1; c <= 40; ++c) {
        const Cell& cell = At(s, r, c);
        f.at(r, 2 * c - 1) = TermCell{Glyph::Char, cell.ch, cell.fg, cell.bg, cell.blink};
        f.at(r, 2 * c) = TermCell{Glyph::Char, ' ', cell.fg, cell.bg, false};
      }
    } else {
      for (int c = 1; c <= kMaxCols; ++c) {
        const Cell& cell = At(s, r, c);
        f.at(r, c) = TermCell{Glyph::Char, cell.ch, cell.fg, cell.bg, cell.blink};
      }
    }
  }
  // Capped at the last column to keep the cursor inside the grid. At 40 columns, column 10 becomes
  // 2 * 10 - 1 = 19.
  const int col = std::min(s.col, s.cols);
  f.cursor_row = s.row;
  f.cursor_col = (!d.graphics && s.cols == 40) ? 2 * col - 1 : col;
  f.cursor_shown = s.cursor_shown;
  return f;
}

}  // namespace console
