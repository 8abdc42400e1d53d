/*
 * Prints a fourteen-line banner on rows 4 to 17 from column 10, then holds it until WaitKey
 * returns.
 */
#include "cellform/title.h"

#include <string>
#include <string_view>

namespace cellform {

using namespace console;

namespace {

// A banner line: the text centred between the frame's two stars.
std::string Framed(std::string_view text) {
  const std::size_t left = (54 - text.size()) / 2;
  return std::string("*").append(left, ' ').append(text).append(54 - left - text.size(), ' ').append("*");
}

}  // namespace

void ShowTitle(Console& con) {
  ClearScreen(con);
  const std::string stars(56, '*');
  const std::string lines[] = {
      stars,
      Framed(""),
      "*            GROUP TECHNOLOGY PROGRAM                  *",
      Framed(""),
      Framed("PREPARED FOR THE FACILITIES PLANNING PACKAGE"),
      Framed(""),
      "*                     BASED ON                         * ",
      Framed(""),
      "*              ALGORITHM DEVELOPED BY                  *",
      Framed(""),
      Framed("PUBLISHED RESEARCH ON MACHINE CELLS"),
      Framed(""),
      Framed("INDUSTRIAL ENGINEERING TOOLS"),
      stars,
  };
  int row = 4;
  for (const std::string& line : lines) {
    MoveCursor(con, row++, 10);
    Print(con, line);
  }
  MoveCursor(con, 22, 15);
  Print(con, "PRESS ANY KEY TO CONTINUE");
  WaitKey(con);
}

}  // namespace cellform
