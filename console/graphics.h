#pragma once
// The 640 × 200 two-colour graphics page: one bit per pixel. Its text, in
// 8 × 8 character cells on the 80 × 25 grid, lives in the text screen model.

#include <bitset>
#include <cstdint>

#include "console/screen.h"

namespace console {

inline constexpr int kPixelsX = 640;
inline constexpr int kPixelsY = 200;

struct GraphicsPage {
  std::bitset<kPixelsX * kPixelsY> pixels;
};

/// Sets one pixel; points off the page are ignored.
void SetPixel(GraphicsPage& g, int x, int y);
bool Pixel(const GraphicsPage& g, int x, int y);

/// The outline of the rectangle with corners (x1, y1) and (x2, y2).
void DrawBox(GraphicsPage& g, int x1, int y1, int x2, int y2);

/// A text cell's line shape for drawing on a character grid: which of its
/// sides a drawn line leaves through, from the pixels inside the cell.
struct LineShape {
  bool horizontal = false, vertical = false;  ///< a line runs through the cell
  bool up = false, down = false, left = false, right = false;
};
LineShape CellLines(const GraphicsPage& g, int row, int col);

/// Line-drawing shapes for the graphics page's rectangles.
enum class Glyph : std::uint8_t {
  Char,
  HLine,
  VLine,
  ULCorner,
  URCorner,
  LLCorner,
  LRCorner,
  LTee,
  RTee,
  TTee,
  BTee,
  Plus
};

/// The glyph for a cell's line shape.
Glyph GlyphFor(const LineShape& shape);

}  // namespace console
