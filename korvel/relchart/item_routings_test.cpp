/*
 * Plays typed answers into the item dialogues and checks the returned values, the tables and the
 * screen the user sees, then calls the table functions directly with small routings worked out by
 * hand. Where a script ends before the dialogue does, Run returns false and the last screen shows
 * the question still waiting. Direct calls pass the same ps as source and target, as EnterRoutings
 * does. AddRouting must come before FoldRoutes, since folding adds up only the counts made so far.
 */
#include "korvel/relchart/item_routings.h"

#include <gtest/gtest.h>

#include "console/testing/rig.h"

namespace korvel {
namespace {

using console::At;
using console::Rig;
using console::Text;
using console::TextScreen;

// The last row holding `text`, or 0.
int RowWith(const TextScreen& screen, const std::string& text) {
  // Searching upwards finds the latest showing when a question was asked more than once.
  for (int row = console::kRows; row >= 1; --row)
    if (Text(screen, row).find(text) != std::string::npos) return row;
  return 0;
}

// Whether the screen shows `text`, also where it wraps onto the next row.
bool Shows(const TextScreen& screen, const std::string& text) {
  std::string all;
  // Text drops trailing spaces, so each row is padded back to 80 columns to let a phrase that
  // wraps be found across two rows.
  for (int row = 1; row <= console::kRows; ++row) all += (Text(screen, row) + std::string(80, ' ')).substr(0, 80);
  // An empty text is found in any screen, which lets cases without a refusal pass.
  return all.find(text) != std::string::npos;
}

TEST(AskRetrieveSaved, TakesYOrNAndAsksAgainOnACleanScreen) {
  struct Case {
    const char* keys;
    bool retrieve;
  };
  const Case cases[] = {{"y\r", true}, {"Y\r", true}, {"n\r", false}, {"N\r", false}, {"yes\r\rn\r", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    // Starting from the opposite answer makes a result that was never set fail.
    bool retrieve = !c.retrieve;
    ASSERT_TRUE(rig.Run([&] { retrieve = AskRetrieveSaved(rig.con); }));
    EXPECT_EQ(retrieve, c.retrieve);
  }
  Rig rig("maybe\r");
  EXPECT_FALSE(rig.Run([&] { AskRetrieveSaved(rig.con); }));
  const TextScreen& again = rig.Final();
  EXPECT_EQ(Text(again, 8, 12), "Do you wish to retrieve Items' attributes,");
  EXPECT_EQ(Text(again, 9, 12), "REL-chart, and AREA / BLOCKS from disk");
  EXPECT_EQ(Text(again, 10, 12), "(otherwise, you will be asked for each - Y/N)?");
  EXPECT_EQ(Text(again, 11), "");  // the wrong answer was cleared away
  EXPECT_EQ(At(again, 8, 12).fg, 1);
  EXPECT_EQ(At(again, 1, 1).bg, 7);
}

TEST(AskRetrieveSaved, AYesLeavesWhiteOnBlack) {
  Rig rig("y\r");
  ASSERT_TRUE(rig.Run([&] { AskRetrieveSaved(rig.con); }));
  EXPECT_EQ(rig.Final().pen, (console::Cell{' ', 7, 0, false}));
}

TEST(AskItemCount, RefusesBadCountsAndAsksAgainInPlace) {
  struct Case {
    const char* keys;
    int count;
    int row;  // where the refusal shows after the first answer
    int col;
    const char* message;
  };
  // An answer over two characters is refused before it is read as a number, with a message on the
  // row below the question; a shorter one that is empty, no number or outside 1 to 20 gets the
  // message at row 22.
  const Case cases[] = {
      {"20\r", 20, 0, 0, ""},
      {"1\r", 1, 0, 0, ""},
      {"21\r3\r", 3, 22, 27, "<<<--- Out of range --->>>"},
      {"0\r3\r", 3, 22, 27, "<<<--- Out of range --->>>"},
      {"x\r3\r", 3, 22, 27, "<<<--- Out of range --->>>"},
      {"\r3\r", 3, 22, 27, "<<<--- Out of range --->>>"},
      {"123\r3\r", 3, 13, 1, "   ==>>> NOT VALID"},
      {"1.5\r3\r", 3, 13, 1, "   ==>>> NOT VALID"},
      {".5\r4\r", 4, 22, 27, "<<<--- Out of range --->>>"},  // rounds to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    ProblemState ps;
    ASSERT_TRUE(rig.Run([&] { AskItemCount(ps, rig.con); }));
    EXPECT_EQ(ps.ItemCount, c.count);
    if (c.row != 0) {
      const TextScreen& refused = rig.After(1);
      EXPECT_EQ(Text(refused, c.row, c.col), c.message);
      EXPECT_EQ(refused.row, 12);  // asked again at its place
      // The question has 46 characters and the prompt adds two, so from column 5 the cursor ends
      // at 53.
      EXPECT_EQ(refused.col, 5 + 48);
    }
  }
}

// A plant of five departments with one item, SHAFT, 10 a day.
ProblemState OneItem() {
  ProblemState ps;
  ps.DeptCount = 5;
  ps.ItemCount = 1;
  ps.ItemName[1] = "SHAFT";
  // Index 0 stays unused, so the 10 lands at index 4, the daily rate.
  ps.ItemAttr[1] = {0, 24, 4, 12, 10};
  return ps;
}

TEST(EnterRoutings, TypedAnswersMakeTheRouting) {
  struct Case {
    const char* keys;
    const char* shown;    // the routing as confirmed
    const char* refusal;  // a message that must have shown, or ""
  };
  // C changes what counts as the previous department: after 3, 5, c the 5 may be typed again, but
  // after 3, 5, C another 3 is refused because 3 is last again. In the scripts the e ends the
  // routing and the n confirms it.
  const Case cases[] = {
      {"3\r2\r4\re\rn\r", " 3  2  4", ""},
      {"3\r5\rc\r5\rE\rn\r", " 3  5", ""},
      {"3\r5\rC\r3\re\rn\r", " 3", "  ** Back to the same dept.? Invalid **"},
      {"c\r2\re\rn\r", " 2", ""},  // C on an empty routing takes nothing
      {"2\r2\r1\re\rn\r", " 2  1", "  ** Back to the same dept.? Invalid **"},
      {"0\r1\re\rn\r", " 1", " ** <- out of range ->"},
      {"6\r1\re\rn\r", " 1", " ** <- out of range ->"},
      {"-1\r1\re\rn\r", " 1", " ** <- out of range ->"},
      {"\r1\re\rn\r", " 1", " ** <- out of range ->"},
      {"q\r1\re\rn\r", " 1", " ** <- out of range ->"},
      {".9\r1\re\rn\r", " 1", " ** <- out of range ->"},
      {"123\r1\re\rn\r", " 1", "** NOT VALID **"},
      {"end\r1\rex\rn\r", " 1", "** NOT VALID **"},  // "ex" ends, "end" is too long
      {"1\r2\re\ry\r4\r5\re\rn\r", " 4  5", ""},     // changed: typed again from empty
      {"1\r2\re\rmaybe\rn\r", " 1  2", "type Y/N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    ProblemState ps = OneItem();
    ASSERT_TRUE(rig.Run([&] { EnterRoutings(ps, rig.con); }));
    const TextScreen& screen = rig.Final();
    const int question = RowWith(screen, "Do you wish to change the above sequence (Y/N)?");
    ASSERT_GT(question, 1);
    EXPECT_EQ(Text(screen, question - 1), c.shown);
    EXPECT_TRUE(Shows(screen, c.refusal));
  }
}

TEST(EnterRoutings, TheRoutingBuildsUpOnOneLine) {
  Rig rig("3\r2\r4\re\r");
  ProblemState ps = OneItem();
  EXPECT_FALSE(rig.Run([&] { EnterRoutings(ps, rig.con); }));
  const TextScreen& screen = rig.Final();
  EXPECT_EQ(Text(screen, 2), "Please give the sequence of operations (i.e. depts.) for each item");
  EXPECT_EQ(Text(screen, 5), "[Assign negative rate to the dept's that should not be adjacent to each other ]");
  EXPECT_EQ(Text(screen, 7), "Sequence ( terminate by pressing E / e , change by C / c) for item: SHAFT");
  EXPECT_EQ(At(screen, 7, 1).fg, 10);
  // The prompt fills 68 columns, so the name begins at 69, in blinking yellow.
  EXPECT_EQ(At(screen, 7, 69), (console::Cell{'S', 14, 0, true}));
  EXPECT_EQ(Text(screen, 8), " -> 3 -> 2 -> 4 -> e");
  EXPECT_EQ(Text(screen, 9), " 3  2  4");
  EXPECT_EQ(At(screen, 9, 2), (console::Cell{'3', 14, 4, false}));
  EXPECT_EQ(Text(screen, 10), "Do you wish to change the above sequence (Y/N)?");
}

TEST(EnterRoutings, TheTwoItemExampleBeforeAndAfterFolding) {
  ProblemState ps;
  ps.DeptCount = 3;
  ps.ItemCount = 2;
  ps.ItemAttr[1][4] = 100;
  ps.ItemAttr[2][4] = 40;
  AddRouting(ps, ps, 1, {1, 2, 3});
  AddRouting(ps, ps, 2, {3, 2});
  EXPECT_EQ(ps.ItemRate[1], 100);
  EXPECT_EQ(ps.ItemRate[2], 40);
  EXPECT_EQ(ps.RouteCount[2][3], 1);
  EXPECT_EQ(ps.RouteCount[3][2], 1);
  // Item 1 moves 1-2 and 2-3, item 2 moves 3-2; folding gives pair 2-3 the count 1 + 1 = 2 but
  // leaves both flows where they are.
  FoldRoutes(ps, ps);
  EXPECT_EQ(ps.RouteCount[1][2], 1);
  EXPECT_EQ(ps.RouteCount[2][3], 2);
  EXPECT_EQ(ps.RouteCount[3][2], 1);  // the lower half keeps its count
  EXPECT_EQ(ps.RouteItems[1][2], (std::vector<int16>{1}));
  EXPECT_EQ(ps.RouteItems[2][3], (std::vector<int16>{1, 2}));
  EXPECT_EQ(ps.RouteItems[3][2], (std::vector<int16>{2}));
  EXPECT_EQ(ps.FlowMatrix[2][3], 100);  // flows are folded with the codes
  EXPECT_EQ(ps.FlowMatrix[3][2], 40);
  EXPECT_EQ(ps.RouteCount[1][3], 0);
}

TEST(EnterRoutings, TheTwoItemExampleTypedIn) {
  Rig rig("1\r2\r3\re\rn\r3\r2\re\rn\r");
  ProblemState ps;
  ps.DeptCount = 3;
  ps.ItemCount = 2;
  ps.ItemAttr[1][4] = 100;
  ps.ItemAttr[2][4] = 40;
  ASSERT_TRUE(rig.Run([&] { EnterRoutings(ps, rig.con); }));
  EXPECT_EQ(ps.RouteCount[2][3], 2);
  EXPECT_EQ(ps.RouteItems[2][3], (std::vector<int16>{1, 2}));
  EXPECT_EQ(ps.FlowMatrix[2][3], 100);
  EXPECT_EQ(ps.FlowMatrix[3][2], 40);
  // The folding ends with one empty line per department but the last.
  EXPECT_EQ(rig.Final().row, RowWith(rig.Final(), "Do you wish to change") + 1 + 2);
}

TEST(EnterRoutings, APairPassedTwiceCountsTwice) {
  ProblemState ps;
  ps.DeptCount = 2;
  ps.ItemAttr[1][4] = 7;
  // The moves are 1-2, 2-1, 1-2: the upper pair gets 2 moves and a flow of 7 + 7 = 14, and folding
  // adds the move back to make 3.
  AddRouting(ps, ps, 1, {1, 2, 1, 2});
  EXPECT_EQ(ps.RouteCount[1][2], 2);
  EXPECT_EQ(ps.RouteItems[1][2], (std::vector<int16>{1, 1}));
  EXPECT_EQ(ps.FlowMatrix[1][2], 14);
  EXPECT_EQ(ps.RouteCount[2][1], 1);
  FoldRoutes(ps, ps);
  EXPECT_EQ(ps.RouteCount[1][2], 3);
  EXPECT_EQ(ps.RouteItems[1][2], (std::vector<int16>{1, 1, 1}));
}

TEST(EnterRoutings, ShortRoutingsAddNoMoves) {
  for (const std::vector<int16>& routing : {std::vector<int16>{}, std::vector<int16>{4}}) {
    ProblemState ps;
    ps.DeptCount = 4;
    ps.ItemAttr[1][4] = 9;
    // No step is taken, so only the rate is written and the tables equal those of a new state.
    AddRouting(ps, ps, 1, routing);
    EXPECT_EQ(ps.ItemRate[1], 9);
    EXPECT_EQ(ps.RouteCount, ProblemState{}.RouteCount);
    EXPECT_EQ(ps.FlowMatrix, ProblemState{}.FlowMatrix);
  }
}

TEST(EnterRoutings, AFirstMoveReplacesAStaleItemList) {
  ProblemState ps;
  ps.DeptCount = 2;
  ps.RouteItems[1][2] = {7, 7};  // left without a count
  ps.RouteCount[2][1] = 2;       // taken up from disk with its list
  ps.RouteItems[2][1] = {5, 6};
  // The 1-2 count goes from 0 to 1, so the old list is dropped; the 2-1 count goes from 2 to 3, so
  // item 3 is appended.
  AddRouting(ps, ps, 3, {1, 2, 1});
  EXPECT_EQ(ps.RouteItems[1][2], (std::vector<int16>{3}));
  EXPECT_EQ(ps.RouteItems[2][1], (std::vector<int16>{5, 6, 3}));
}

TEST(EnterRoutings, ATwentyFifthDepartmentIsRefused) {
  std::string keys;
  // Twelve rounds of 1, 2 fill the 24 places; the next 1 is in range and differs from the last 2,
  // so only the limit can refuse it.
  for (int k = 0; k < 12; ++k) keys += "1\r2\r";
  keys += "1\re\rn\r";
  Rig rig(keys);
  ProblemState ps;
  ps.DeptCount = 2;
  ps.ItemCount = 1;
  ps.ItemAttr[1][4] = 1;
  ASSERT_TRUE(rig.Run([&] { EnterRoutings(ps, rig.con); }));
  EXPECT_TRUE(Shows(rig.After(25), " -> 1  ** A routing holds at most 24 depts. **"));
  // The refused 1 adds no move: 24 departments make 23.
  EXPECT_EQ(ps.RouteCount[1][2], 12 + 11);  // folded: 12 moves up, 11 back
  EXPECT_EQ(ps.RouteCount[2][1], 11);
}

}  // namespace
}  // namespace korvel
