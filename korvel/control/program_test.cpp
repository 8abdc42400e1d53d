/*
 * Checks the start of the program and its main menu through scripted keys, with RunProgram where
 * the title matters and MainMenu directly where it does not. Scripts for RunProgram spend their
 * first key on the title, while those for MainMenu begin with the menu choice. As long as the code
 * still waits for a key when the script ends, Run is false and the final screen is the one it
 * waits on.
 */
#include "korvel/control/program.h"

#include <gtest/gtest.h>

#include "console/testing/rig.h"
#include "korvel/control/main_menu.h"
#include "korvel/control/title.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

using console::At;
using console::Cell;
using console::Rig;
using console::Text;

TEST(RunProgram, SoundsTheToneThenShowsTheTitleInFortyColumns) {
  // With no keys at all the program stops at the title's wait, so the title is the first and only
  // screen waited on.
  Rig rig("");
  EXPECT_FALSE(rig.Run([&] { RunProgram(rig.con); }));
  EXPECT_EQ(rig.sounds(), (std::vector<console::SoundEvent>{{2000, 1, false}}));
  const console::TextScreen& title = rig.AtKey(0);
  EXPECT_EQ(title.cols, 40);
  EXPECT_EQ(Text(title, 25, 10), "hit any key to continue");
  EXPECT_EQ(At(title, 25, 10).fg, 6);
  EXPECT_EQ(At(title, 16, 8).fg, 14);
  EXPECT_NE(At(title, 16, 8).ch, ' ');
  for (int row : {5, 8, 10, 12, 19, 21}) {
    EXPECT_NE(Text(title, row), "") << row;
    const std::string line = Text(title, row);
    // The search counts from 0 and screen columns from 1. Row 5 has 20 characters centred in 40
    // columns, so its first letter is found at index 10 and looked up in column 11.
    const int first = static_cast<int>(line.find_first_not_of(' ')) + 1;
    EXPECT_EQ(At(title, row, first).fg, 11) << row;
  }
  EXPECT_FALSE(title.cursor_shown);
}

TEST(MainMenu, DrawsItsTextsInTheirColours) {
  // Any key leaves the title, so x is spent there and never reaches the menu.
  Rig rig("x");
  EXPECT_FALSE(rig.Run([&] { RunProgram(rig.con); }));
  const console::TextScreen& menu = rig.Final();
  EXPECT_EQ(menu.cols, 80);
  EXPECT_EQ(Text(menu, 7, 9), "WHAT WOULD YOU LIKE TO DO?");
  EXPECT_EQ(Text(menu, 8, 9), "--------------------------");
  EXPECT_EQ(Text(menu, 10, 9), "1. Start a new program and/or use partial input");
  EXPECT_EQ(Text(menu, 11, 12), "from a previous problem with the same # of depts.");
  EXPECT_EQ(Text(menu, 13, 9), "2. Recall a saved layout and continue analysis");
  EXPECT_EQ(Text(menu, 15, 9), "3. EXIT");
  EXPECT_EQ(At(menu, 10, 9), (Cell{'1', 10, 1, true}));
  EXPECT_EQ(At(menu, 10, 10), (Cell{'.', 15, 1, false}));
  EXPECT_EQ(At(menu, 13, 9), (Cell{'2', 10, 1, true}));
  EXPECT_EQ(At(menu, 15, 9), (Cell{'3', 12, 1, true}));
  EXPECT_EQ(At(menu, 15, 12), (Cell{'E', 12, 1, false}));
  // Opposite corners carry the menu's background, which shows that it fills the whole screen and
  // not just the text.
  EXPECT_EQ(At(menu, 1, 1).bg, 1);
  EXPECT_EQ(At(menu, 25, 80).bg, 1);
  // The pen is back to plain white on black, so later output does not take on the menu's colours.
  EXPECT_EQ(menu.pen, (Cell{' ', 7, 0, false}));
}

TEST(MainMenu, TakesOnlyItsThreeKeys) {
  struct Case {
    const char* keys;
    bool returned;     // the program ended
    const char* row1;  // first row of the screen after the keys
  };
  // The leading space leaves the title. Keys other than 1, 2 and 3 are passed over, whether
  // letters, Enter or an arrow, and the next valid one still counts.
  const Case cases[] = {
      {" 3", true, ""},
      {" 4a\r{Up}3", true, ""},
      {" 1", false, "Will you need any of the data from the previous problem (i.e. if you had"},
      {" x1", false, "Will you need any of the data from the previous problem (i.e. if you had"},
      {" 2", false, "FILE ERROR: A:\\DATA\\KRV_ND.DAT: cannot open: No such file or directory"},  // nothing saved
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    EXPECT_EQ(rig.Run([&] { RunProgram(rig.con); }), c.returned);
    if (!c.returned) {
      EXPECT_EQ(Text(rig.Final(), 1), c.row1);
    }
  }
}

