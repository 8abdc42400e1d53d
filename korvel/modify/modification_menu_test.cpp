/*
 * Drives the modification menu and the interchange of two departments with scripted keys, then
 * checks the outcome, the screens, the diagram and the files written. The plant used by most tests
 * has four departments on the diagram 4 3 / 1 2 and a layout that scores 1. A round of the menu
 * reads the answer to the save offer first and the choice second, so most key strings begin with
 * "n". Diagram rows are compared as whole tables whose element 0 is unused, hence the leading 0 in
 * the expected values.
 */
#include "korvel/modify/modification_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/testing/rig.h"
#include "korvel/layout/layout_fixture.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

using console::Rig;
using console::ShowsRow;
using console::Text;

// The prompt up to here has 78 characters and two blanks follow, which fills a row of 80; choice 5
// therefore starts the next row. Text drops the trailing blanks.
const char kMenuFirstLine[] = "1)INTERCHANGE two DEPTS, 2)FIX DEPTS, 3)INTERCHANGE BLOCKS, 4)FIX A DIMENSION,";

TEST(ModificationMenu, DrawsTheLayoutOffersTheSaveAndAsks) {
  Rig rig("n\r4\r");
  ProblemState ps = PlantWithLayout();
  // Starts at a value the test does not expect, so an outcome that was never assigned cannot pass.
  MenuOutcome outcome = MenuOutcome::RecallFailed;
  ASSERT_TRUE(rig.Run([&] { outcome = ModificationMenu(ps, rig.con); }));
  EXPECT_EQ(outcome, MenuOutcome::FixDimension);
  // The first key belongs to the save offer, so this is the screen before any answer.
  const console::TextScreen& offer = rig.AtKey(0);
  EXPECT_EQ(Text(offer, 4), "  1  4 4 4 3 3 3 3");
  EXPECT_EQ(Text(offer, 9), "  6  1 1 1");
  EXPECT_EQ(Text(offer, 21), "Do you want to save this LAYOUT ( MAX = 10 )");
  const console::TextScreen& menu = rig.After(1);
  EXPECT_EQ(Text(menu, 4), "  1  4 4 4 3 3 3 3");
  EXPECT_EQ(Text(menu, 20), "");  // no score
  EXPECT_EQ(Text(menu, 21), "Please select your option:");
  EXPECT_EQ(Text(menu, 22), kMenuFirstLine);
  EXPECT_EQ(Text(menu, 23), "5)NO (MORE) MODIFICATIONS?");
  EXPECT_EQ(ps.LastScore, 1);  // the score stays as shown
  // Choice 4 only reports back; the layout itself is not touched by leaving the menu.
  EXPECT_EQ(LayoutRows(ps), PlantLayoutRows());
}

