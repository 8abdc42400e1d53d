/*
 * Drives the dialogue of a problem with scripted keystrokes. A Rig holds the keys, a console and a
 * scratch directory that stands for drive A; Run calls the code, and the checks then read the
 * screens, the ProblemState and the files it left. Run is false when the keys are used up while
 * the code still waits for input, so a script that stops short leaves that last screen to be
 * examined. The later tests type whole plants through MainMenu and compare the results with the
 * saved-plant fixtures.
 */
#include "korvel/control/problem_driver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/testing/rig.h"
#include "korvel/control/main_menu.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

using console::At;
using console::Rig;
using console::Text;

TEST(StartNewProblem, ReuseQuestionTakesYOrNAndAsksAgainOtherwise) {
  struct Case {
    const char* keys;
    bool reuse_mark;
    int dept_count;
    const char* reuse_input;
  };
  // A single y or n in either letter case is accepted. In the last row "yes" and "maybe" are both
  // turned down, then n, 5 departments and n to saving are taken. The y rows type no count,
  // because the 4 comes from the saved plant.
  const Case cases[] = {
      {"y\r", true, 4, "y"},
      {"Y\r", true, 4, "Y"},
      {"n\r4\rn\r", false, 4, "n"},
      {"N\r4\rN\r", false, 4, "N"},
      {"yes\rmaybe\rn\r5\rn\r", false, 5, "n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    // The y rows read these files. Without them the answer would lead to a file error and back to
    // the question, and Run would be false for want of keys.
    CopySavedPlant(rig.dir.path());
    ProblemState ps;
    ASSERT_TRUE(rig.Run([&] { StartNewProblem(ps, rig.con); }));
    EXPECT_EQ(ps.ReuseMark, c.reuse_mark);
    EXPECT_EQ(ps.DeptCount, c.dept_count);
    EXPECT_EQ(ps.ReuseInput, c.reuse_input);
  }
}

TEST(StartNewProblem, ReuseQuestionTextAndColour) {
  Rig rig("maybe\r");
  ProblemState ps;
  // A leftover count, so that the 0 checked below shows a clearing and not just the default value.
  ps.DeptCount = 9;
  EXPECT_FALSE(rig.Run([&] { StartNewProblem(ps, rig.con); }));
  const console::TextScreen& first = rig.AtKey(0);
  EXPECT_EQ(Text(first, 1), "Will you need any of the data from the previous problem (i.e. if you had");
  EXPECT_EQ(Text(first, 2), "requested to save them - Y/N)?");
  EXPECT_EQ(At(first, 1, 1).fg, 6);
  EXPECT_EQ(ps.DeptCount, 0);  // the workspace was cleared
  // Not Y or N: the screen is cleared and the question asked again.
  EXPECT_EQ(Text(rig.Final(), 2), "requested to save them - Y/N)?");
  // An empty row 3 shows that the question was drawn on a cleared screen, not printed a second
  // time below the first.
  EXPECT_EQ(Text(rig.Final(), 3), "");
}

TEST(StartNewProblem, AMissingCountFileIsReportedAndTheQuestionAskedAgain) {
  // The first Enter ends the y and the second dismisses the report; the keys then run out at the
  // repeated question.
  Rig rig("y\r\r");
  ProblemState ps;
  EXPECT_FALSE(rig.Run([&] { StartNewProblem(ps, rig.con); }));
  const console::TextScreen& report = rig.After(1);  // on a cleared screen
  // Searching with rfind from position 0 tests for a prefix, so the system's own reason after the
  // file name is left out of the comparison.
  EXPECT_EQ(Text(report, 1).rfind("FILE ERROR: A:\\DATA\\KRV_ND.DAT", 0), 0u) << Text(report, 1);
  EXPECT_EQ(Text(report, 2), "Hit ENTER to continue");
  EXPECT_FALSE(ps.ReuseMark);
  EXPECT_EQ(Text(rig.Final(), 2), "requested to save them - Y/N)?");
}

TEST(StartNewProblem, AReuseTakesUpTheWholeSavedInput) {
  Rig rig("y\r");
  CopySavedPlant(rig.dir.path());
  ProblemState ps;
  ASSERT_TRUE(rig.Run([&] { StartNewProblem(ps, rig.con); }));
  const ProblemState plant = SavedPlant();
  EXPECT_EQ(ps.ItemCount, 2);
  EXPECT_EQ(ps.RouteItems, plant.RouteItems);
  EXPECT_EQ(ps.RelCode, plant.RelCode);
  EXPECT_EQ(ps.ClosenessTotal, plant.ClosenessTotal);
}

TEST(StartNewProblem, AShortSavedFileIsReportedAndTheQuestionAskedAgain) {
  Rig rig("y\r\r");
  CopySavedPlant(rig.dir.path());
  rig.dir.Write("DATA/KRV_SREL.DAT", {"A", "U", "U"});
  ProblemState ps;
  EXPECT_FALSE(rig.Run([&] { StartNewProblem(ps, rig.con); }));
  EXPECT_NE(Text(rig.After(1), 1).find("A:\\DATA\\KRV_SREL.DAT: the file ends at line 4 of 6"), std::string::npos)
      << Text(rig.After(1), 1);
  EXPECT_FALSE(ps.ReuseMark);
  EXPECT_EQ(ps.DeptCount, 0);
  EXPECT_EQ(ps.RelValue[1][2], 0);  // nothing of the half-read files was taken
  EXPECT_EQ(Text(rig.Final(), 2), "requested to save them - Y/N)?");
}

TEST(AskSaveInput, YesWritesTheCountAfterTheDiskMessages) {
  // The x is turned down, the y is taken, and the last Enter answers the request to place the
  // disk.
  Rig rig("x\ry\r\r");
  ProblemState ps;
  ps.DeptCount = 12;
  // The save goes into an existing DATA directory, which the disk message tells the user to have
  // ready.
  std::filesystem::create_directory(rig.dir.path() / "DATA");
  ASSERT_TRUE(rig.Run([&] { AskSaveInput(ps, rig.con); }));
  EXPECT_EQ(ps.SaveInput, "y");
  EXPECT_TRUE(ps.SaveNodalSize);
  // The count is written with a space on each side and a DOS line end.
  EXPECT_EQ(rig.dir.Read("DATA/KRV_ND.DAT"), " 12 \r\n");
  const console::TextScreen& asked = rig.AtKey(0);
  EXPECT_EQ(Text(asked, 8, 12), "Do you wish to SAVE your input data (i.e. # of Depts.,");
  EXPECT_EQ(Text(asked, 9, 12), "Items attributes, REL. chart, AREA/BLOCKS, DISTANCE)");
  EXPECT_EQ(Text(asked, 10, 12), "on disk? (Y/N)?");
  EXPECT_EQ(At(asked, 8, 12).fg, 1);
  EXPECT_EQ(At(asked, 8, 12).bg, 7);
  // After counts Enters from 1, unlike AtKey, which counts keys from 0: the second Enter is the
  // one that ends the accepted y.
  const console::TextScreen& disk = rig.After(2);
  EXPECT_EQ(Text(disk, 22, 13), "(Place your disk in the A drive and hit ENTER to continue)");
  EXPECT_TRUE(At(disk, 22, 13).blink);
  EXPECT_EQ(At(disk, 22, 13).fg, 4);
  EXPECT_EQ(Text(disk, 23), "                (Make sure you have a SUBDIRECTORY named DATA on A)");
}

TEST(AskSaveInput, NoWritesNothing) {
  Rig rig("N\r");
  ProblemState ps;
  ps.DeptCount = 3;
  ASSERT_TRUE(rig.Run([&] { AskSaveInput(ps, rig.con); }));
  EXPECT_EQ(ps.SaveInput, "N");
  EXPECT_FALSE(ps.SaveNodalSize);
  // The test makes no DATA directory itself, so its absence shows that the n created neither
  // directory nor file.
  EXPECT_FALSE(std::filesystem::exists(rig.dir.path() / "DATA"));
}

TEST(AskAnotherProblem, TakesYOrNAndHintsOtherwise) {
  struct Case {
    const char* keys;
    bool another;
    int tones;
  };
  // Only an accepted yes sounds a tone. The rejected q adds none, so "q, Y" still gives 1, and an
  // empty answer is turned down silently too.
  const Case cases[] = {{"y\r", true, 1}, {"N\r", false, 0}, {"q\rY\r", true, 1}, {"\rn\r", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    bool another = false;
    ASSERT_TRUE(rig.Run([&] { another = AskAnotherProblem(rig.con); }));
    EXPECT_EQ(another, c.another);
    EXPECT_EQ(static_cast<int>(rig.sounds().size()), c.tones);
  }
}

TEST(AskAnotherProblem, AsksAtRow18AndHintsBelow) {
  Rig rig("q\r");
  EXPECT_FALSE(rig.Run([&] { AskAnotherProblem(rig.con); }));
  EXPECT_EQ(Text(rig.AtKey(0), 18, 9), "DO YOU WISH TO RUN ANOTHER PROBLEM (Y/N)?");
  EXPECT_EQ(Text(rig.Final(), 19), "Type Y/y for YES or N/n for NO");
  EXPECT_EQ(rig.Final().row, 18);
  // The question has 41 characters and starts in column 9, so it ends in column 49; one space
  // follows and the cursor waits in column 51.
  EXPECT_EQ(rig.Final().col, 9 + 42);
}

// The saved plant typed in from the main menu up to the blocks: four
// departments, SHAFT and GEAR with their attributes and routings, the
// default shares and values, typed block counts, all saved; then the
// modification menu.
const std::string kTypedPlantToScore =
    "1"
    "n\r4\ry\r\r"                                         // new, no reuse, 4 depts, save
    "2\rSHAFT\rGEAR\r"                                    // items
    "\r24\r\r4\r\r12\r\r100\r\r8\r\r8\r\r5\r\r40\r{Esc}"  // attribute grid
    "1\r2\r3\r4\re\rn\r1\r2\r4\r3\re\rn\r"                // routings
    "n\rn"
    "n\r"                        // shares, chart, values
    "\r\r"                       // totals
    "\ry\r\r\r"                  // nodal diagram: every department has a neighbour
    "n\ry\r10\r12\r8\r6\rn\r\r"  // blocks
    "\r";                        // the score
// No save, no more modifications, distances for 10-foot blocks, handling.
const std::string kTypedPlant = kTypedPlantToScore + "n\r5\ry\r10\r" + kPlantHandling;

// The typed answers must reproduce the fixture byte for byte, so a change to the prompts, to their
// order or to the file format shows up here. The key script and the fixture have to be kept in
// step.
TEST(RunProblem, ATypedPlantIsSavedAsItsFiles) {
  Rig rig(kTypedPlant + "n\r");
  ProblemState ps;
  ASSERT_TRUE(rig.Run([&] { MainMenu(ps, rig.con); }));
  host::ScratchDir fixture;
  CopySavedPlant(fixture.path());
  for (const auto& entry : std::filesystem::directory_iterator(fixture.path() / "DATA")) {
    const std::string name = "DATA/" + entry.path().filename().string();
    SCOPED_TRACE(name);
    EXPECT_EQ(rig.dir.Read(name), fixture.Read(name));
  }
  EXPECT_EQ(ps.ItemName[2], "GEAR");
  // The typed block counts 10 + 12 + 8 + 6.
  EXPECT_EQ(ps.TotalBlocks, 36);
  // The screen at the last key taken, the Enter after the final n, when the answer is already
  // echoed but not yet acted on.
  EXPECT_EQ(Text(rig.AtKey(rig.backend.used() - 1), 18, 9), "DO YOU WISH TO RUN ANOTHER PROBLEM (Y/N)? n");
}

TEST(RunProblem, ASecondProblemTakesUpTheFirstOnesData) {
  // Reuse, retrieve the chart, default values, the totals, the diagram, the
  // saved blocks, the score.
  Rig rig(kTypedPlant +
          "y\r"
          "y\r"
          "y\r"
          "n\r"
          "\r"
          "\ry\r\r\r"
          "y\r"
          "\r"
          "n\r5\rn\r10\rq\r" +  // measured with the cursor, 10-foot blocks, quit at once and leave
          kPlantHandling +
          "n\r");
  // One state and one directory serve both problems. What the second one holds at the end was
  // either read from the files the first one wrote or worked out again.
  ProblemState ps;
  ASSERT_TRUE(rig.Run([&] { MainMenu(ps, rig.con); }));
  const ProblemState plant = SavedPlant();
  EXPECT_EQ(ps.DeptCount, 4);
  EXPECT_EQ(ps.RouteCount, plant.RouteCount);
  EXPECT_EQ(ps.RouteItems, plant.RouteItems);
  EXPECT_EQ(ps.ItemAttr, plant.ItemAttr);
  EXPECT_EQ(ps.RelValue, plant.RelValue);
  EXPECT_EQ(ps.ClosenessTotal, plant.ClosenessTotal);
  // Departments are numbered from 1, so entry 0 stays 0.
  EXPECT_EQ(ps.BlockCount, (Table<int16, 22>{0, 10, 12, 8, 6}));
  EXPECT_EQ(ps.TotalBlocks, 36);
  EXPECT_EQ(ps.ItemName[1], "");  // names are not saved
}

TEST(RunProblem, ALayoutSavedInOneRunIsRecalledInTheNext) {
  // The typed plant, its layout saved from the modification menu; a later
  // run recalls it from the main menu, shown with its saved score.
  Rig rig(kTypedPlantToScore + "y\r5\ry\r10\r" + kPlantHandling + "n\r");
  ProblemState ps;
  ASSERT_TRUE(rig.Run([&] { MainMenu(ps, rig.con); }));
  host::ScratchDir expected;
  CopyPlantLayout(expected.path());
  for (const auto& entry : std::filesystem::directory_iterator(expected.path() / "DATA")) {
    const std::string name = "DATA/" + entry.path().filename().string();
    SCOPED_TRACE(name);
    EXPECT_EQ(rig.dir.Read(name), expected.Read(name));
  }

  Rig later("2\r\rn\r5\ry\r10\r" + kPlantHandling + "n\r");
  // The later run has a directory and a state of its own, so these copied files are all that
  // passes from one run to the next.
  std::filesystem::copy(rig.dir.path() / "DATA", later.dir.path() / "DATA");
  ProblemState recalled;
  ASSERT_TRUE(later.Run([&] { MainMenu(recalled, later.con); }));
  const console::TextScreen& scored = later.After(1);
  // Layout row r is shown on screen row r + 3: row 1 on 4 here, row 6 on 9 below.
  EXPECT_EQ(Text(scored, 4), "  1  4 4 4 3 3 3 3");
  EXPECT_EQ(Text(scored, 9), "  6  1 1 1");
  EXPECT_EQ(Text(scored, 20), " The  S C O R E  for the above LAYOUT = 1");
  EXPECT_EQ(recalled.DeptCount, 4);
  EXPECT_EQ(recalled.TotalBlocks, 36);
  EXPECT_EQ(Text(later.After(2), 22), "( 0  LAYOUTs saved so far)  Y/N ?");  // a new run counts from 0
  EXPECT_EQ(Text(later.AtKey(later.backend.used() - 1), 18, 9), "DO YOU WISH TO RUN ANOTHER PROBLEM (Y/N)? n");
}

TEST(RunProblem, ARecalledLayoutFixedAnewIsPlacedAndBuiltAgain) {
  Rig rig(
      "2\r\r"            // recall layout 0, its score
      "n\r2\r4\r\r\r\r"  // fix 4 at the top-left node
      "\ry\r\r\r"        // the nodal diagram
      "\r"               // the new layout's score
      "n\r5\ry\r10\r" +
      kPlantHandling + "n\r");
  CopySavedPlant(rig.dir.path());
  CopyPlantLayout(rig.dir.path());
  ProblemState ps;
  ASSERT_TRUE(rig.Run([&] { MainMenu(ps, rig.con); }));
  EXPECT_TRUE(ps.FixedDepts);
  // The department fixed by the typed answers must still hold the top-left node after the new
  // placement.
  EXPECT_EQ(ps.NodalCopy[1][1], 4);
  // Counts the cells each department holds in the rebuilt grid; index 0 collects the empty ones.
  Table<int, 5> blocks{};
  for (int r = 1; r <= ps.GridRows; ++r)
    for (int c = 1; c <= ps.GridCols; ++c) ++blocks[ps.LayoutGrid[r][c]];
  // Entry 0 is compared with itself, because the number of empty cells depends on the grid's size.
  // Each department must keep its exact block count wherever it was placed.
  EXPECT_EQ(blocks, (Table<int, 5>{blocks[0], 10, 12, 8, 6}));
}

}  // namespace
}  // namespace korvel