TEST(MainMenu, IgnoredKeysPutTheCursorOnTheFirstChoice) {
  Rig rig(" 4");
  EXPECT_FALSE(rig.Run([&] { RunProgram(rig.con); }));
  // Key 1 is the 4, so this is the cursor's place before any key was ignored; without this check
  // the row 10 below could have been its place all along.
  EXPECT_NE(rig.AtKey(1).row, 10);
  EXPECT_EQ(rig.Final().row, 10);
  EXPECT_EQ(rig.Final().col, 9);
  EXPECT_EQ(Text(rig.Final(), 7, 9), "WHAT WOULD YOU LIKE TO DO?");  // nothing else changed
}

TEST(MainMenu, ARecallWithNothingToGoOnFromShowsTheMenuAgain) {
  // The 2 fails on the missing count file, Enter dismisses the report, and the 3 leaves the menu
  // that is shown again.
  Rig rig("2\r3");
  ProblemState ps;
  ASSERT_TRUE(rig.Run([&] { MainMenu(ps, rig.con); }));
  EXPECT_EQ(Text(rig.AtKey(1), 1).rfind("FILE ERROR: A:\\DATA\\KRV_ND.DAT: ", 0), 0u);
  EXPECT_EQ(Text(rig.AtKey(2), 7, 9), "WHAT WOULD YOU LIKE TO DO?");
  EXPECT_FALSE(ps.RecallPending);
}

TEST(MainMenu, RecallClearsTheWorkspaceAndMarksTheRecall) {
  // The script ends while the file error waits for Enter, so the state is seen in mid-recall: the
  // mark is set and the old values are gone. Once the report is dismissed the mark is dropped
  // again, as the test above shows.
  Rig rig("2");
  ProblemState ps;
  ps.DeptCount = 7;
  ps.LayoutGrid[1][1] = 3;
  EXPECT_FALSE(rig.Run([&] { MainMenu(ps, rig.con); }));
  EXPECT_TRUE(ps.RecallPending);
  EXPECT_EQ(ps.DeptCount, 0);
  EXPECT_EQ(ps.LayoutGrid[1][1], 0);
}

// A four-department plant typed from the reuse question to its score and
// its computed distances, nothing saved.
const std::string kPlant =
    "n\r4\rn\r"                                           // no reuse, 4 depts, no save
    "2\rSHAFT\rGEAR\r"                                    // items
    "\r24\r\r4\r\r12\r\r100\r\r8\r\r8\r\r5\r\r40\r{Esc}"  // attribute grid
    "1\r2\r3\r4\re\rn\r1\r2\r4\r3\re\rn\r"                // routings
    "n\rnn\r"                                             // shares, chart, values
    "\r\r"                                                // totals
    "\ry\r\r\r"                                           // nodal diagram
    "n\ry\r10\r12\r8\r6\rn\r\r"                           // blocks
    "\r"                                                  // the score
    "n\r5\ry\r10\r" +                                     // no more modifications, distances
    kPlantHandling;

TEST(MainMenu, ASecondProblemStartsFromAnEmptyWorkspace) {
  Rig once("1" + kPlant + "n\r");
  ProblemState first;
  ASSERT_TRUE(once.Run([&] { MainMenu(first, once.con); }));
  // The 1 is typed only once, because a yes to another problem leads straight to the reuse
  // question with which kPlant begins.
  Rig twice("1" + kPlant + "y\r" + kPlant + "n\r");
  ProblemState second;
  ASSERT_TRUE(twice.Run([&] { MainMenu(second, twice.con); }));
  // This holds only if a plant makes no sound of its own: with k tones each, two plants and the
  // yes would give 2k + 1, not k + 1.
  EXPECT_EQ(twice.sounds().size(), once.sounds().size() + 1);  // the tone of the yes
  EXPECT_EQ(second.NodalCopy, first.NodalCopy);
  EXPECT_EQ(second.PlacementOrder, first.PlacementOrder);
  EXPECT_EQ(second.LayOrder, first.LayOrder);
  EXPECT_EQ(second.GridRows, first.GridRows);
  EXPECT_EQ(second.GridCols, first.GridCols);
  EXPECT_EQ(second.LayoutGrid, first.LayoutGrid);
  EXPECT_EQ(second.LastScore, first.LastScore);
  // Keeps the comparison of scores from passing on two values that were never set.
  EXPECT_NE(first.LastScore, 0);
}

}  // namespace
}  // namespace korvel
