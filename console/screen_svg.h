#pragma once
// The display as an SVG picture, for a screen copy: a picture a user can
// put in a report.

#include <string>
#include <string_view>

#include "console/console.h"

namespace console {

/// The colour (0..15) as the picture paints it ("#0000aa" for blue).
std::string_view SvgColour(int colour);

/// The colour of a tile's character (black on the light colours, bright
/// white on the dark ones), so that a department number stays legible.
int TileTextColour(int tile_colour);

/// The display as it stands, as an SVG document of 640 × 400 units: one
/// rectangle for every text cell in its background colour (group "cells"),
/// the lines drawn on the graphics page (group "lines"), every character
/// but blanks in its foreground colour at its cell's centre (group "text",
/// blinking ones of class "blink"), and the cursor where it is shown. A
/// tile is filled with its foreground colour instead. A 40-column screen is
/// drawn double width, as the screen shows it.
std::string ScreenAsSvg(const Display& display);

}  // namespace console