TEST(ModificationMenu, TakesAChoiceFromOneToFive) {
  struct Case {
    const char* keys;  // after the save question
    MenuOutcome outcome;
    const char* message;  // shown after the first answer, or ""
  };
  // An empty answer counts as 0 and is out of range, while 123 is refused for its length. "4." is
  // read as 4. Choice 5 leads to one more question, which takes either case of the letter and
  // repeats itself after "maybe". Choice 2 needs four Enters, one for each node of the 2 × 2
  // diagram.
  const Case cases[] = {
      {"4\r", MenuOutcome::FixDimension, ""},
      {"6\r4\r", MenuOutcome::FixDimension, " ** MUST BE  1 - 5"},
      {"0\r4\r", MenuOutcome::FixDimension, " ** MUST BE  1 - 5"},
      {"\r4\r", MenuOutcome::FixDimension, " ** MUST BE  1 - 5"},
      {"123\r4\r", MenuOutcome::FixDimension, "* NOT VALID *"},
      {".5\r4\r", MenuOutcome::FixDimension, " ** MUST BE  1 - 5"},  // halves to even: 0
      {"4.\r", MenuOutcome::FixDimension, ""},
      {"5\ry\r", MenuOutcome::ComputeDistances, ""},
      {"5\rY\r", MenuOutcome::ComputeDistances, ""},
      {"5\rn\r", MenuOutcome::MeasureDistances, ""},
      {"5\rmaybe\rN\r", MenuOutcome::MeasureDistances, ""},
      {"2\r\r\r\r\r", MenuOutcome::FixDepartments, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(std::string("n\r") + c.keys);
    ProblemState ps = PlantWithLayout();
    MenuOutcome outcome = MenuOutcome::RecallFailed;
    ASSERT_TRUE(rig.Run([&] { outcome = ModificationMenu(ps, rig.con); }));
    EXPECT_EQ(outcome, c.outcome);
    if (*c.message) {
      // The first answer declined the save, so the second is the first one given to the menu.
      EXPECT_TRUE(ShowsRow(rig.After(2), c.message));
    }
    // Of these choices only fixing departments may set the flag.
    EXPECT_EQ(ps.FixedDepts, c.outcome == MenuOutcome::FixDepartments);
  }
}

TEST(ModificationMenu, NoMoreModificationsAsksAboutTheDistancesUnderTheLayout) {
  Rig rig("n\r5\rmaybe\ry\r");
  ProblemState ps = PlantWithLayout();
  ASSERT_TRUE(rig.Run([&] { ModificationMenu(ps, rig.con); }));
  const console::TextScreen& asked = rig.After(2);
  EXPECT_EQ(Text(asked, 4), "  1  4 4 4 3 3 3 3");
  EXPECT_EQ(Text(asked, 20), "Do you wish the distances to be computed for you; (Y/N)?");
  EXPECT_EQ(Text(asked, 21), "");
  // The refused answer stays visible, with the hint below it and the question again on the third
  // row of the window.
  EXPECT_EQ(Text(rig.After(3), 20), "Do you wish the distances to be computed for you; (Y/N)? maybe");
  EXPECT_EQ(Text(rig.After(3), 21), " Type  Y or N");
  EXPECT_EQ(Text(rig.After(3), 22), "Do you wish the distances to be computed for you; (Y/N)?");
  // The window is still in place for whoever goes on with the distances.
  EXPECT_EQ(rig.Final().window_top, 20);
}

TEST(InterchangeDepartments, RefusesBadDepartmentsAndAsksAgain) {
  struct Case {
    const char* answer;
    const char* message;
  };
  // There are four departments, so 5 is just past the end. A word has the value 0 and fails as the
  // first department; a lone "1" leaves the second one empty and fails there. Three characters are
  // refused before the value is looked at.
  const Case cases[] = {
      {"123,1", " ... VALUE(S) OUT OF RANGE / INVALID "}, {"1,123", " ... VALUE(S) OUT OF RANGE / INVALID "},
      {"0,1", "first DEPT. OUT OF RANGE / INVALID"},      {"5,1", "first DEPT. OUT OF RANGE / INVALID"},
      {"x,1", "first DEPT. OUT OF RANGE / INVALID"},      {"1,5", "second DEPT. OUT OF RANGE / INVALID"},
      {"1", "second DEPT. OUT OF RANGE / INVALID"},       {"1,-1", "second DEPT. OUT OF RANGE / INVALID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Rig rig(std::string(c.answer) + "\r");
    ProblemState ps = PlantWithLayout();
    // One bad answer and no more keys: the call must still be asking.
    EXPECT_FALSE(rig.Run([&] { InterchangeDepartments(ps, rig.con); }));
    EXPECT_TRUE(ShowsRow(rig.Final(), c.message));
    // Row 1 had the question with its answer and row 2 the message, so the repeated question
    // stands on row 3.
    EXPECT_EQ(Text(rig.Final(), 3), "Type in the two departments separated by a commas ---,---?");
    EXPECT_EQ(LayoutRows(ps), PlantLayoutRows());
    // Nothing is written before both numbers are good, so layout and diagram are as they were.
    EXPECT_EQ(ps.NodalCopy[1][1], 4);
  }
}

TEST(InterchangeDepartments, SwapsTheNodesAndBuildsTheLayoutAgain) {
  struct Case {
    const char* answer;
    Table<int16, 12> row1, row2;  // of the diagram's copy
  };
  // From 4 3 / 1 2, exchanging 2 and 4 gives 2 3 / 1 4. The blanks around those numbers are
  // trimmed before their length is checked, otherwise " 2 " would be too long.
  const Case cases[] = {
      {"3,3", {0, 4, 3}, {0, 1, 2}},
      {" 2 , 4 ", {0, 2, 3}, {0, 1, 4}},
      {"1,2", {0, 4, 3}, {0, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The first Return ends the answer, the second one leaves the layout that is shown with its
    // score.
    Rig rig(std::string(c.answer) + "\r\r");
    ProblemState ps = PlantWithLayout();
    // The far corner of the largest frame, 16 rows by 38 columns, where the small plant has no
    // block of its own.
    ps.LayoutGrid[16][38] = 9;  // nothing of the old grid survives
    bool built = false;
    ASSERT_TRUE(rig.Run([&] { built = InterchangeDepartments(ps, rig.con); }));
    EXPECT_TRUE(built);
    EXPECT_EQ(ps.NodalCopy[1], c.row1);
    EXPECT_EQ(ps.NodalCopy[2], c.row2);
    EXPECT_EQ(ps.LayoutGrid[16][38], 0);
    EXPECT_EQ(Text(rig.AtKey(rig.backend.used() - 1), 25), "HIT 'Enter' TO CONTINUE");  // shown and scored
  }
  // With itself a department rebuilds the layout it had.
  Rig rig("3,3\r\r");
  ProblemState ps = PlantWithLayout();
  ASSERT_TRUE(rig.Run([&] { InterchangeDepartments(ps, rig.con); }));
  EXPECT_EQ(LayoutRows(ps), PlantLayoutRows());
  EXPECT_EQ(ps.LastScore, 1);
}

TEST(InterchangeDepartments, ASecondInterchangeStartsFromTheSwappedDiagram) {
  // Gives a fresh state for each use, because an interchange changes the one it is given.
  auto shop = [] {
    ProblemState ps = fixtures::MachineShop();
    fixtures::SetDiagram(ps, {{0, 0, 0, 0}, {0, 8, 7, 0}, {9, 6, 4, 2}, {10, 5, 3, 1}}, 3, 3);
    return ps;
  };
  // Three interchanges share the keys: 2 with 7, the same pair back again, and 3 with itself,
  // which rebuilds the unchanged diagram for comparison.
  Rig rig("2,7\r\r7,2\r\r3,3\r\r");
  ProblemState twice = shop(), once = shop(), original = shop();
  ASSERT_TRUE(rig.Run([&] {
    InterchangeDepartments(once, rig.con);
    twice = once;
    InterchangeDepartments(twice, rig.con);
    InterchangeDepartments(original, rig.con);
  }));
  // Department 7 stood at (2, 3) and 2 at (3, 4); now each is at the other's node.
  EXPECT_EQ(once.NodalCopy[2][3], 2);
  EXPECT_EQ(once.NodalCopy[3][4], 7);
  // Makes the last check meaningful: the first interchange did alter the layout, so equality at
  // the end shows that the second undid it.
  EXPECT_NE(once.LayoutGrid, original.LayoutGrid);
  EXPECT_EQ(twice.NodalCopy, shop().NodalCopy);
  EXPECT_EQ(twice.LayoutGrid, original.LayoutGrid);
}

TEST(InterchangeDepartments, AMissingDepartmentLeavesItsPartnerOffTheDiagram) {
  // A recalled diagram need not hold every department; the one that is
  // there takes the other's number.
  Rig rig("3,4\r\r");
  ProblemState ps = PlantWithLayout();
  ps.NodalCopy[1][1] = 0;  // no 4
  // The node of 3 becomes 4, and as no node held 4 there is none to receive 3: the row 0 3 turns
  // into 0 4 and department 3 is gone from the diagram.
  ASSERT_TRUE(rig.Run([&] { InterchangeDepartments(ps, rig.con); }));
  EXPECT_EQ(ps.NodalCopy[1], (Table<int16, 12>{0, 0, 4}));
  EXPECT_EQ(ps.NodalCopy[2], (Table<int16, 12>{0, 1, 2}));
}

TEST(ModificationMenu, AnInterchangeWithoutRoomGoesToTheDimensions) {
  Rig rig("n\r1\r1,1\r\r");
  // The largest frame holds 16 × 38 = 608 blocks, one fewer than this department has, so the
  // construction cannot succeed even for an exchange with itself.
  ProblemState ps = fixtures::Problem({}, {0}, {609});
  fixtures::SetDiagram(ps, {{1}}, 1, 1);
  ps.GridRows = 1;
  ps.GridCols = 1;
  ps.LayoutGrid[1][1] = 1;
  MenuOutcome outcome = MenuOutcome::RecallFailed;
  ASSERT_TRUE(rig.Run([&] { outcome = ModificationMenu(ps, rig.con); }));
  // The same outcome as choice 4, though 1 was chosen; the message tells the two apart.
  EXPECT_EQ(outcome, MenuOutcome::FixDimension);
  EXPECT_TRUE(ShowsRow(rig.After(3), " *****  NOT POSSIBLE, INCREASE YOUR DIMENSION *****?"));
}

TEST(ModificationMenu, InterchangesComeBackToTheMenuWithTheLayoutDrawn) {
  // A save, an interchange of 4 and 3, the menu again with the next save
  // offered; a block interchange left at once, the menu again.
  Rig rig("y\r1\r4,3\r\rn\r3\r3\rn\r4\r");
  ProblemState ps = PlantWithLayout();
  ASSERT_TRUE(rig.Run([&] { ModificationMenu(ps, rig.con); }));
  // Four answers so far: the save, choice 1, the pair and the Return after the rebuilt layout. The
  // second round now offers the next save.
  EXPECT_EQ(Text(rig.After(4), 22), "( 1  LAYOUTs saved so far)  Y/N ?");
  EXPECT_EQ(Text(rig.After(4), 20), "");  // drawn without the score
  // Three answers later: "n", choice 3, and the 3 that leaves the block interchange. The count is
  // still 1 because the second offer was declined.
  EXPECT_EQ(Text(rig.After(7), 22), "( 1  LAYOUTs saved so far)  Y/N ?");
  EXPECT_EQ(ps.NodalCopy[1], (Table<int16, 12>{0, 3, 4}));
  EXPECT_EQ(ps.LayoutsSaved, 1);
  // Written by the save in the first round, so it holds the layout from before the interchange.
  EXPECT_EQ(rig.dir.Read("DATA/LAYOUT0.DAT").substr(0, 10), " 4 \r\n 4 \r\n");
}

TEST(ModificationMenu, ARecallShowsTheSavedLayoutWithItsSavedScore) {
  struct Case {
    const char* score;  // in the score file
    const char* shown;
  };
  // A score in the file is shown as it is, even 99, which the layout would not earn; 0 has the
  // score worked out instead, and this layout gives 1.
  const Case cases[] = {
      {" 99 ", " The  S C O R E  for the above LAYOUT = 99"},
      {" 0 ", " The  S C O R E  for the above LAYOUT = 1"},  // computed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    Rig rig("\r\ry\r4\r");
    CopySavedPlant(rig.dir.path());
    CopyPlantLayout(rig.dir.path());
    rig.dir.Write("DATA/SCORE0.DAT", {c.score});
    // Left without a plant on purpose: what is shown has to come from the copied files.
    ProblemState ps;
    ps.RecallPending = true;
    MenuOutcome outcome = MenuOutcome::RecallFailed;
    ASSERT_TRUE(rig.Run([&] { outcome = ModificationMenu(ps, rig.con); }));
    EXPECT_EQ(outcome, MenuOutcome::FixDimension);
    const console::TextScreen& scored = rig.After(1);
    EXPECT_EQ(Text(scored, 4), "  1  4 4 4 3 3 3 3");
    EXPECT_EQ(Text(scored, 20), c.shown);
    EXPECT_FALSE(ps.RecallPending);
    EXPECT_EQ(ps.LayoutScore, 0);
    // Saved again, the layout keeps the score it was shown with.
    EXPECT_EQ(rig.dir.Read("DATA/SCORE0.DAT"), std::string(c.shown).substr(39) + " \r\n");
  }
}

TEST(ModificationMenu, ARecallWithoutItsFilesIsReported) {
  // One Return acknowledges the error report; no menu follows.
  Rig rig("\r");
  ProblemState ps;
  ps.RecallPending = true;
  // Starts at another value here, because RecallFailed is the one expected.
  MenuOutcome outcome = MenuOutcome::FixDimension;
  ASSERT_TRUE(rig.Run([&] { outcome = ModificationMenu(ps, rig.con); }));
  EXPECT_EQ(outcome, MenuOutcome::RecallFailed);
  EXPECT_FALSE(ps.RecallPending);
  // Only the start of the message is compared, up to the path; the reason that follows it is left
  // open.
  EXPECT_EQ(Text(rig.AtKey(0), 1).rfind("FILE ERROR: A:\\DATA\\KRV_ND.DAT: ", 0), 0u) << Text(rig.AtKey(0), 1);
}

}  // namespace
}  // namespace korvel
