#include "console/screen_svg.h"

#include <algorithm>
#include <array>
#include <vector>

#include "console/colours.h"

namespace console {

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

std::string Escaped(char ch) {
  switch (ch) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    default:
      return std::string(1, ch);
  }
}

std::string Rect(int x, int y, int width, int height, int colour, std::string_view id = {}) {
  return "<rect" + (id.empty() ? "" : " id=\"" + std::string(id) + "\"") + " x=\"" + std::to_string(x) + "\" y=\"" +
         std::to_string(y) + "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
         "\" fill=\"" + std::string(SvgColour(colour)) + "\"/>\n";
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
  const std::string stretch = cols == kMaxCols ? "" : " transform=\"scale(2, 1)\"";
  std::string cells, text;
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= cols; ++col) {
      const Look look = LookOf(d, row, col);
      const int x = (col - 1) * kCellWidth, y = (row - 1) * kCellHeight;
      cells += Rect(x, y, kCellWidth, kCellHeight, look.fill);
      if (look.ch == ' ') continue;
      text += "<text x=\"" + std::to_string(x + kCellWidth / 2) + "\" y=\"" + std::to_string(y + kBaseline) +
              "\" fill=\"" + std::string(SvgColour(look.ink)) + "\"" + (look.blink ? " class=\"blink\"" : "") + ">" +
              Escaped(look.ch) + "</text>\n";
    }
  const TextScreen& s = d.text;
  if (s.cursor_shown) {
    const int col = std::min(s.col, cols);
    text += Rect((col - 1) * kCellWidth, s.row * kCellHeight - kCursorHeight, kCellWidth, kCursorHeight,
                 LookOf(d, s.row, col).ink, "cursor");
  }
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + std::to_string(kWidth) +
         "\" height=\"" + std::to_string(kHeight) + "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " +
         std::to_string(kHeight) + "\">\n";
  svg += "<style>" + std::string(kBlinkStyle) + "</style>\n";
  svg += "<g id=\"cells\"" + stretch + ">\n" + cells + "</g>\n";
  if (d.graphics) svg += "<g id=\"lines\">\n" + Lines(d.page) + "</g>\n";
  svg += "<g id=\"text\"" + stretch + " font-family=\"" + std::string(kFonts) + "\" font-size=\"" +
         std::to_string(kFontSize) + "\" text-anchor=\"middle\">\n" + text + "</g>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace console
