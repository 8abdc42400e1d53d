#include "korvel/layout/plan_drawing.h"

#include <algorithm>
#include <map>
#include <utility>

#include "console/screen_svg.h"
#include "host/svg_writer.h"
#include "korvel/layout/layout_display.h"

namespace korvel {

namespace {

constexpr int kBlock = 24;                           ///< side of a block in the drawing, in units
constexpr int kMargin = 16;                          ///< around the drawing and between its parts
constexpr int kFontSize = 11;                        ///< of every text
constexpr int kCharWidth = 7;                        ///< a monospace glyph of kFontSize, a little more to be safe
constexpr int kLineHeight = 16;                      ///< of the legend and the caption
constexpr int kSwatch = 10;                          ///< the colour square of a legend row
constexpr int kScaleTick = 4;                        ///< the scale bar's end marks, above and below it
constexpr int kNumberColumn = 18, kNameColumn = 48;  ///< of the legend, after the colour square
constexpr char kFonts[] = "'DejaVu Sans Mono', 'Liberation Mono', Consolas, 'Courier New', monospace";
constexpr char kPaper[] = "#ffffff";
constexpr char kInk[] = "#000000";
constexpr int kScaleFeet[] = {5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000};

// The elements of the drawing, through the one SVG writer.
namespace svg = host::svg;

std::string Num(int v) { return std::to_string(v); }

std::string Rect(int x, int y, int w, int h, std::string_view fill, std::string_view stroke = "none") {
  return svg::Rect(x, y, w, h, {{"fill", fill}, {"stroke", stroke}});
}

std::string Line(int x1, int y1, int x2, int y2) { return svg::Line(x1, y1, x2, y2, {{"stroke", kInk}}); }

std::string Text(int x, int y, std::string_view text, std::string_view fill = kInk, std::string_view anchor = "start") {
  return svg::Text(x, y, text, {{"fill", fill}, {"text-anchor", anchor}});
}

std::string Path(std::string_view d, std::string_view fill, std::string_view id) {
  return svg::Path(d,
                   {{"id", id}, {"fill", fill}, {"fill-rule", "nonzero"}, {"stroke", kInk}, {"stroke-width", "1.5"}});
}

std::vector<std::string> Document(int width, int height, std::string_view title, std::vector<std::string> body) {
  std::vector<std::string> lines = {
      std::string(svg::kXmlDeclaration),
      svg::Open({{"version", "1.1"},
                 {"width", width},
                 {"height", height},
                 svg::ViewBox(width, height),
                 {"font-family", kFonts},
                 {"font-size", kFontSize}}),
      svg::Title(title),
      Rect(0, 0, width, height, kPaper),
  };
  for (std::string& line : body) lines.push_back(std::move(line));
  lines.push_back(svg::Close());
  return lines;
}

struct Point {
  int x, y;
  bool operator==(const Point&) const = default;
  bool operator<(const Point& o) const { return x != o.x ? x < o.x : y < o.y; }  // the edges' order in a map
};

int Owner(const ScoredLayout& layout, int r, int c) {
  if (r < 0 || c < 0 || r >= static_cast<int>(layout.rows.size())) return -1;
  const std::vector<int>& row = layout.rows[static_cast<std::size_t>(r)];
  return c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)] : -1;
}

