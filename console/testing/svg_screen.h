#pragma once
// Test helper: a screen copy's SVG read back with an XML parser, its cells
// by their place on the screen.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace console {

/// One text cell as the picture paints it.
struct SvgCell {
  std::string fill;  ///< the cell's rectangle
  char ch = ' ';     ///< its character, blank when it has none
  std::string ink;   ///< the character's colour
  bool blink = false;
};

struct SvgScreen {
  std::string view_box, font_family;
  std::string cells_transform;                   ///< of the group of cells ("scale(2, 1)" on 40 columns)
  std::map<std::pair<int, int>, SvgCell> cells;  ///< by (row, col) from 1
  int cell_rects = 0;                            ///< rectangles in the group of cells
  int line_rects = 0;                            ///< rectangles drawn for the graphics page's lines
  std::optional<std::pair<int, int>> cursor;     ///< (row, col) of the cursor mark
};

/// Parses `svg` as XML; nullopt with the parser's message in `err` when it
/// is not well formed or not a screen copy.
std::optional<SvgScreen> ReadSvgScreen(std::string_view svg, std::string* err);

}  // namespace console
