/*
 * Draws the title in 40 columns, waits for a key, then restores white on black and 80 columns and
 * clears the screen for what follows.
 */
#include "korvel/control/title.h"

#include <string>
#include <string_view>

#include "console/colours.h"

namespace korvel {

using namespace console;

namespace {

// Halving rounds down, so an odd spare column falls on the right: "AND" starts at 1 + 37 / 2 = 19.
// Text must fit in 40 columns.
void Centred(Console& con, int row, std::string_view text) {
  MoveCursor(con, row, 1 + (40 - static_cast<int>(text.size())) / 2);
  Print(con, text);
}

}  // namespace

void ShowTitle(Console& con) {
  SetColumns(con, 40);
  SetColour(con, LightCyan, Black);
  Centred(con, 5, "FACILITIES  PLANNING");
  Centred(con, 8, "BLOCK LAYOUT DESIGN");
  Centred(con, 10, "AND");
  Centred(con, 12, "MATERIAL HANDLING SELECTION");
  SetColour(con, Yellow, Black);
  MoveCursor(con, 16, 8);
  Print(con, "KORVEL 3");
  SetColour(con, LightCyan, Black);
  Centred(con, 19, "an interactive aid for the");
  Centred(con, 21, "industrial engineer");
  ShowCursor(con, false);
  SetColour(con, Brown, Black);
  MoveCursor(con, 25, 10);
  Print(con, "hit any key to continue");
  WaitKey(con);
  SetColour(con, White, Black);
  SetColumns(con, 80);
  ClearScreen(con);
}

}  // namespace korvel
