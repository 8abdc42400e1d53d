/*
 * Scripted names and keys run the editor, and the tests check the stored attributes, the cell
 * texts, the status row and the cursor. Item s is on row s + 2 and attribute c at column 18 + 12(c
 * - 1), which gives 18, 30, 42 and 54. The names come first in a script, so the positions of later
 * keys are counted after them. Esc ends the run only when no attribute is 0, which is why the
 * two-item fixture is filled.
 */
#include "korvel/handling/item_attributes.h"

#include <gtest/gtest.h>

#include "console/testing/rig.h"

namespace korvel {
namespace {

using console::At;
using console::Cell;
using console::Rig;
using console::Text;
using console::TextScreen;

// Two items with every attribute already set, so that Esc leaves.
ProblemState TwoItems() {
  ProblemState ps;
  ps.ItemCount = 2;
  ps.ItemAttr[1] = {0, 1, 1, 1, 1};
  ps.ItemAttr[2] = {0, 2, 2, 2, 2};
  return ps;
}

// These are 11 keys, numbered 0 to 10, so the first key for the grid is number 11.
constexpr char kNames[] = "SHAFT\rGEAR\r";

// SPINDLE has seven letters and is refused; an empty name passes, as the length has only an upper
// limit.
TEST(EditItemAttributes, NamesLongerThanSixAreAskedAgain) {
  Rig rig("SPINDLE\rSHAFT\r\r{Esc}");
  ProblemState ps = TwoItems();
  ASSERT_TRUE(rig.Run([&] { EditItemAttributes(ps, rig.con); }));
  EXPECT_EQ(ps.ItemName[1], "SHAFT");
  EXPECT_EQ(ps.ItemName[2], "");
  const TextScreen& names = rig.After(2);
  EXPECT_EQ(Text(names, 1), "What is the name of item #  1");
  EXPECT_EQ(Text(names, 2), "(6 letters or less)? SPINDLE");
  EXPECT_EQ(Text(names, 3), "What is the name of item #  1");  // no message, the same item
  EXPECT_EQ(Text(names, 5), "What is the name of item #  2");
}

TEST(EditItemAttributes, TheGridAndItsStatusLine) {
  Rig rig(std::string(kNames) + "{Down}");
  ProblemState ps = TwoItems();
  EXPECT_FALSE(rig.Run([&] { EditItemAttributes(ps, rig.con); }));
  const TextScreen& grid = rig.AtKey(11);  // the Down
  EXPECT_EQ(Text(grid, 1), "Item name     LENGTH(in)  WIDTH(in)  WEIGHT(lbs)  REQ'D DAILY RATE");
  EXPECT_EQ(Text(grid, 2), std::string(66, '-'));
  EXPECT_EQ(Text(grid, 3), "SHAFT");
  EXPECT_EQ(Text(grid, 4), "GEAR");
  EXPECT_EQ(Text(grid, 23), "hit ENTER to input the value / ESC to finish / CURSOR keys to move");
  EXPECT_EQ(At(grid, 23, 1).fg, 14);
  EXPECT_EQ(At(grid, 23, 31).fg, 4);
  // Drawing the grid leaves row 24 empty; Down is what first writes the status there.
  EXPECT_EQ(Text(grid, 24), "");
  EXPECT_TRUE(grid.cursor_shown);
  EXPECT_EQ(grid.row, 3);
  EXPECT_EQ(grid.col, 18);
  const TextScreen& moved = rig.Final();
  EXPECT_EQ(Text(moved, 24), "Please type characteristics of: GEAR");
  EXPECT_EQ(At(moved, 24, 33), (Cell{'G', 2, 0, true}));
  EXPECT_EQ(moved.row, 4);  // the cursor went back to the cell
  EXPECT_EQ(moved.col, 18);
  // The name was printed in blinking green, so the pen must be put back to steady white for what
  // is printed next.
  EXPECT_EQ(moved.pen, (Cell{' ', 7, 0, false}));
}

TEST(EditItemAttributes, ValuesStoredOrRefused) {
  struct Case {
    const char* typed;
    int stored;         // attribute 1 of item 1 afterwards (it was 1)
    const char* shown;  // the cell
    bool refused;       // the out-of-range message
  };
  // A value is rounded half to even first and then checked against 1 to 9998: 12.5 gives 12 and
  // 13.5 gives 14. Text that is no number counts as 0 and is refused. A refused value is shown but
  // the stored 1 stays, so the closing Esc is still accepted.
  const Case cases[] = {
      {"24", 24, "  24", false},
      {"9998", 9998, "9998", false},
      {"9999", 1, "9999", true},
      {"0", 1, "   0", true},
      {"x", 1, "   0", true},
      {"-5", 1, "  -5", true},
      {"12.5", 12, "  12", false},
      {"13.5", 14, "  14", false},
      {"", 1, "   0", true},
      {"12345\r7", 7, "   7", false},  // too long: read again in the same cell, no message
      // Too wide for the cell: shown as typed.
      {"1e99", 1, "1e99", true},
      {"-1e9", 1, "-1e9", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Rig rig(std::string(kNames) + "\r" + c.typed + "\r{Esc}");
    ProblemState ps = TwoItems();
    ASSERT_TRUE(rig.Run([&] { EditItemAttributes(ps, rig.con); }));
    EXPECT_EQ(ps.ItemAttr[1][1], c.stored);
    const TextScreen& screen = rig.Final();
    EXPECT_EQ(Text(screen, 3, 18).substr(0, 4), c.shown);
    // 12345 reaches column 22 before it is refused; the blanks printed over it must clear that
    // column too.
    EXPECT_EQ(Text(screen, 3, 22), "");  // nothing over the next cells
    EXPECT_EQ(At(screen, 3, 21).fg, 7);
    // rfind with position 0 matches only at the start, so this asks whether the message begins at
    // column 5.
    EXPECT_EQ(Text(screen, 24, 5).rfind("** out of range/invalid **", 0) == 0, c.refused) << Text(screen, 24);
    EXPECT_EQ(screen.col, 30);  // on to the width
  }
}

TEST(EditItemAttributes, CursorKeysWrapAround) {
  struct Case {
    const char* keys;
    int row, col;
  };
  const Case cases[] = {
      {"", 3, 18},
      {"{Right}", 3, 30},
      {"{Right*3}", 3, 54},
      {"{Right*4}", 3, 18},  // from the daily rate back to the length
      {"{Left}", 3, 54},
      {"{Down}", 4, 18},
      {"{Down*2}", 3, 18},
      {"{Up}", 4, 18},
      {"{Right*3}\r5\r", 4, 18},        // a value in the daily rate goes on to the next item
      {"{Down}{Right*3}\r5\r", 3, 18},  // and from the last item to the first
      {"aZ{F2}{Bs}", 3, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(std::string(kNames) + c.keys + "{Esc}");
    ProblemState ps = TwoItems();
    ASSERT_TRUE(rig.Run([&] { EditItemAttributes(ps, rig.con); }));
    // The last key used is Esc, so this is where the cursor stood when it came.
    const TextScreen& at_esc = rig.AtKey(rig.backend.used() - 1);
    EXPECT_EQ(at_esc.row, c.row);
    EXPECT_EQ(at_esc.col, c.col);
  }
}

TEST(EditItemAttributes, UpFromTheFirstOfTwentyItems) {
  std::string names;
  for (int s = 1; s <= 20; ++s) names += "I" + std::to_string(s) + "\r";
  Rig rig(names + "{Up}");
  ProblemState ps;
  ps.ItemCount = 20;
  EXPECT_FALSE(rig.Run([&] { EditItemAttributes(ps, rig.con); }));
  // Item 20 is on row 20 + 2, the last row above the key help on row 23.
  EXPECT_EQ(rig.Final().row, 22);
  EXPECT_EQ(Text(rig.Final(), 24), "Please type characteristics of: I20");
}

TEST(EditItemAttributes, EscLeavesTheValuesAsTheyWere) {
  Rig rig(std::string(kNames) + "{Esc}");
  ProblemState ps = TwoItems();
  ASSERT_TRUE(rig.Run([&] { EditItemAttributes(ps, rig.con); }));
  EXPECT_EQ(ps.ItemAttr, TwoItems().ItemAttr);
}

TEST(EditItemAttributes, EscIsRefusedWhileAValueIsMissing) {
  Rig rig(std::string(kNames) + "{Down}{Right*2}{Esc}\r3\r{Esc}");
  ProblemState ps = TwoItems();
  // Only the weight of item 2 is missing. The refusal names the item, not the attribute, and
  // leaves the cursor where it was; the 3 typed there fills the gap, and the second Esc ends the
  // run.
  ps.ItemAttr[2][3] = 0;
  ASSERT_TRUE(rig.Run([&] { EditItemAttributes(ps, rig.con); }));
  EXPECT_EQ(ps.ItemAttr[2][3], 3);
  const TextScreen& refused = rig.AtKey(15);  // the Enter after the first Esc
  EXPECT_EQ(Text(refused, 24), "ESC refused; values missing in: GEAR");
  EXPECT_EQ(At(refused, 24, 33), (Cell{'G', 2, 0, true}));
  EXPECT_EQ(refused.row, 4);
  EXPECT_EQ(refused.col, 42);
}

}  // namespace
}  // namespace korvel
