/*
 * Draws the bands as an SVG image, returned as text lines. Sizes are worked out first because the
 * opening tag carries the full width and height. Later shapes paint over earlier ones in SVG, so
 * the background comes first, then the cells, then the marks that lie on them. Positions in the
 * matrix follow from each band's first row and column.
 */
#include "cellform/block_diagonal_svg.h"

#include <algorithm>
#include <string>

#include "host/svg_writer.h"

namespace cellform {

namespace svg = host::svg;

namespace {

constexpr int kEntry = 12;       // side of one matrix entry, in pixels
constexpr int kMark = 8;         // side of the square that marks an operation
constexpr int kFontSize = 10;    // of the labels
// Text is not measured; its width is estimated as this many pixels a character.
constexpr int kCharWidth = 6;    // of the label font
constexpr int kMargin = 8;       // around the picture and between its parts
constexpr int kLegendLine = 14;  // height of a line of the legend
// Names the colours of the cell and mark fills below, so it has to change with them.
constexpr char kLegend[] = "grey: the cells; black: operations inside them; red: exceptional elements";
constexpr char kBackground[] = "#ffffff";
constexpr char kCellFill[] = "#d9d9d9";
constexpr char kCellEdge[] = "#404040";
constexpr char kInsideFill[] = "#000000";
constexpr char kExceptionalFill[] = "#d62728";

}  // namespace

std::vector<std::string> BlockDiagonalSvg(const CellProblem& problem, const std::vector<CellBand>& bands,
                                          const std::vector<int>& marked) {
  const int rows = Machines(problem);
  const int cols = Components(problem);
  // The extra character leaves room for the "*": 14 machines give 8 + (2 + 1) * 6 = 26.
  const int left = kMargin + (static_cast<int>(std::to_string(std::max(rows, 1)).size()) + 1) * kCharWidth;
  // Column labels stand upright, so their length adds to the height: 24 components give 8 + 2 * 6
  // + 4 = 24.
  const int top = kMargin + static_cast<int>(std::to_string(std::max(cols, 1)).size()) * kCharWidth + kMargin / 2;
  const int legend_top = top + rows * kEntry + kMargin;
  std::vector<std::string> legend = {kLegend};
  if (!marked.empty()) legend.push_back(kMarkedMachineNote);
  std::size_t legend_width = 0;
  for (const std::string& line : legend) legend_width = std::max(legend_width, line.size());
  // The legend can be wider than a small matrix, so the wider of the two decides.
  const int width = std::max(left + cols * kEntry, 2 * kMargin + static_cast<int>(legend_width) * kCharWidth) + kMargin;
  const int height = legend_top + static_cast<int>(legend.size()) * kLegendLine + kMargin;
  std::vector<std::string> lines = {
      svg::Open({{"width", width}, {"height", height}, {"font-family", "monospace"}, {"font-size", kFontSize}}),
      svg::Title(kBlockDiagonalTitle),
      svg::Rect(0, 0, width, height, {{"fill", kBackground}}),
  };
  // Each band's first row and column.
  std::vector<int> first_row(bands.size()), first_col(bands.size());
  // Running sums: after a first band of 2 machines the second starts at row 2.
  for (std::size_t b = 0, row = 0, col = 0; b < bands.size(); ++b) {
    first_row[b] = static_cast<int>(row);
    first_col[b] = static_cast<int>(col);
    row += bands[b].machines.size();
    col += bands[b].components.size();
  }
  // The remainder gets no rectangle. A cell without components gets one of width 0, which SVG does
  // not render.
  for (std::size_t b = 0; b < bands.size(); ++b)
    if (bands[b].is_cell)
      lines.push_back(svg::Rect(left + first_col[b] * kEntry, top + first_row[b] * kEntry,
                                static_cast<int>(bands[b].components.size()) * kEntry,
                                static_cast<int>(bands[b].machines.size()) * kEntry,
                                {{"fill", kCellFill}, {"stroke", kCellEdge}}));
  // Centres a mark in its entry: (12 - 8) / 2 = 2 pixels on each side.
  const int inset = (kEntry - kMark) / 2;
  for (std::size_t rb = 0; rb < bands.size(); ++rb)
    for (std::size_t r = 0; r < bands[rb].machines.size(); ++r) {
      const int m = bands[rb].machines[r];
      const int y = top + (first_row[rb] + static_cast<int>(r)) * kEntry;
      const bool mark = std::binary_search(marked.begin(), marked.end(), m);
      lines.push_back(svg::Text(left - kCharWidth / 2, y + kEntry - inset, std::to_string(m) + (mark ? "*" : ""),
                                {{"text-anchor", "end"}}));
      for (std::size_t cb = 0; cb < bands.size(); ++cb)
        for (std::size_t c = 0; c < bands[cb].components.size(); ++c) {
          // The component is the first index, the machine the second.
          if (problem.MachineComponentMatrix(bands[cb].components[c], m) == 0) continue;
          // Equal band indices mean the same cell, except in the remainder, whose operations count
          // as exceptional.
          const bool inside = cb == rb && bands[rb].is_cell;
          lines.push_back(svg::Rect(left + (first_col[cb] + static_cast<int>(c)) * kEntry + inset, y + inset, kMark,
                                    kMark, {{"fill", inside ? kInsideFill : kExceptionalFill}}));
        }
    }
  for (std::size_t cb = 0; cb < bands.size(); ++cb)
    for (std::size_t c = 0; c < bands[cb].components.size(); ++c) {
      const int x = left + (first_col[cb] + static_cast<int>(c)) * kEntry + kEntry - inset;
      const int y = top - kMargin / 2;
      // Turned about its own starting point, the label runs upwards from just above the matrix, so
      // labels of different lengths line up at the bottom.
      lines.push_back(svg::Text(x, y, std::to_string(bands[cb].components[c]),
                                {{"transform", "rotate(-90 " + std::to_string(x) + " " + std::to_string(y) + ")"}}));
    }
  // The y of SVG text is its baseline, hence i + 1 line heights less the inset.
  for (std::size_t i = 0; i < legend.size(); ++i)
    lines.push_back(svg::Text(kMargin, legend_top + (static_cast<int>(i) + 1) * kLegendLine - inset, legend[i]));
  lines.push_back(svg::Close());
  return lines;
}

}  // namespace cellform
