/*
 * Plots box outlines into the one-bit page and reads them back as line-drawing characters.
 * CellLines samples one 8 × 8 cell and the pixels just beyond its edges, and GlyphFor turns the
 * resulting LineShape into a Glyph. SetPixel and Pixel both take points off the page, so the code
 * above them does no clipping.
 */
#include "console/graphics.h"

#include <algorithm>

namespace console {

void SetPixel(GraphicsPage& g, int x, int y) {
  if (x < 0 || x >= kPixelsX || y < 0 || y >= kPixelsY) return;
  g.pixels.set(static_cast<std::size_t>(y * kPixelsX + x));
}

bool Pixel(const GraphicsPage& g, int x, int y) {
  // Unset off the page, so CellLines can probe past a border cell, where a line along the page
  // edge finds no exit.
  if (x < 0 || x >= kPixelsX || y < 0 || y >= kPixelsY) return false;
  return g.pixels.test(static_cast<std::size_t>(y * kPixelsX + x));
}

void DrawBox(GraphicsPage& g, int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (int x = x1; x <= x2; ++x) SetPixel(g, x, y1), SetPixel(g, x, y2);
  for (int y = y1; y <= y2; ++y) SetPixel(g, x1, y), SetPixel(g, x2, y);
}

namespace {

// A horizontal line crosses the cell if some pixel row of it has a run of at
// least half the cell's width; likewise for vertical lines.
bool HasRun(const GraphicsPage& g, int x0, int y0, bool horizontal) {
  for (int a = 0; a < 8; ++a) {
    int run = 0, best = 0;
    for (int b = 0; b < 8; ++b) {
      const bool on = horizontal ? Pixel(g, x0 + b, y0 + a) : Pixel(g, x0 + a, y0 + b);
      run = on ? run + 1 : 0;
      best = std::max(best, run);
    }
    if (best >= 4) return true;
  }
  return false;
}

}  // namespace

LineShape CellLines(const GraphicsPage& g, int row, int col) {
  const int x0 = (col - 1) * 8, y0 = (row - 1) * 8;
  LineShape s;
  s.horizontal = HasRun(g, x0, y0, true);
  s.vertical = HasRun(g, x0, y0, false);
  if (!s.horizontal && !s.vertical) return s;
  for (int i = 0; i < 8; ++i) {
    // A side counts only if the pixels on both sides of the cell's edge are set. For a box from
    // (120, 50) to (170, 70), row 7, column 22 has only three pixels of the top line, so
    // horizontal is false, yet left and down are set and GlyphFor gives URCorner.
    s.up = s.up || (Pixel(g, x0 + i, y0) && Pixel(g, x0 + i, y0 - 1));
    s.down = s.down || (Pixel(g, x0 + i, y0 + 7) && Pixel(g, x0 + i, y0 + 8));
    s.left = s.left || (Pixel(g, x0, y0 + i) && Pixel(g, x0 - 1, y0 + i));
    s.right = s.right || (Pixel(g, x0 + 7, y0 + i) && Pixel(g, x0 + 8, y0 + i));
  }
  return s;
}

Glyph GlyphFor(const LineShape& s) {
  if (!s.horizontal && !s.vertical) return Glyph::Char;
  const bool h = s.left || s.right, v = s.up || s.down;
  if (h && v) {
    if (s.left && s.right && s.up && s.down) return Glyph::Plus;
    if (s.left && s.right) return s.down ? Glyph::TTee : Glyph::BTee;
    if (s.up && s.down) return s.right ? Glyph::LTee : Glyph::RTee;
    if (s.right) return s.down ? Glyph::ULCorner : Glyph::LLCorner;
    return s.down ? Glyph::URCorner : Glyph::LRCorner;
  }
  if (h) return Glyph::HLine;
  if (v) return Glyph::VLine;
  // The line reaches no neighbouring cell, so the run found inside decides; horizontal wins if
  // both are set.
  return s.horizontal ? Glyph::HLine : Glyph::VLine;
}

}  // namespace console
