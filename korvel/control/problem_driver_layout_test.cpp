// The driver from the nodal size to the scored layout, with a hand-checked
// ten-department plant standing in for the chart dialogues.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/testing/rig.h"
#include "host/numbers.h"
#include "korvel/control/problem_driver.h"
#include "korvel/layout/layout_display.h"
#include "korvel/layout/layout_fixture.h"

namespace korvel {
namespace {

using console::At;
using console::Rig;
using console::Text;

// Every block of the grid in use is on the screen at its place, in its
// colour, and nothing else is drawn in the frame.
void ExpectLayoutOnScreen(const ProblemState& ps, const console::TextScreen& s) {
  for (int r = 1; r <= 16; ++r)
    for (int c = 1; c <= 38; ++c) {
      const int d = r <= ps.GridRows && c <= ps.GridCols ? ps.LayoutGrid[r][c] : 0;
      const int row = BlockScreenRow(r), col = BlockScreenCol(c);
      const std::string shown{At(s, row, col).ch, At(s, row, col + 1).ch};
      EXPECT_EQ(shown, d == 0 ? "  " : host::FieldFormat(d, "##")) << r << "," << c;
      if (d != 0) {
        EXPECT_EQ(At(s, row, col + 1).fg, LayoutColour(d)) << r << "," << c;
      }
    }
}

int BlocksOf(const ProblemState& ps, int d) {
  int n = 0;
  for (int r = 1; r <= ps.GridRows; ++r)
    for (int c = 1; c <= ps.GridCols; ++c) n += ps.LayoutGrid[r][c] == d;
  return n;
}

// Keys: the totals prompt and the totals; the nodal diagram's prompt, yes to
// the neighbour question, the print prompt and the last Enter; the machine
// shop's block counts typed in; the score; no save, no more modifications
// and the distances computed.
const std::string kTotals = "\r\r";
const std::string kDiagramYes = "\ry\r\r\r";
const std::string kShopBlocks = "n\ry\r12\r16\r8\r20\r18\r10\r9\r14\r24\r11\rn\r\r";
const std::string kScore = "\r";
const std::string kNoModifications = "n\r5\ry\r10\r";  // distances computed for 10-foot blocks

// Lays the problem out; the layout steps are over once the run waits at the
// material handling's first question (the shop has no items to handle).
::testing::AssertionResult LaysOutUpToTheHandling(Rig& rig, ProblemState& ps) {
  if (rig.Run([&] { LayOutProblem(ps, rig.con); })) return ::testing::AssertionFailure() << "the run did not wait";
  for (int r = 1; r <= 25; ++r)
    if (Text(rig.Final(), r).find("DO YOU WISH TO ASSIGN A MH SYSTEM") != std::string::npos)
      return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the keys ran out before the material handling";
}

ProblemState MachineShopToLayOut() {
  ProblemState ps = fixtures::MachineShop();
  ps.ReuseInput = "n";
  ps.SaveInput = "y";
  ps.SaveNodalSize = true;
  return ps;
}

TEST(RunProblem, FromTheNodalSizeToTheScoredLayout) {
  Rig rig(kTotals + kDiagramYes + kShopBlocks + kScore + kNoModifications);
  std::filesystem::create_directory(rig.dir.path() / "DATA");
  ProblemState ps = MachineShopToLayOut();
  ASSERT_TRUE(LaysOutUpToTheHandling(rig, ps));
  EXPECT_EQ(rig.dir.Read("DATA/LS.DAT"), " 4 \r\n");

  const console::TextScreen& diagram = rig.AtKey(3);  // at the neighbour question
  EXPECT_EQ(Text(diagram, 5), "          8    7");
  EXPECT_EQ(Text(diagram, 8), "     9    6    4    2");
  EXPECT_EQ(Text(diagram, 11), "    10    5    3    1");
  EXPECT_EQ(At(diagram, 5, 11).fg, 8);

  const console::TextScreen& layout = rig.AtKey(rig.backend.used() - 1 - kNoModifications.size());  // at the score
  EXPECT_EQ(Text(layout, 1), "            A                   B                   C                   D");
  ExpectLayoutOnScreen(ps, layout);
  EXPECT_EQ(Text(layout, 20), " The  S C O R E  for the above LAYOUT = " + std::to_string(ps.LastScore));
  EXPECT_EQ(Text(layout, 25), "HIT 'Enter' TO CONTINUE");
  for (int d = 1; d <= 10; ++d) EXPECT_EQ(BlocksOf(ps, d), ps.BlockCount[d]) << d;
  bool in_row1 = false, in_col1 = false;  // trimmed to the corner
  for (int c = 1; c <= ps.GridCols; ++c) in_row1 = in_row1 || ps.LayoutGrid[1][c] != 0;
  for (int r = 1; r <= ps.GridRows; ++r) in_col1 = in_col1 || ps.LayoutGrid[r][1] != 0;
  EXPECT_TRUE(in_row1 && in_col1);
  EXPECT_EQ(ps.PassNumber, 1);
  EXPECT_EQ(ps.ScoreHistory[1], ps.LastScore);
}

TEST(RunProblem, ANoToTheNeighbourQuestionLeadsThroughFixingBackToThePlacement) {
  // The first diagram is refused; 2 and 9 are fixed at (3, 1) and (3, 4),
  // the others placed round them, and the layout starts from 9, the last
  // department of the fixed diagram's third row.
  std::string keys = kTotals + "\rn\r";
  keys += std::string(8, '\r') + "2\r\r\r9\r" + std::string(4, '\r');
  keys += kDiagramYes + kShopBlocks + kScore + kNoModifications;
  Rig rig(keys);
  ProblemState ps = MachineShopToLayOut();
  ASSERT_TRUE(LaysOutUpToTheHandling(rig, ps));
  EXPECT_EQ(ps.NodalCopy[3][1], 2);
  EXPECT_EQ(ps.NodalCopy[3][4], 9);
  int on_diagram = 0;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) on_diagram += ps.NodalCopy[i][j] != 0;
  EXPECT_EQ(on_diagram, 10);
  EXPECT_EQ(ps.LayOrder[1], 9);
  EXPECT_FALSE(ps.FixedDepts);
  EXPECT_FALSE(ps.FixedStart);
  EXPECT_FALSE(rig.con.display.graphics);
  for (int d = 1; d <= 10; ++d) EXPECT_EQ(BlocksOf(ps, d), ps.BlockCount[d]) << d;
}

TEST(RunProblem, FixedDepartmentsRebuildOnACleanGrid) {
  Rig rig(kTotals + kDiagramYes + kScore + kNoModifications);  // no blocks dialogue
  ProblemState ps = MachineShopToLayOut();
  ps.SaveNodalSize = false;
  ps.FixedDepts = true;
  ps.LayoutGrid[20][40] = 3;  // left over from the layout before the fixing
  ps.LayOrder[12] = 5;
  ASSERT_TRUE(LaysOutUpToTheHandling(rig, ps));
  EXPECT_EQ(ps.LayoutGrid[20][40], 0);
  for (int d = 1; d <= 10; ++d) EXPECT_EQ(BlocksOf(ps, d), ps.BlockCount[d]) << d;
  EXPECT_FALSE(std::filesystem::exists(rig.dir.path() / "DATA" / "LS.DAT"));
}

TEST(RunProblem, FixingFromTheModificationMenuPlacesAndBuildsAgain) {
  // 2 fixed at the top-left node; the blocks are not asked again.
  std::string keys = kTotals + kDiagramYes + kShopBlocks + kScore;
  keys += "n\r2\r2\r" + std::string(15, '\r');
  keys += kDiagramYes + kScore + kNoModifications;
  Rig rig(keys);
  ProblemState ps = MachineShopToLayOut();
  ps.SaveNodalSize = false;
  ASSERT_TRUE(LaysOutUpToTheHandling(rig, ps));
  EXPECT_TRUE(ps.FixedDepts);
  EXPECT_EQ(ps.NodalCopy[1][1], 2);
  for (int d = 1; d <= 10; ++d) EXPECT_EQ(BlocksOf(ps, d), ps.BlockCount[d]) << d;
  const console::TextScreen& menu = rig.AtKey(rig.backend.used() - kNoModifications.size());
  EXPECT_EQ(Text(menu, 21), "Do you want to save this LAYOUT ( MAX = 10 )");
  ExpectLayoutOnScreen(ps, menu);
}

TEST(RunProblem, AConstructionWithoutRoomGoesToTheDimensionsThenTheMenu) {
  Rig rig(kTotals + kDiagramYes + "\r" + "3\r" + kNoModifications);
  ProblemState ps = MachineShopToLayOut();
  ps.SaveNodalSize = false;
  ps.FixedDepts = true;  // no blocks dialogue
  ps.BlockCount[9] = 500;
  ps.TotalBlocks = 618;
  ASSERT_TRUE(LaysOutUpToTheHandling(rig, ps));
  const std::size_t no_room = kTotals.size() + kDiagramYes.size();
  EXPECT_TRUE(console::ShowsRow(rig.AtKey(no_room), " *****  NOT POSSIBLE, INCREASE YOUR DIMENSION *****?"));
  const console::TextScreen& dimensions = rig.AtKey(no_room + 1);
  EXPECT_EQ(Text(dimensions, 20), "The present WIDTH of your layout (Top to Bottom) = 16 blocks");
  EXPECT_EQ(Text(dimensions, 21), "and LENGTH (Left to Right) = 38 blocks");
  EXPECT_EQ(Text(rig.AtKey(no_room + 3), 21), "Do you want to save this LAYOUT ( MAX = 10 )");
  EXPECT_EQ(ps.LayoutGrid, ProblemState{}.LayoutGrid);
}

}  // namespace
}  // namespace korvel
