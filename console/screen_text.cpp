/*
 * Turns a Display into plain text, cell by cell, by the character the terminal would show. On the
 * graphics page a blank cell falls back to the shape of the lines crossing it.
 */
#include "console/screen_text.h"

namespace console {

namespace {

char LineChar(Glyph glyph) {
  switch (glyph) {
    case Glyph::Char:
      return ' ';
    case Glyph::HLine:
      return '-';
    case Glyph::VLine:
      return '|';
    default:
      return '+';
  }
}

char CharAt(const Display& d, int row, int col) {
  const char ch = Shown(At(d.text, row, col).ch);
  if (!d.graphics || ch != ' ') return ch;
  return LineChar(GlyphFor(CellLines(d.page, row, col)));
}

}  // namespace

std::string ScreenAsText(const Display& d) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    std::string line;
    for (int col = 1; col <= d.text.cols; ++col) line += CharAt(d, row, col);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line goes.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

}  // namespace console