// The outline of department d's blocks as closed loops of block corners:
// every block edge that borders another owner, directed clockwise around
// the block, so the edges chain into loops and a hole runs the other way
// round (the nonzero rule leaves it empty). Straight runs are one segment.
std::string Outline(const ScoredLayout& layout, int d, int left, int top) {
  std::multimap<Point, Point> edges;
  for (int r = 0; r < static_cast<int>(layout.rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(layout.rows[static_cast<std::size_t>(r)].size()); ++c) {
      if (Owner(layout, r, c) != d) continue;
      if (Owner(layout, r - 1, c) != d) edges.insert({{c, r}, {c + 1, r}});
      if (Owner(layout, r, c + 1) != d) edges.insert({{c + 1, r}, {c + 1, r + 1}});
      if (Owner(layout, r + 1, c) != d) edges.insert({{c + 1, r + 1}, {c, r + 1}});
      if (Owner(layout, r, c - 1) != d) edges.insert({{c, r + 1}, {c, r}});
    }
  std::string path;
  while (!edges.empty()) {
    const Point start = edges.begin()->first;
    std::vector<Point> loop = {start};
    Point at = start;
    for (;;) {
      const auto next = edges.find(at);
      if (next == edges.end()) break;
      at = next->second;
      edges.erase(next);
      if (loop.size() >= 2) {
        const Point a = loop[loop.size() - 2], b = loop.back();
        if ((a.x == b.x && b.x == at.x) || (a.y == b.y && b.y == at.y)) loop.pop_back();  // same direction
      }
      loop.push_back(at);
      if (at == start) break;
    }
    path += path.empty() ? "M" : " M";
    for (std::size_t i = 0; i + 1 < loop.size(); ++i)
      path += (i == 0 ? "" : " L") + Num(left + loop[i].x * kBlock) + " " + Num(top + loop[i].y * kBlock);
    path += " Z";
  }
  return path;
}

// Where department d's label goes: the largest rectangle of its blocks at
// least `width` units wide and `least_rows` high (the first of equal ones,
// row by row), or the largest of any size when none is; rows and columns
// from 0.
struct Area {
  int row = -1, col = 0, rows = 0, cols = 0;
};

Area LabelArea(const ScoredLayout& layout, int d, int width, int least_rows) {
  const int rows = static_cast<int>(layout.rows.size());
  const int cols = rows > 0 ? static_cast<int>(layout.rows[0].size()) : 0;
  // Blocks of d in rows < r and columns < c, to test a rectangle at once.
  std::vector<std::vector<int>> sum(static_cast<std::size_t>(rows) + 1,
                                    std::vector<int>(static_cast<std::size_t>(cols) + 1));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      sum[r + 1][c + 1] = sum[r][c + 1] + sum[r + 1][c] - sum[r][c] + (Owner(layout, r, c) == d);
  Area wide, any;
  for (int r1 = 0; r1 < rows; ++r1)
    for (int c1 = 0; c1 < cols; ++c1)
      for (int r2 = r1 + 1; r2 <= rows; ++r2)
        for (int c2 = c1 + 1; c2 <= cols; ++c2) {
          const int blocks = (r2 - r1) * (c2 - c1);
          if (sum[r2][c2] - sum[r1][c2] - sum[r2][c1] + sum[r1][c1] != blocks) break;  // wider ones hold it too
          const Area area{r1, c1, r2 - r1, c2 - c1};
          if (blocks > any.rows * any.cols) any = area;
          if ((c2 - c1) * kBlock >= width && r2 - r1 >= least_rows && blocks > wide.rows * wide.cols) wide = area;
        }
  return wide.row >= 0 ? wide : any;
}

int TextWidth(std::string_view text) {
  int chars = 0;
  for (char ch : text) chars += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;  // UTF-8 lead bytes
  return chars * kCharWidth;
}

std::string DepartmentColour(int d) { return std::string(console::SvgColour(LayoutColour(d))); }
std::string LabelColour(int d) { return std::string(console::SvgColour(console::TileTextColour(LayoutColour(d)))); }

// The longest round length in feet that is at most `most`, or 0.
int ScaleFeet(int most) {
  int feet = 0;
  for (int f : kScaleFeet)
    if (f <= most) feet = f;
  return feet;
}

}  // namespace

