#include "korvel/relchart/chart_editor.h"

#include <gtest/gtest.h>

#include "console/testing/rig.h"
#include "korvel/relchart/closeness_codes.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

using console::At;
using console::KeyCode;
using console::Rig;
using console::TextScreen;

TEST(MoveChartCursor, StepsOverTheDiagonalExceptOnAWrap) {
  struct Case {
    ChartCell from;
    KeyCode key;
    ChartCell to;
  };
  const Case cases[] = {
      {{2, 1}, KeyCode::Right, {2, 3}},                                   // over (2, 2)
      {{4, 3}, KeyCode::Right, {4, 1}},                                   // over (4, 4) and round
      {{1, 4}, KeyCode::Right, {1, 1}},                                   // the wrap lands on the diagonal
      {{1, 1}, KeyCode::Right, {1, 2}}, {{2, 1}, KeyCode::Up, {4, 1}},    // over (1, 1) and round
      {{1, 4}, KeyCode::Up, {4, 4}},                                      // the wrap lands on the diagonal
      {{3, 2}, KeyCode::Up, {1, 2}},    {{4, 1}, KeyCode::Down, {1, 1}},  // the wrap lands on the diagonal
      {{2, 3}, KeyCode::Down, {4, 3}},                                    // over (3, 3)
      {{3, 4}, KeyCode::Down, {1, 4}},                                    // over (4, 4) and round
      {{1, 1}, KeyCode::Down, {2, 1}},  {{1, 2}, KeyCode::Left, {1, 4}},  // over (1, 1) and round
      {{3, 4}, KeyCode::Left, {3, 2}},                                    // over (3, 3)
      {{4, 1}, KeyCode::Left, {4, 4}},                                    // the wrap lands on the diagonal
      {{2, 3}, KeyCode::Left, {2, 1}},  {{2, 3}, KeyCode::Esc, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.from.i << ", " << c.from.j << ") key " << static_cast<int>(c.key));
    const ChartCell to = MoveChartCursor(c.from, c.key, 4);
    EXPECT_EQ(to.i, c.to.i);
    EXPECT_EQ(to.j, c.to.j);
  }
}

TEST(MoveChartCursor, TwoDepartments) {
  EXPECT_EQ(MoveChartCursor({2, 1}, KeyCode::Up, 2), (ChartCell{2, 1}));  // over (1, 1), round to 2
  EXPECT_EQ(MoveChartCursor({1, 2}, KeyCode::Right, 2), (ChartCell{1, 1}));
  EXPECT_EQ(MoveChartCursor({1, 1}, KeyCode::Up, 1), (ChartCell{1, 1}));
}

// The saved plant's chart on the screen, as the editor finds it.
ProblemState DrawnPlant(Rig& rig) {
  ProblemState ps = SavedPlant();
  for (int d = 1; d <= 4; ++d) ps.RelCode[d][d] = "S";
  DrawRelChart(ps, rig.con);
  return ps;
}

TEST(EditRelChart, ALetterSetsBothHalvesButRedrawsOnlyTheCursorCell) {
  Rig rig("{Right}x{Down}{Down}aq");
  ProblemState ps = DrawnPlant(rig);
  ASSERT_TRUE(rig.Run([&] { EditRelChart(ps, rig.con); }));
  EXPECT_EQ(ps.RelCode[1][2], "X");
  EXPECT_EQ(ps.RelCode[2][1], "X");
  EXPECT_EQ(ps.RelCode[4][2], "A");  // (1, 2) down over (2, 2) to (3, 2), then (4, 2)
  EXPECT_EQ(ps.RelCode[2][4], "A");
  const TextScreen& screen = rig.Final();
  EXPECT_EQ(At(screen, 3, 9), (console::Cell{'X', 10, 0, false}));
  EXPECT_EQ(At(screen, 4, 6).ch, 'A');  // the mirror (2, 1) still shows its old code
  EXPECT_EQ(At(screen, 6, 9).ch, 'A');
  EXPECT_EQ(At(screen, 4, 15).ch, 'O');  // and so does (2, 4)
}

TEST(EditRelChart, KeysAndWhereTheCursorEnds) {
  struct Case {
    const char* keys;
    int row, col;      // the cursor when q came
    const char* code;  // RelCode (1, 1) afterwards
  };
  const Case cases[] = {
      {"q", 3, 6, "S"},
      {"Q", 3, 6, "S"},
      {"eq", 3, 7, "E"},  // the start cell takes a letter; printing moves the cursor on
      {"ee{Left}q", 3, 15, "E"},
      {"AXbz1{Enter}{Esc}q", 3, 6, "S"},         // capitals and other keys do nothing
      {"{Down}{Down}{Down}{Down}q", 3, 6, "S"},  // (2,1) (3,1) (4,1) and round to (1,1)
      {"{Right}{Right}{Right}{Right}q", 3, 6, "S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(std::string(c.keys) + "x");
    ProblemState ps = DrawnPlant(rig);
    EXPECT_TRUE(rig.Run([&] { EditRelChart(ps, rig.con); }));
    EXPECT_EQ(rig.Final().row, c.row);
    EXPECT_EQ(rig.Final().col, c.col);
    EXPECT_EQ(ps.RelCode[1][1], c.code);
    EXPECT_EQ(ps.RelCode[1][2], "A");  // the key after q was not taken
  }
}

}  // namespace
}  // namespace korvel
