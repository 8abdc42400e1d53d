#include "console/screen_svg.h"

#include <algorithm>
#include <array>
#include <vector>

#include "console/colours.h"
#include "host/svg_writer.h"

namespace console {

namespace svg = host::svg;

namespace {

// A text cell is 8 × 16 units, as on a VGA screen; a pixel of the graphics
// page is 1 × 2.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr int kWidth = kMaxCols * kCellWidth;
constexpr int kHeight = kRows * kCellHeight;
constexpr int kPixelHeight = kHeight / kPixelsY;
static_assert(kWidth == kPixelsX, "a pixel is one unit wide");
constexpr int kBaseline = 12;  ///< from the top of the cell
constexpr int kFontSize = 13;  ///< a monospace glyph of 13 units fits the cell's width
constexpr int kCursorHeight = 2;
constexpr std::string_view kFonts = "'DejaVu Sans Mono', 'Liberation Mono', Consolas, 'Courier New', monospace";
// On for half of the period and off for the other half, about as fast as
// the screen blinks.
constexpr std::string_view kBlinkStyle =
    ".blink { animation: blink 0.53s step-end infinite; } @keyframes blink { 50% { opacity: 0; } }";

constexpr std::array<std::string_view, 16> kRgb = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff",
};

// What a cell looks like in the picture.
struct Look {
  char ch = ' ';
  int fill = Black, ink = White;
  bool blink = false;
};

Look LookOf(const Display& d, int row, int col) {
  const Cell& cell = At(d.text, row, col);
  if (d.graphics) return Look{Shown(cell.ch), Black, BrightWhite, false};
  if (cell.tile) return Look{Shown(cell.ch), cell.fg, TileTextColour(cell.fg), false};
  return Look{Shown(cell.ch), cell.bg, cell.fg, cell.blink};
}

std::string Rect(int x, int y, int width, int height, int colour) {
  return svg::Rect(x, y, width, height, {{"fill", SvgColour(colour)}}) + "\n";
}

// The set pixels as rectangles: the runs of each pixel row, a run that
// repeats the one above it joined to it, so a box is four rectangles.
std::string Lines(const GraphicsPage& page) {
  struct Run {
    int x, width, y, height;
  };
  std::vector<Run> done, open;
  for (int y = 0; y < kPixelsY; ++y) {
    std::vector<Run> next;
    for (int x = 0; x < kPixelsX; ++x) {
      if (!Pixel(page, x, y)) continue;
      int width = 1;
      while (Pixel(page, x + width, y)) ++width;
      Run run{x, width, y, 1};
      for (Run& above : open)
        if (above.x == x && above.width == width && above.height > 0) {
          run = above;
          ++run.height;
          above.height = 0;  // continued below
        }
      next.push_back(run);
      x += width;
    }
    for (const Run& r : open)
      if (r.height > 0) done.push_back(r);
    open = next;
  }
  done.insert(done.end(), open.begin(), open.end());
  std::string out;
  for (const Run& r : done) out += Rect(r.x, r.y * kPixelHeight, r.width, r.height * kPixelHeight, BrightWhite);
  return out;
}

}  // namespace

std::string_view SvgColour(int colour) { return kRgb[static_cast<std::size_t>(colour & 15)]; }

int TileTextColour(int tile_colour) {
  switch (tile_colour) {
    case White:
    case LightGreen:
    case LightCyan:
    case LightRed:
    case LightMagenta:
    case Yellow:
    case BrightWhite:
      return Black;
    default:
      return BrightWhite;
  }
}

std::string ScreenAsSvg(const Display& d) {
  const int cols = d.graphics ? kMaxCols : d.text.cols;
  // A 40-column screen keeps 8-unit cells inside a group stretched twice as wide.
  svg::Attributes cells_group = {{"id", "cells"}}, text_group = {{"id", "text"}};
  if (cols != kMaxCols) {
    cells_group.emplace_back("transform", "scale(2, 1)");
    text_group.emplace_back("transform", "scale(2, 1)");
  }
  text_group.insert(text_group.end(), {{"font-family", kFonts}, {"font-size", kFontSize}, {"text-anchor", "middle"}});
  std::string cells, text;
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= cols; ++col) {
      const Look look = LookOf(d, row, col);
      const int x = (col - 1) * kCellWidth, y = (row - 1) * kCellHeight;
      cells += Rect(x, y, kCellWidth, kCellHeight, look.fill);
      if (look.ch == ' ') continue;
      svg::Attributes ink = {{"fill", SvgColour(look.ink)}};
      if (look.blink) ink.emplace_back("class", "blink");
      text += svg::Text(x + kCellWidth / 2, y + kBaseline, std::string(1, look.ch), ink) + "\n";
    }
  const TextScreen& s = d.text;
  if (s.cursor_shown) {
    const int col = std::min(s.col, cols);
    text += svg::Empty("rect", {{"id", "cursor"},
                                {"x", (col - 1) * kCellWidth},
                                {"y", s.row * kCellHeight - kCursorHeight},
                                {"width", kCellWidth},
                                {"height", kCursorHeight},
                                {"fill", SvgColour(LookOf(d, s.row, col).ink)}}) +
            "\n";
  }
  std::string out = std::string(svg::kXmlDeclaration) + "\n";
  out += svg::Open({{"version", "1.1"}, {"width", kWidth}, {"height", kHeight}, svg::ViewBox(kWidth, kHeight)}) + "\n";
  out += svg::Element("style", {}, kBlinkStyle) + "\n";
  out += svg::Group(cells_group) + "\n" + cells + svg::GroupEnd() + "\n";
  if (d.graphics) out += svg::Group({{"id", "lines"}}) + "\n" + Lines(d.page) + svg::GroupEnd() + "\n";
  out += svg::Group(text_group) + "\n" + text + svg::GroupEnd() + "\n";
  out += svg::Close() + "\n";
  return out;
}

}  // namespace console
