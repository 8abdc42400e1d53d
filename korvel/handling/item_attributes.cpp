#include "korvel/handling/item_attributes.h"

#include <string>

#include "console/colours.h"
#include "host/numbers.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

// The grid cell of item `s`, attribute `c` (1..4).
void PlaceCursor(Console& con, int s, int c) { MoveCursor(con, s + 2, 18 + 12 * (c - 1)); }

// Row 24: `text` and the item's name blinking, the cursor left where it was.
void ShowStatus(Console& con, const char* text, const std::string& name) {
  const int row = CursorRow(con), col = CursorCol(con);
  MoveCursor(con, 24, 1);
  Print(con, text);
  SetColour(con, Blinking(Green), Black);
  Print(con, name + "     ");
  MoveCursor(con, row, col);
  SetColour(con, White, Black);
}

void ShowItemStatus(const ProblemState& ps, Console& con, int s) {
  ShowStatus(con, "Please type characteristics of: ", ps.ItemName[s]);
}

// The first item with an attribute still 0, or 0 when every one is set.
int ItemMissingValues(const ProblemState& ps) {
  for (int s = 1; s <= ps.ItemCount; ++s)
    for (int c = 1; c <= 4; ++c)
      if (ps.ItemAttr[s][c] == 0) return s;
  return 0;
}

void AskItemNames(ProblemState& ps, Console& con) {
  ClearScreen(con);
  for (int s = 1; s <= ps.ItemCount; ++s) {
    for (;;) {
      PrintLine(con, "What is the name of item # " + FreeFormat(static_cast<float>(s)));
      const std::string name = Ask(con, "(6 letters or less)");
      if (name.size() <= 6) {
        ps.ItemName[s] = name;
        break;
      }
    }
  }
}

constexpr char kCellField[] = "####";
constexpr std::size_t kCellWidth = sizeof kCellField - 1;

// A value as its cell shows it, in the cell's four places: a number too
// wide for them ("1e99") as it was typed.
std::string CellText(double value, const std::string& typed) {
  const std::string number = FieldFormat(value, kCellField);
  return number.size() <= kCellWidth ? number : std::string(kCellWidth - typed.size(), ' ') + typed;
}

// Reads a value into the cell and shows it there; a value outside
// 1..kMaxAttribute is shown but not stored. Nothing typed stays beyond the
// cell, over its neighbours.
void EnterValue(ProblemState& ps, Console& con, int s, int c) {
  std::string text;
  for (;;) {
    ShowItemStatus(ps, con, s);
    SetColour(con, Yellow, Black);
    PlaceCursor(con, s, c);
    text = Ask(con, "", {false, true});
    if (text.size() <= kCellWidth) break;
    PlaceCursor(con, s, c);
    Print(con, std::string(text.size(), ' '));
  }
  const double value = RoundHalfEven(ValueOf(text));
  if (value >= 1 && value <= kMaxAttribute) {
    ps.ItemAttr[s][c] = static_cast<int16>(value);
  } else {
    MoveCursor(con, 24, 5);
    Print(con, "** out of range/invalid **");
  }
  SetColour(con, White, Black);
  PlaceCursor(con, s, c);
  Print(con, CellText(value, text));
}

void DrawGrid(const ProblemState& ps, Console& con) {
  ClearScreen(con);
  MoveCursor(con, 1, 1);
  Print(con, "Item name     LENGTH(in)  WIDTH(in)  WEIGHT(lbs)  REQ'D DAILY RATE");
  MoveCursor(con, 2, 1);
  Print(con, "------------------------------------------------------------------");
  for (int s = 1; s <= ps.ItemCount; ++s) {
    MoveCursor(con, s + 2, 1);
    Print(con, ps.ItemName[s]);
  }
  MoveCursor(con, 23, 1);
  SetColour(con, Yellow, Black);
  Print(con, "hit ENTER to input the value /");
  SetColour(con, Red, Black);
  Print(con, " ESC to finish / CURSOR keys to move");
  SetColour(con, White, Black);
}

}  // namespace

void EditItemAttributes(ProblemState& ps, Console& con) {
  SetColour(con, White, Black);
  AskItemNames(ps, con);
  DrawGrid(ps, con);
  const int items = ps.ItemCount;
  int s = 1, c = 1;
  const bool was_shown = con.display.text.cursor_shown;
  ShowCursor(con, true);
  PlaceCursor(con, s, c);
  for (;;) {
    const Key key = WaitKey(con);
    if (key.code == KeyCode::Esc) {
      const int missing = ItemMissingValues(ps);
      if (missing == 0) break;
      ShowStatus(con, "ESC refused; values missing in: ", ps.ItemName[missing]);
    } else if (key.code == KeyCode::Left) {
      c = c == 1 ? 4 : c - 1;
    } else if (key.code == KeyCode::Right) {
      c = c == 4 ? 1 : c + 1;
    } else if (key.code == KeyCode::Up || key.code == KeyCode::Down) {
      s = key.code == KeyCode::Up ? (s == 1 ? items : s - 1) : (s == items ? 1 : s + 1);
      PlaceCursor(con, s, c);
      ShowItemStatus(ps, con, s);
    } else if (key.code == KeyCode::Enter) {
      ShowItemStatus(ps, con, s);
      EnterValue(ps, con, s, c);
      if (++c > 4) {
        c = 1;
        s = s == items ? 1 : s + 1;
      }
    }
    PlaceCursor(con, s, c);
  }
  ShowCursor(con, was_shown);
}

}  // namespace korvel
