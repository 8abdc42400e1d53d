/*
 * Plays typed keys into FixDepartments through a Rig and checks the nodal diagram, the placement
 * lists, the flags and the screen it leaves. Problem fills a ProblemState, Rig::Run drives the
 * dialogue, and DiagramOf brings the result into a form that compares with a literal. Run is
 * expected true when the keys carry the dialogue to its end, and false when they stop while it
 * still waits for an answer. Diagram tables in the state count from 1, those in the tests from 0.
 */
#include "korvel/modify/fix_departments.h"

#include <gtest/gtest.h>

#include <string>

#include "console/testing/rig.h"

namespace korvel {
namespace {

using console::Rig;
using console::Text;
using Diagram = std::vector<std::vector<int>>;

// Starts with a number from 1 to depts in every node and PlacedCount at depts, so a test that
// finds zeros knows the dialogue cleared them. For 7 departments node (2, 3) holds 6 % 7 + 1 = 7.
ProblemState Problem(int depts, int size) {
  ProblemState ps;
  ps.DeptCount = static_cast<int16>(depts);
  ps.NodalSize = static_cast<int16>(size);
  for (int i = 1; i <= size; ++i)
    for (int j = 1; j <= size; ++j) ps.NodalDiagram[i][j] = static_cast<int16>((i * j) % depts + 1);
  ps.PlacedCount = static_cast<int16>(depts);
  return ps;
}

Diagram DiagramOf(const ProblemState& ps) {
  Diagram nodes(ps.NodalSize, std::vector<int>(ps.NodalSize));
  for (int i = 1; i <= ps.NodalSize; ++i)
    for (int j = 1; j <= ps.NodalSize; ++j) nodes[i - 1][j - 1] = ps.NodalDiagram[i][j];
  return nodes;
}

// One Enter leaves one node empty, so Enters(9) passes over a whole 3 × 3 pattern.
std::string Enters(int n) { return std::string(n, '\r'); }

TEST(FixDepartments, TakesADepartmentOrNoneForEveryNode) {
  struct Case {
    const char* what;
    std::string keys;
    Diagram diagram;
    std::vector<int> order;
  };
  // With N = 7 and S = 3 a pass takes nine answers. A refused number discards the pass and nine
  // fresh answers must follow: after "4" and "123" come eight Enters and a 5, which therefore
  // lands at (3, 3). A half rounds to even, so .5 gives 0 and leaves its node empty without a
  // restart.
  const Case cases[] = {
      {"Enter everywhere leaves the diagram empty", Enters(9), {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {}},
      {"entries in reading order", "4\r\r\r\r7\r\r1\r\r2\r", {{4, 0, 0}, {0, 7, 0}, {1, 0, 2}}, {4, 7, 1, 2}},
      {"a word or a half counts as none", "x\r.5\r" + Enters(6) + "3\r", {{0, 0, 0}, {0, 0, 0}, {0, 0, 3}}, {3}},
      {"too long restarts the pattern", "4\r123\r" + Enters(8) + "5\r", {{0, 0, 0}, {0, 0, 0}, {0, 0, 5}}, {5}},
      {"above N restarts", "4\r\r8\r1\r" + Enters(8), {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {1}},
      {"below 0 restarts", "-1\r" + Enters(8) + "6\r", {{0, 0, 0}, {0, 0, 0}, {0, 0, 6}}, {6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig(c.keys);
    ProblemState ps = Problem(7, 3);
    ASSERT_TRUE(rig.Run([&] { FixDepartments(ps, rig.con, FixedFrom::NodalDiagram); }));
    EXPECT_EQ(DiagramOf(ps), c.diagram);
    // Asserted before the loop, since the order is compared only as far as the expected list goes.
    ASSERT_EQ(ps.PlacedCount, static_cast<int>(c.order.size()));
    for (std::size_t k = 0; k < c.order.size(); ++k) {
      EXPECT_EQ(ps.PlacementOrder[k + 1], c.order[k]);
      EXPECT_EQ(ps.Candidates[k + 1], c.order[k]);
    }
    EXPECT_TRUE(ps.FixPending);
    EXPECT_TRUE(ps.FixedStart);
    // Entry from NodalDiagram leaves this flag unset; entry from the menu sets it, as the next
    // test checks.
    EXPECT_FALSE(ps.FixedDepts);
  }
}

TEST(FixDepartments, EntryPositionsOnTheGraphicsPage) {
  // N = 20 on a 5 × 5 pattern: each node is typed where it is read.
  std::string keys;
  for (int d = 1; d <= 20; ++d) keys += std::to_string(d) + "\r";
  keys += Enters(5);
  Rig rig(keys);
  ProblemState ps = Problem(20, 5);
  ASSERT_TRUE(rig.Run([&] { FixDepartments(ps, rig.con, FixedFrom::Menu); }));
  EXPECT_TRUE(rig.con.display.graphics);
  const console::TextScreen& s = rig.Final();
  EXPECT_EQ(Text(s, 1), "Please enter the department number to be fixed at the desired cell");
  EXPECT_EQ(Text(s, 2), "You may skip to the next cell by hitting ENTER");
  // The columns are 17, 24, 32, 41 and 51, so the gaps widen to the right; the 6 below starts at
  // 18.
  EXPECT_EQ(Text(s, 8), std::string(16, ' ') + "1      2       3        4         5");
  EXPECT_EQ(Text(s, 11), std::string(17, ' ') + "6     7       8        9         10");
  // Rows of nodes lie three text rows apart from row 8, so the fifth is at 8 + 4 × 3 = 20. It got
  // nothing but Enters.
  EXPECT_EQ(Text(s, 20), "");
  EXPECT_TRUE(ps.FixedDepts);
  EXPECT_EQ(ps.PlacedCount, 20);
}

TEST(FixDepartments, DrawsARectanglePerNodeAndAtLeastTwoByTwo) {
  struct Case {
    int size;
    bool node22, node33, node55;  // a corner of each is drawn
  };
  const Case cases[] = {
      {1, true, false, false}, {2, true, false, false}, {4, true, true, false}, {5, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // The answers follow the real size, not the drawing: size 1 shows two by two rectangles yet
    // reads a single node.
    Rig rig(Enters(c.size * c.size));
    ProblemState ps = Problem(c.size * c.size, c.size);
    ASSERT_TRUE(rig.Run([&] { FixDepartments(ps, rig.con, FixedFrom::NodalDiagram); }));
    const console::GraphicsPage& page = rig.con.display.page;
    EXPECT_TRUE(console::Pixel(page, 120, 50));
    EXPECT_TRUE(console::Pixel(page, 170, 70));
    EXPECT_FALSE(console::Pixel(page, 145, 60));  // outlines only
    EXPECT_EQ(console::Pixel(page, 225, 92), c.node22);
    EXPECT_EQ(console::Pixel(page, 230, 94), c.node33);
    EXPECT_EQ(console::Pixel(page, 420, 175), c.node55);
  }
}

TEST(FixDepartments, ADuplicateIsRefusedAndTheNodeReadAgain) {
  // S = 4: 5 at (1, 1), then 5 again at (2, 3) (row 11, column 32).
  Rig rig("5\r" + Enters(5) + "5\r\r7\r" + Enters(10));
  ProblemState ps = Problem(16, 4);
  ASSERT_TRUE(rig.Run([&] { FixDepartments(ps, rig.con, FixedFrom::NodalDiagram); }));
  const console::TextScreen& refused = rig.After(7);
  EXPECT_EQ(Text(refused, 23), "**** DUPLICATION NOT ACCEPTABLE; hit RETURN to continue ****");
  const console::TextScreen& again = rig.After(8);
  EXPECT_EQ(Text(again, 23), "");
  EXPECT_EQ(again.row, 11);
  EXPECT_EQ(again.col, 32);  // one column left of the cursor after the typed 5
  EXPECT_EQ(again.window_top, 1);
  EXPECT_EQ(DiagramOf(ps), (Diagram{{5, 0, 0, 0}, {0, 0, 7, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
  EXPECT_EQ(ps.PlacedCount, 2);
  // The new entry overwrites the refused 5 at the same place.
  EXPECT_EQ(Text(rig.Final(), 11, 32), "7");
}

TEST(FixDepartments, AnOutOfRangeEntryStartsAgainWithAnEmptyPattern) {
  // N = 20, S = 5: 25 at the second node clears the first one's 9 as well.
  Rig rig("9\r25\r");
  ProblemState ps = Problem(20, 5);
  // The keys end after the restart, so the state seen is that of a dialogue waiting at the first
  // node, row 8, column 17.
  EXPECT_FALSE(rig.Run([&] { FixDepartments(ps, rig.con, FixedFrom::NodalDiagram); }));
  EXPECT_EQ(Text(rig.Final(), 8), "");
  EXPECT_EQ(ps.NodalDiagram[1][1], 0);
  EXPECT_EQ(ps.PlacedCount, 0);
  EXPECT_EQ(rig.Final().row, 8);
  EXPECT_EQ(rig.Final().col, 17);
}

}  // namespace
}  // namespace korvel