std::vector<std::string> PlanDrawingSvg(const ScoredLayout& layout) {
  const int rows = static_cast<int>(layout.rows.size());
  const int cols = rows > 0 ? static_cast<int>(layout.rows[0].size()) : 0;
  const int n = static_cast<int>(layout.blocks.size()) - 1;
  const int left = kMargin, top = kMargin;
  std::vector<std::string> body;
  body.push_back(Rect(left, top, cols * kBlock, rows * kBlock, kPaper));
  for (int d = 1; d <= n; ++d)
    if (layout.blocks[static_cast<std::size_t>(d)] > 0)
      body.push_back(Path(Outline(layout, d, left, top), DepartmentColour(d), "department-" + Num(d)));
  // Each label on one line where it fits, else the name under the number,
  // else the number alone (the legend names every department).
  for (int d = 1; d <= n; ++d) {
    if (layout.blocks[static_cast<std::size_t>(d)] == 0) continue;
    const std::string& name = layout.names[static_cast<std::size_t>(d)];
    const std::string full = name.empty() ? Num(d) : Num(d) + " " + name;
    const auto fits = [](const Area& a, int width, int lines) { return a.cols * kBlock >= width && a.rows >= lines; };
    std::vector<std::string> lines = {full};
    Area area = LabelArea(layout, d, TextWidth(full) + kCharWidth, 1);
    if (!fits(area, TextWidth(full) + kCharWidth, 1)) {
      area = LabelArea(layout, d, TextWidth(name) + kCharWidth, 2);
      lines = fits(area, TextWidth(name) + kCharWidth, 2) ? std::vector<std::string>{Num(d), name}
                                                          : std::vector<std::string>{Num(d)};
    }
    const int x = left + area.col * kBlock + area.cols * kBlock / 2;
    int y = top + area.row * kBlock + area.rows * kBlock / 2 + kFontSize / 3 -
            (static_cast<int>(lines.size()) - 1) * kLineHeight / 2;
    for (const std::string& line : lines) {
      body.push_back(Text(x, y, line, LabelColour(d), "middle"));
      y += kLineHeight;
    }
  }
  body.push_back(Rect(left, top, cols * kBlock, rows * kBlock, "none", kInk));  // the frame

  // The scale bar: a round length in feet, or five blocks, at most the plan's width.
  int y = top + rows * kBlock + kMargin + kScaleTick;
  int bar_blocks = std::min(5, std::max(cols, 1));
  std::string bar_label = Num(bar_blocks) + (bar_blocks == 1 ? " block" : " blocks");
  int bar = bar_blocks * kBlock;
  if (layout.feet_per_block > 0) {
    const int feet = ScaleFeet(std::max(cols, 1) * layout.feet_per_block);
    if (feet > 0) {
      bar = feet * kBlock / layout.feet_per_block;
      bar_label = Num(feet) + " ft";
    }
    bar_label += " (a block is " + Num(layout.feet_per_block) + " ft square)";
  }
  body.push_back(Line(left, y, left + bar, y));
  body.push_back(Line(left, y - kScaleTick, left, y + kScaleTick));
  body.push_back(Line(left + bar, y - kScaleTick, left + bar, y + kScaleTick));
  body.push_back(Text(left + bar + kMargin / 2, y + 4, bar_label));

  // The legend: number, name, blocks and area of every department.
  y += kMargin + kLineHeight;
  int name_width = TextWidth("Name");
  for (const std::string& name : layout.names) name_width = std::max(name_width, TextWidth(name));
  const int columns[] = {kNumberColumn, kNameColumn, kNameColumn + name_width + 2 * kCharWidth,
                         kNameColumn + name_width + 10 * kCharWidth};
  const char* head[] = {"No.", "Name", "Blocks", "Area (sq ft)"};
  for (int k = 0; k < 4; ++k) body.push_back(Text(left + columns[k], y, head[k]));
  for (int d = 1; d <= n; ++d) {
    y += kLineHeight;
    body.push_back(Rect(left, y - kSwatch, kSwatch, kSwatch, DepartmentColour(d), kInk));
    body.push_back(Text(left + columns[0], y, Num(d)));
    body.push_back(Text(left + columns[1], y, layout.names[static_cast<std::size_t>(d)]));
    body.push_back(Text(left + columns[2], y, Num(layout.blocks[static_cast<std::size_t>(d)])));
    const std::optional<long> area = AreaOf(layout, d);
    body.push_back(Text(left + columns[3], y, area ? std::to_string(*area) : "-"));
  }
  y += kLineHeight + kLineHeight / 2;
  const std::string caption = "Score " + Num(layout.score) +
                              ": closeness value times the blocks between each pair's nearest blocks, added up "
                              "(lower is better)";
  body.push_back(Text(left, y, caption));
  const int width = std::max({left + cols * kBlock, left + columns[3] + TextWidth(head[3]), left + TextWidth(caption),
                              left + bar + kMargin / 2 + TextWidth(bar_label)}) +
                    kMargin;
  return Document(width, y + kMargin, "Block layout, score " + Num(layout.score), std::move(body));
}

}  // namespace korvel
