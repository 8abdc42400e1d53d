#include "korvel/modify/automatic_improvement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/testing/rig.h"
#include "korvel/layout/layout_score.h"
#include "korvel/modify/modification_menu.h"
#include "korvel/store/saved_layouts.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

using console::Rig;
using console::Text;

// The plant scores 1 (2 and 4 one block apart) and the search reaches 0
// within a few steps of the default effort.
constexpr ImprovementEffort kEffort{};

// Row r of the layout as the screen shows it from column 2 (column 1 holds
// the frame's letters): the row's units digit, then each block as two
// characters.
std::string ShownRow(const ProblemState& ps, int r) {
  std::string row = " " + std::to_string(r % 10) + " ";
  for (int c = 1; c <= ps.GridCols; ++c) {
    const int d = ps.LayoutGrid[r][c];
    row += d == 0 ? "  " : (d < 10 ? " " : "") + std::to_string(d);
  }
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

TEST(ImproveAutomatically, ShowsTheImprovedLayoutWithItsScoreAndTheScoreBefore) {
  Rig rig("\r");
  ProblemState ps = PlantWithLayout();
  const ProblemState before = ps;
  ASSERT_TRUE(rig.Run([&] { ImproveAutomatically(ps, rig.con, kEffort); }));
  EXPECT_NE(LayoutRows(ps), PlantLayoutRows());
  const console::TextScreen& shown = rig.AtKey(0);
  for (int r = 1; r <= ps.GridRows; ++r) EXPECT_EQ(Text(shown, r + 3, 2), ShownRow(ps, r)) << r;
  EXPECT_EQ(Text(shown, 20), " The  S C O R E  for the above LAYOUT = 0");
  EXPECT_EQ(Text(shown, 21), "(before the improvement: 1)");
  EXPECT_EQ(Text(shown, 22), "(if HARD COPY is desired, press the 'Shift' AND the 'Prt Sc' keys");
  EXPECT_EQ(Text(shown, 23), " AT THE SAME TIME)");
  EXPECT_EQ(Text(shown, 24), "");
  EXPECT_EQ(Text(shown, 25), "HIT 'Enter' TO CONTINUE");
  // As after an interchange of blocks: the score shown is the one a save
  // writes and the iteration reads, the gaps are the new layout's, and
  // nothing of the diagram or the frame moves.
  EXPECT_EQ(ps.LastScore, 0);
  EXPECT_EQ(ps.LayoutScore, 0);
  EXPECT_EQ(ps.ScoreHistory[0], 0);
  ProblemState rescored = ps;
  ScoreLayout(rescored, rescored);
  EXPECT_EQ(rescored.LayoutScore, 0);
  EXPECT_EQ(ps.BlockGap, rescored.BlockGap);
  EXPECT_EQ(ps.GridRows, before.GridRows);
  EXPECT_EQ(ps.GridCols, before.GridCols);
  EXPECT_EQ(ps.NodalCopy, before.NodalCopy);
  EXPECT_EQ(ps.NodalDiagram, before.NodalDiagram);
  EXPECT_EQ(ps.BlockCount, before.BlockCount);
}

TEST(ImproveAutomatically, ALayoutAtZeroStaysAndShowsTheSameScoreBefore) {
  Rig rig("\r");
  ProblemState ps = PlantWithLayout();
  std::swap(ps.LayoutGrid[2][3], ps.LayoutGrid[3][4]);  // 2 and 4 now touch: score 0
  const std::vector<std::string> rows = LayoutRows(ps);
  ASSERT_TRUE(rig.Run([&] { ImproveAutomatically(ps, rig.con, kEffort); }));
  EXPECT_EQ(LayoutRows(ps), rows);
  EXPECT_EQ(Text(rig.AtKey(0), 20), " The  S C O R E  for the above LAYOUT = 0");
  EXPECT_EQ(Text(rig.AtKey(0), 21), "(before the improvement: 0)");
}

TEST(ImproveAutomatically, SaysWhyALayoutThatDoesNotHoldItsBlockCountsStays) {
  Rig rig("\r");
  ProblemState ps = PlantWithLayout();
  ps.BlockCount[2] = 11;  // the grid holds 12 blocks of department 2
  ASSERT_TRUE(rig.Run([&] { ImproveAutomatically(ps, rig.con, kEffort); }));
  EXPECT_EQ(LayoutRows(ps), PlantLayoutRows());
  EXPECT_EQ(Text(rig.AtKey(0), 21), "(not improved: the layout does not hold every department's block count)");
}

TEST(ModificationMenu, OffersTheAutomaticImprovementAsChoiceSix) {
  // No save; 7 refused; 6, Enter after the score; no save; 4.
  Rig rig("n\r7\r6\r\rn\r4\r");
  ProblemState ps = PlantWithLayout();
  MenuOutcome outcome = MenuOutcome::RecallFailed;
  ASSERT_TRUE(rig.Run([&] { outcome = ModificationMenu(ps, rig.con, kEffort); }));
  EXPECT_EQ(outcome, MenuOutcome::FixDimension);
  const console::TextScreen& menu = rig.After(1);
  EXPECT_EQ(Text(menu, 22), "1)INTERCHANGE two DEPTS, 2)FIX DEPTS, 3)INTERCHANGE BLOCKS, 4)FIX A DIMENSION,");
  EXPECT_EQ(Text(menu, 23), "5)NO (MORE) MODIFICATIONS, 6)IMPROVE AUTOMATICALLY?");
  EXPECT_TRUE(console::ShowsRow(rig.After(2), " ** MUST BE  1 - 6"));
  EXPECT_EQ(Text(rig.After(3), 21), "(before the improvement: 1)");
  // The menu again over the improved layout, drawn without its score.
  const console::TextScreen& again = rig.After(4);
  EXPECT_EQ(Text(again, 4, 2), ShownRow(ps, 1));
  EXPECT_EQ(Text(again, 20), "");
  EXPECT_EQ(Text(again, 21), "Do you want to save this LAYOUT ( MAX = 10 )");
  EXPECT_EQ(ps.LastScore, 0);
}

TEST(ImproveAutomatically, TheImprovedLayoutSavesAndRecallsByteForByte) {
  // Improve and save it as layout 0; recall it and save it again as 1.
  Rig rig("\ry\r\ry\r");
  CopySavedPlant(rig.dir.path());
  ProblemState ps = PlantWithLayout();
  ProblemState recalled;
  ASSERT_TRUE(rig.Run([&] {
    ImproveAutomatically(ps, rig.con, kEffort);
    OfferLayoutSave(ps, rig.con);
    recalled = ps;
    ClearProblem(recalled);  // a recall in the same run: the layout numbering goes on
    ASSERT_TRUE(LoadSavedProblemWithLayout(recalled, rig.con));
    recalled.LastScore = recalled.LayoutScore;  // as the menu shows a recalled layout
    OfferLayoutSave(recalled, rig.con);
  }));
  EXPECT_EQ(LayoutRows(recalled), LayoutRows(ps));
  EXPECT_EQ(recalled.GridRows, ps.GridRows);
  EXPECT_EQ(recalled.GridCols, ps.GridCols);
  EXPECT_EQ(recalled.NodalCopy, ps.NodalCopy);
  EXPECT_EQ(rig.dir.Read("DATA/SCORE0.DAT"), " 0 \r\n");
  for (const char* kind : {"LAYOUT", "SCORE", "NODAL", "RL", "BL"}) {
    SCOPED_TRACE(kind);
    const std::string first = rig.dir.Read(std::string("DATA/") + kind + "0.DAT");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(rig.dir.Read(std::string("DATA/") + kind + "1.DAT"), first);
  }
}

}  // namespace
}  // namespace korvel
