#include "korvel/modify/layout_dimensions.h"

#include <string>

#include "host/numbers.h"
#include "korvel/layout/block_layout.h"
#include "korvel/layout/nodal_placement.h"
#include "korvel/state/questions.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

void ShowDimensions(const ProblemState& ps, Console& con) {
  const bool feet = ps.BlockSide > 1;
  const real32 per_block = feet ? ps.BlockSide : 1;
  const char* unit = feet ? "feet" : "blocks";
  Print(con, "The present WIDTH of your layout (Top to Bottom) =");
  PrintNumber(con, static_cast<real32>(ps.GridRows) * per_block);
  PrintLine(con, unit);
  Print(con, "and LENGTH (Left to Right) =");
  PrintNumber(con, static_cast<real32>(ps.GridCols) * per_block);
  PrintLine(con, unit);
}

// Moves the layout into LayoutGridCopy and readies a construction: an empty
// laying order and the whole nodal diagram.
void TakeLayoutOff(const ProblemState& ps, PlantLayout& out) {
  for (int r = 1; r <= kStandardRows; ++r)
    for (int c = 1; c <= kStandardCols; ++c) {
      out.LayoutGridCopy[r][c] = out.LayoutGrid[r][c];
      out.LayoutGrid[r][c] = 0;
    }
  for (int k = 1; k <= ps.DeptCount; ++k) out.LayOrder[k] = 0;
  for (int i = 1; i <= out.NodalSize; ++i)
    for (int j = 1; j <= out.NodalSize; ++j) out.NodalDiagram[i][j] = out.NodalCopy[i][j];
  ComputeNodalSize(ps, out);
}

void PutLayoutBack(PlantLayout& out) {
  for (int r = 1; r <= out.GridRows; ++r)
    for (int c = 1; c <= out.GridCols; ++c) out.LayoutGrid[r][c] = out.LayoutGridCopy[r][c];
}

// 1 width, 2 length, 3 none.
int AskWhichDimension(Console& con) {
  PrintLine(con);
  PrintLine(con, "Which dimension do you wish to change :");
  return AskNumberedChoice(con, "1) WIDTH,   2) LENGTH,   or  3) none  ", 3);
}

// The new width or length in blocks: typed in feet when the block side is
// known, and checked against the frame the construction can use.
int16 AskNewSize(const ProblemState& ps, Console& con, bool width) {
  const bool feet = ps.BlockSide > 1;
  const int least = width ? 2 : 3;
  const int most = width ? kStandardRows : kStandardCols;
  const int other_side = width ? ps.GridCols : ps.GridRows;
  for (;;) {
    const std::string answer =
        Ask(con, width ? "What is your new WIDTH (Top to Bottom)" : "what is your new LENGTH (Left to Right)");
    if (answer.size() > (feet ? 4u : 2u)) {
      PrintLine(con, "* NOT VALID *");
      continue;
    }
    const real32 typed = static_cast<real32>(ValueOf(answer));
    const double size = RoundHalfEven(feet ? typed / ps.BlockSide : typed);
    if (size < least) {
      PrintLine(con, "too small");
    } else if (size > most) {
      PrintLine(con, width ? "exceeds allowed width" : "exceeds allowed length");
    } else if (size * other_side < ps.TotalBlocks) {
      PrintLine(con, width ? " ==>> too small, LAYOUT can not fit in! " : " ==>> too small, LAYOUT can not fit in!");
    } else {
      return static_cast<int16>(size);
    }
  }
}

// One pass through the dialogue; false when the new frame had no room.
bool AskDimensions(ProblemState& ps, Console& con) {
  SetTextWindow(con, 20, 25);
  ClearTextWindow(con);
  ps.NewFrame = true;
  ShowDimensions(ps, con);
  TakeLayoutOff(ps, ps);
  const int16 rows = ps.GridRows, cols = ps.GridCols;
  const int choice = AskWhichDimension(con);
  if (choice == 3) {
    PutLayoutBack(ps);
  } else {
    const bool width = choice == 1;
    (width ? ps.GridRows : ps.GridCols) = AskNewSize(ps, con, width);
    if (!ps.DimensionsVisited) {
      if (width) {
        ps.GridCols = kStandardCols;
      } else {
        ps.GridRows = kStandardRows;
      }
    }
    if (width) ClearTextWindow(con);
    ResetTextWindow(con);
    if (!BuildLayoutInFrame(ps, con)) {
      // The layout is not lost to a frame that could not hold it.
      ps.GridRows = rows;
      ps.GridCols = cols;
      PutLayoutBack(ps);
      return false;
    }
  }
  ps.DimensionsVisited = true;
  return true;
}

}  // namespace

void ChangeLayoutDimensions(ProblemState& ps, Console& con) {
  bool fitted = false;
  while (!fitted) fitted = AskDimensions(ps, con);
}

}  // namespace korvel
