/*
 * Scripted keystrokes drive the yes/no question and the chart editor, and the tests compare the
 * screen, the marks in MhAssignment and the route requests drawn from them. Chart cell (i, j) lies
 * at row i + 2, column 3 + 3j, so (2, 3) is at row 4, column 12. A T becomes request 4, a C
 * request 8 and an unmarked pair 0. A script that stops before q leaves the editor waiting, and
 * Run then returns false with the chart still shown.
 */
#include "korvel/handling/handling_requests.h"

#include <gtest/gtest.h>

#include <array>

#include "console/testing/rig.h"
#include "console/testing/screen_rows.h"

namespace korvel {
namespace {

using console::At;
using console::Cell;
using console::Rig;
using console::Text;
using console::TextScreen;

// The text has 71 characters: printed from column 8 it ends at column 78, so an answer starts at
// 79 and soon runs over to the next row.
constexpr char kQuestion[] = "))> DO YOU WISH TO ASSIGN A MH SYSTEM TO THE PRESENT LAYOUT - Y/N <((? ";

ProblemState Departments(int n) {
  ProblemState ps;
  ps.DeptCount = static_cast<int16>(n);
  return ps;
}

TEST(AssignHandlingByCursor, NoKeepsTheEarlierRequests) {
  Rig rig("maybe\rn\r");
  ProblemState ps = Departments(3);
  ps.MhAssignment[1][2] = ps.MhAssignment[2][1] = "C";
  // Route 2 asks for a truck although the test marks only pair (1, 2), so requests worked out
  // afresh from the marks would fail the comparison.
  ps.RequestedHandling = {0, 8, 4, 0};
  const ProblemState before = ps;
  ASSERT_TRUE(rig.Run([&] { AssignHandlingByCursor(ps, rig.con); }));
  EXPECT_EQ(ps.MhAssignment, before.MhAssignment);
  EXPECT_EQ(ps.RequestedHandling, before.RequestedHandling);
  const TextScreen& refused = rig.After(1);
  EXPECT_EQ(Text(refused, 12, 8) + Text(refused, 13), std::string(kQuestion) + "maybe");  // wrapped
  EXPECT_EQ(At(refused, 12, 8), (Cell{')', 15, 0, false}));
  EXPECT_EQ(Text(refused, 14, 12), "Type Y or N");
  EXPECT_EQ(At(refused, 14, 12).fg, 7);
  EXPECT_EQ(refused.row, 12);  // asked again in its place, the screen as it was
  EXPECT_EQ(refused.col, 8 + static_cast<int>(sizeof kQuestion) - 1);
}

TEST(AssignHandlingByCursor, TheChartAndItsHelp) {
  Rig rig("y\r");
  ProblemState ps = Departments(3);
  ps.MhAssignment[2][3] = ps.MhAssignment[3][2] = "T";
  EXPECT_FALSE(rig.Run([&] { AssignHandlingByCursor(ps, rig.con); }));
  const TextScreen& chart = rig.Final();
  EXPECT_EQ(Text(chart, 1), "     1  2  3");
  EXPECT_EQ(Text(chart, 2), "");
  EXPECT_EQ(Text(chart, 3), " 1   S  _  _");
  EXPECT_EQ(Text(chart, 4), " 2   _  S  _");  // every earlier mark erased
  EXPECT_EQ(Text(chart, 5), " 3   _  _  S");
  EXPECT_EQ(At(chart, 4, 9), (Cell{'S', 14, 0, false}));
  EXPECT_EQ(At(chart, 4, 6), (Cell{'_', 7, 0, false}));
  EXPECT_EQ(Text(chart, 22, 25), "Move around using the cursor keys");
  EXPECT_EQ(Text(chart, 23, 24), "type T for truck and C for conveyor");
  EXPECT_EQ(Text(chart, 24), "  NOTE: turn the Caps Lock and Num Lock keys off -  Press -> q/Q <- to end");
  EXPECT_EQ(At(chart, 24, 3), (Cell{'N', 4, 0, false}));
  EXPECT_EQ(chart.window_top, 1);
  EXPECT_EQ(chart.window_bottom, 25);
  EXPECT_TRUE(chart.cursor_shown);
  EXPECT_EQ(chart.row, 3);
  EXPECT_EQ(chart.col, 6);
  EXPECT_EQ(chart.pen, (Cell{' ', 11, 0, false}));
  // Drawing the chart resets the stored marks as well, before an editing key is pressed.
  EXPECT_EQ(ps.MhAssignment[2][3], "_");
  EXPECT_EQ(ps.MhAssignment[3][3], "S");
}

TEST(AssignHandlingByCursor, MarksBecomeRequests) {
  struct Case {
    const char* keys;
    std::array<int16, 3> requests;  // routes (1, 2), (1, 3), (2, 3)
    int row, col;                   // the cursor when q came
  };
  // The cursor starts on (1, 1), on the diagonal. A step that meets the diagonal passes over it,
  // but one that wraps round the edge stops there: three Rights go to columns 9, 12 and back to 6,
  // while Right then Left skips (1, 1) and wraps to column 12.
  const Case cases[] = {
      {"", {0, 0, 0}, 3, 6},
      {"{Right}t", {4, 0, 0}, 3, 10},  // the cursor stands past the letter
      {"{Right}{Right}c{Down}t", {0, 8, 4}, 4, 13},
      {"{Down}c", {8, 0, 0}, 4, 7},                // the lower half sets the pair as well
      {"{Right}t{Down}{Up}c", {8, 0, 0}, 3, 10},   // down over (2, 2) to (3, 2), up over it again
      {"{Right}{Left}", {0, 0, 0}, 3, 12},         // left onto (1, 1) goes on to (1, 3)
      {"{Left}t", {0, 4, 0}, 3, 13},               // the wrap goes to (1, 3)
      {"{Right}{Right}{Right}", {0, 0, 0}, 3, 6},  // a wrap lands on the diagonal
      {"{Right}TC{Esc}{F2}x\r", {0, 0, 0}, 3, 9},  // capitals and other keys do nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(std::string("Y\r") + c.keys + "q");
    ProblemState ps = Departments(3);
    // Routes 1 to 3 start as trucks, so a pair left unmarked must be written back to 0. Three
    // departments make 3 routes, and entry 4 must survive.
    ps.RequestedHandling = {0, 4, 4, 4, 4};  // route 4 lies beyond the problem
    ASSERT_TRUE(rig.Run([&] { AssignHandlingByCursor(ps, rig.con); }));
    EXPECT_EQ(ps.RequestedHandling[1], c.requests[0]);
    EXPECT_EQ(ps.RequestedHandling[2], c.requests[1]);
    EXPECT_EQ(ps.RequestedHandling[3], c.requests[2]);
    EXPECT_EQ(ps.RequestedHandling[4], 4);
    // Keys count from 0, so used() - 1 is the final q, and this is the screen just before the
    // editor acts on it.
    const TextScreen& at_q = rig.AtKey(rig.backend.used() - 1);
    EXPECT_EQ(at_q.row, c.row);
    EXPECT_EQ(at_q.col, c.col);
    for (int i = 1; i <= 3; ++i) {
      for (int j = i + 1; j <= 3; ++j) EXPECT_EQ(ps.MhAssignment[i][j], ps.MhAssignment[j][i]);
    }
  }
}

TEST(AssignHandlingByCursor, ALetterShowsAtTheCursorOnly) {
  Rig rig("Y\r{Down}t{Down}{Right}{Right}cq");
  ProblemState ps = Departments(3);
  ASSERT_TRUE(rig.Run([&] { AssignHandlingByCursor(ps, rig.con); }));
  const TextScreen& screen = rig.Final();
  EXPECT_EQ(At(screen, 4, 6), (Cell{'T', 11, 0, false}));  // (2, 1)
  EXPECT_EQ(At(screen, 3, 9).ch, '_');                     // its mirror (1, 2) is not redrawn
  EXPECT_EQ(ps.MhAssignment[1][2], "T");
  // (2, 1) down to (3, 1), right to (3, 2), right over (3, 3) and round to (3, 1)
  EXPECT_EQ(At(screen, 5, 6).ch, 'C');
  EXPECT_EQ(ps.RequestedHandling[2], 8);
  EXPECT_FALSE(screen.cursor_shown);
}

// The sole cell is on the diagonal, so both moves come back to it and t overwrites its S. There is
// no route for the mark to reach, so the earlier 8 stays.
TEST(AssignHandlingByCursor, OneDepartmentHasNoRoutes) {
  Rig rig("Y\r{Right}{Down}tq");
  ProblemState ps = Departments(1);
  ps.RequestedHandling[1] = 8;
  ASSERT_TRUE(rig.Run([&] { AssignHandlingByCursor(ps, rig.con); }));
  EXPECT_EQ(Text(rig.Final(), 1), "     1");
  EXPECT_EQ(Text(rig.Final(), 3), " 1   T");
  EXPECT_EQ(ps.RequestedHandling[1], 8);
}

// Department 20 takes row 22, which the help text shares: its 33 characters, columns 25 to 57,
// cover cells (20, 8) to (20, 18) and leave (20, 19) at column 60 and (20, 20) at 63 visible.
TEST(AssignHandlingByCursor, TwentyDepartmentsReachTheHelpLine) {
  Rig rig("Y\r");
  ProblemState ps = Departments(20);
  EXPECT_FALSE(rig.Run([&] { AssignHandlingByCursor(ps, rig.con); }));
  const TextScreen& chart = rig.Final();
  EXPECT_EQ(Text(chart, 21, 1).substr(0, 6), " 19  _");
  EXPECT_EQ(Text(chart, 22, 1).substr(0, 24), " 20  _  _  _  _  _  _  _");
  EXPECT_EQ(Text(chart, 22, 25).substr(0, 33), "Move around using the cursor keys");
  EXPECT_EQ(At(chart, 22, 60).ch, '_');
  EXPECT_EQ(At(chart, 22, 63), (Cell{'S', 14, 0, false}));
  EXPECT_EQ(Text(chart, 1).size(), 3u + 3 * 20);
}

}  // namespace
}  // namespace korvel
