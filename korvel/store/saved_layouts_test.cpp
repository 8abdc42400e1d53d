/*
 * Drives the saving and recalling of layouts with scripted keys on a scratch drive and checks the
 * files, the screen rows and the workspace. The plant used has four departments and 36 blocks on a
 * grid of 6 rows by 7 columns, so its layout file has 42 lines, and line (r - 1) * 7 + c holds row
 * r, column c. Refused recalls go through RefusedRecall, which checks that the workspace kept its
 * values and returns the screen as text. How many Enters a case needs depends on whether its
 * failure comes before or after the layout question.
 */
#include "korvel/store/saved_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "console/testing/rig.h"
#include "host/numbers.h"
#include "host/testing/not_plain_files.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

using console::Rig;
using console::Text;

// The six files of a first save, with the count file under the name it is written as, not the one
// it is read as.
const char* const kLayoutFiles[] = {"LAYOUTno.DAT", "LAYOUT0.DAT", "SCORE0.DAT", "NODAL0.DAT", "RL0.DAT", "BL0.DAT"};

// The lines of the plant's layout file with line `at` (from 1) holding `block`.
std::vector<std::string> PlantLayoutWith(int at, int block) {
  std::vector<std::string> lines;
  for (const std::string& row : PlantLayoutRows())
    for (char c : row) lines.push_back(host::FreeFormat(static_cast<float>(c - '0')));
  lines[at - 1] = host::FreeFormat(static_cast<float>(block));
  return lines;
}

// The workspace as the recall cleared it, and what a failed recall leaves
// on the screen; the workspace must stay as it was.
std::string RefusedRecall(Rig& rig) {
  ProblemState ps;
  ps.RecallPending = true;
  const ProblemState before = ps;
  // Starts as true so that a recall that never ran cannot pass for a refusal.
  bool loaded = true;
  EXPECT_TRUE(rig.Run([&] { loaded = LoadSavedProblemWithLayout(ps, rig.con); }));
  EXPECT_FALSE(loaded);
  ExpectSameInput(ps, before);
  EXPECT_EQ(ps.BlockCount, before.BlockCount);
  EXPECT_EQ(ps.GridRows, before.GridRows);
  EXPECT_EQ(ps.NodalCopy, before.NodalCopy);
  EXPECT_EQ(ps.LayoutGrid, before.LayoutGrid);
  EXPECT_EQ(ps.LayoutScore, before.LayoutScore);
  std::string screen;
  // The last key read is the Enter that answers the message, so this is the screen with the
  // message still on it.
  const console::TextScreen& s = rig.AtKey(rig.backend.used() - 1);
  // The message stands at a different row depending on whether the layout question came before it.
  // Joining all rows finds it anywhere, also when it runs on into the next row.
  for (int row = 1; row <= 25; ++row) screen += Text(s, row);
  return screen;
}

TEST(OfferLayoutSave, TheFirstSaveOfARunIsLayoutZero) {
  Rig rig("y\r");
  ProblemState ps = PlantWithLayout();
  ASSERT_TRUE(rig.Run([&] { OfferLayoutSave(ps, rig.con); }));
  const console::TextScreen& asked = rig.AtKey(0);
  EXPECT_EQ(Text(asked, 21), "Do you want to save this LAYOUT ( MAX = 10 )");
  EXPECT_EQ(Text(asked, 22), "( 0  LAYOUTs saved so far)  Y/N ?");
  // A second scratch drive holds the plant's layout files as expected, to be compared byte for
  // byte with what the save wrote.
  host::ScratchDir expected;
  CopyPlantLayout(expected.path());
  for (const char* file : kLayoutFiles) {
    SCOPED_TRACE(file);
    EXPECT_EQ(rig.dir.Read(std::string("DATA/") + file), expected.Read(std::string("DATA/") + file));
  }
  // The file just written has number 0; the counter already names the next one.
  EXPECT_EQ(ps.NextLayoutNumber, 1);
  EXPECT_EQ(ps.LayoutsSaved, 1);
  // Ready for the menu's question.
  const console::TextScreen& s = rig.Final();
  EXPECT_EQ(Text(s, 20), "");
  EXPECT_EQ(Text(s, 21), "Please select your option:");
  EXPECT_EQ(Text(s, 22), "");
  // The window now starts at row 20, with that row blank, the prompt on 21 and the cursor below
  // it.
  EXPECT_EQ(s.window_top, 20);
  EXPECT_EQ(s.row, 22);
}

// One letter in either case is an answer. "yes" and a bare Enter are not: in the fourth case both
// bring the question back before the n ends it.
TEST(OfferLayoutSave, TakesYOrNAndAsksAgainOtherwise) {
  struct Case {
    const char* keys;
    bool saved;
  };
  const Case cases[] = {{"Y\r", true}, {"n\r", false}, {"N\r", false}, {"yes\r\rn\r", false}, {"x\ry\r", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    ProblemState ps = PlantWithLayout();
    // Four layouts saved before, so a yes writes number 4 and moves both counters to 5.
    ps.NextLayoutNumber = 4;
    ps.LayoutsSaved = 4;
    ASSERT_TRUE(rig.Run([&] { OfferLayoutSave(ps, rig.con); }));
    EXPECT_EQ(ps.NextLayoutNumber, c.saved ? 5 : 4);
    EXPECT_EQ(ps.LayoutsSaved, c.saved ? 5 : 4);
    // Reading a file that does not exist gives an empty text, which is how the test sees that
    // nothing was saved.
    EXPECT_EQ(rig.dir.Read("DATA/LAYOUT4.DAT").empty(), !c.saved);
    EXPECT_EQ(rig.dir.Read("DATA/LAYOUTno.DAT"), c.saved ? " 4 \r\n" : "");
    EXPECT_EQ(Text(rig.Final(), 21), "Please select your option:");
  }
  Rig rig("maybe\rn\r");
  ProblemState ps = PlantWithLayout();
  ASSERT_TRUE(rig.Run([&] { OfferLayoutSave(ps, rig.con); }));
  // The window starts at row 21 and the question takes two rows, so its repeat stands on 23 and 24
  // under the first.
  EXPECT_EQ(Text(rig.After(1), 23), "Do you want to save this LAYOUT ( MAX = 10 )");  // asked again
  EXPECT_EQ(Text(rig.After(1), 24), "( 0  LAYOUTs saved so far)  Y/N ?");
}

TEST(OfferLayoutSave, AfterTenSavesItNoLongerAsks) {
  Rig rig("");
  ProblemState ps = PlantWithLayout();
  ps.LayoutsSaved = 10;
  ASSERT_TRUE(rig.Run([&] { OfferLayoutSave(ps, rig.con); }));
  // No key was read, so the question was skipped and not merely answered. The menu prompt still
  // has to appear.
  EXPECT_EQ(rig.backend.used(), 0u);
  EXPECT_EQ(Text(rig.Final(), 21), "Please select your option:");
  EXPECT_FALSE(std::filesystem::exists(rig.dir.path() / "DATA"));
}

// Uses the largest grid, 16 by 38, to show that all 608 cells are written and that the columns run
// fastest.
TEST(OfferLayoutSave, AFullGridIsSavedRowByRow) {
  Rig rig("y\r");
  ProblemState ps;
  ps.DeptCount = 20;
  ps.GridRows = 16;
  ps.GridCols = 38;
  for (int r = 1; r <= 16; ++r)
    for (int c = 1; c <= 38; ++c) ps.LayoutGrid[r][c] = static_cast<int16>((r + c) % 21);
  ps.NodalSize = 5;
  ps.LastScore = -7;
  ps.LayoutScore = 0;  // as after every display
  ASSERT_TRUE(rig.Run([&] { OfferLayoutSave(ps, rig.con); }));
  const std::string layout = rig.dir.Read("DATA/LAYOUT0.DAT");
  std::vector<std::string> lines;
  // Cuts the text at each CR LF and steps over its two characters; anything after the last one
  // would not be counted.
  for (std::size_t at = 0, end; (end = layout.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(layout.substr(at, end - at));
  ASSERT_EQ(lines.size(), 608u);
  EXPECT_EQ(lines[0], " 2 ");    // row 1, column 1
  EXPECT_EQ(lines[37], " 18 ");  // row 1, column 38
  EXPECT_EQ(lines[38], " 3 ");   // row 2, column 1
  EXPECT_EQ(rig.dir.Read("DATA/SCORE0.DAT"), "-7 \r\n");
  EXPECT_EQ(rig.dir.Read("DATA/RL0.DAT"), " 38 \r\n");
  EXPECT_EQ(rig.dir.Read("DATA/BL0.DAT"), " 16 \r\n");
  const std::string nodes = rig.dir.Read("DATA/NODAL0.DAT");
  // A side of 5 gives 25 nodes, one to a line.
  EXPECT_EQ(std::count(nodes.begin(), nodes.end(), '\n'), 25);
}

TEST(OfferLayoutSave, AFailedWriteIsReportedAndCountsAsNoSave) {
  // The first Enter ends the y, the second answers the error message.
  Rig rig("y\r\r");
  std::filesystem::create_directories(rig.dir.path() / "DATA" / "LAYOUT0.DAT");  // a directory in the file's place
  ProblemState ps = PlantWithLayout();
  ASSERT_TRUE(rig.Run([&] { OfferLayoutSave(ps, rig.con); }));
  // Rows 21 and 22 hold the question, so the message starts on 23.
  const std::string message = Text(rig.After(1), 23);
  EXPECT_EQ(message.rfind("FILE ERROR: A:\\DATA\\LAYOUT0.DAT: ", 0), 0u) << message;
  EXPECT_EQ(ps.NextLayoutNumber, 0);
  EXPECT_EQ(ps.LayoutsSaved, 0);
  // The score follows the grid in the chain of writes and is therefore not reached.
  EXPECT_EQ(rig.dir.Read("DATA/SCORE0.DAT"), "");  // nothing after the failure
  EXPECT_EQ(Text(rig.Final(), 21), "Please select your option:");
}

// A letter counts as 0, like a bare Enter. Two or more characters are refused whole: "10" is not
// cut to 1 but asked again, and the 7 after it is taken.
TEST(ChooseSavedLayout, TakesOneDigitEnterForZero) {
  struct Case {
    const char* keys;
    int chosen;
  };
  const Case cases[] = {{"\r", 0}, {"9\r", 9}, {"3\r", 3}, {"x\r", 0}, {"10\r7\r", 7}, {"123\r\r", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    int chosen = -1;
    // The 4 is just the number on the screen; 9 is accepted all the same.
    ASSERT_TRUE(rig.Run([&] { chosen = ChooseSavedLayout(rig.con, 4); }));
    EXPECT_EQ(chosen, c.chosen);
  }
}

TEST(ChooseSavedLayout, AsksBelowTheWarningAndAgainOnAClearedScreen) {
  Rig rig("10\r2\r");
  // Put on row 1, outside the window of rows 6 to 14, so that clearing the window alone would
  // leave it there.
  console::PrintLine(rig.con, "left over");
  ASSERT_TRUE(rig.Run([&] { ChooseSavedLayout(rig.con, 3); }));
  const std::vector<std::string> shown = {
      "*** WARNING: YOU MAY USE THIS OPTION ONLY IF YOU SAVED THE",
      "    INPUT DATA OF A PREVIOUS PROBLEM ***",
      "",
      "WHICH ONE OF THE LAYOUTS WOULD YOU LIKE TO RECALL:  0 THROUGH  3",
      "NOTE: LAYOUTS NUMBERED 0 THROUGH 9",
      "      Hit <Enter> for 0 or type it in",
  };
  for (int k : {0, 1}) {
    SCOPED_TRACE(k);
    // Keys count from 0: '1', '0' and Enter are 0 to 2, so key 3 is the 2 typed at the second
    // asking.
    const console::TextScreen& s = rig.AtKey(k == 0 ? 0 : 3);
    EXPECT_EQ(Text(s, 1), "");
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(Text(s, 6 + static_cast<int>(i)), shown[i]);
    // The bare question mark also shows that the 10 of the first answer was wiped.
    EXPECT_EQ(Text(s, 12), "?");
    EXPECT_EQ(Text(s, 13), "");
  }
}

TEST(LoadSavedProblemWithLayout, RecallsThePlantAndItsLayout) {
  Rig rig("\r");
  CopySavedPlant(rig.dir.path());
  CopyPlantLayout(rig.dir.path());
  ProblemState ps;
  ps.DeptCount = 9;  // cleared by the recall, or left from before
  bool loaded = false;
  ASSERT_TRUE(rig.Run([&] { loaded = LoadSavedProblemWithLayout(ps, rig.con); }));
  ASSERT_TRUE(loaded);
  // The number at the end comes from the count file, which for this plant names layout 0.
  EXPECT_EQ(Text(rig.AtKey(0), 9), "WHICH ONE OF THE LAYOUTS WOULD YOU LIKE TO RECALL:  0 THROUGH  0");
  const ProblemState plant = SavedPlant();
  EXPECT_EQ(ps.DeptCount, 4);
  EXPECT_EQ(ps.RelValue, plant.RelValue);
  EXPECT_EQ(ps.ClosenessTotal, plant.ClosenessTotal);
  EXPECT_EQ(ps.BlockCount, (Table<int16, 22>{0, 10, 12, 8, 6}));
  // 10 + 12 + 8 + 6, which leaves 6 of the 42 cells empty.
  EXPECT_EQ(ps.TotalBlocks, 36);
  EXPECT_EQ(ps.GridRows, 6);
  EXPECT_EQ(ps.GridCols, 7);
  EXPECT_EQ(LayoutRows(ps), PlantLayoutRows());
  EXPECT_EQ(ps.NodalSize, 2);
  EXPECT_EQ(ps.NodalDiagram[1], (Table<int16, 12>{0, 4, 3}));
  EXPECT_EQ(ps.NodalDiagram[2], (Table<int16, 12>{0, 1, 2}));
  EXPECT_EQ(ps.NodalCopy, ps.NodalDiagram);
  EXPECT_EQ(ps.LayoutScore, 1);
}

TEST(LoadSavedProblemWithLayout, GivesBackWhatWasSavedInThisRunAndTheNext) {
  // In order: y saves layout 0, y saves layout 1, 1 recalls the second and a bare Enter recalls
  // the first.
  Rig rig("y\ry\r1\r\r");
  CopySavedPlant(rig.dir.path());
  ProblemState ps = PlantWithLayout();
  ProblemState recalled;
  ASSERT_TRUE(rig.Run([&] {
    OfferLayoutSave(ps, rig.con);  // layout 0
    // Exchanging two cells keeps the number of blocks of each department, without which the recall
    // would refuse the layout.
    std::swap(ps.LayoutGrid[1][1], ps.LayoutGrid[6][3]);
    // Changes the copy and not NodalDiagram. The save writes the copy, so after the recall the
    // exchanged values stand in both tables.
    std::swap(ps.NodalCopy[1][1], ps.NodalCopy[1][2]);
    ps.LastScore = 12;
    OfferLayoutSave(ps, rig.con);  // layout 1
    // The same run: the workspace cleared for the recall, the run's marks kept.
    ClearProblem(ps);
    EXPECT_TRUE(LoadSavedProblemWithLayout(ps, rig.con));
    EXPECT_TRUE(LoadSavedProblemWithLayout(recalled, rig.con));
  }));
  // Neither clearing the problem nor recalling a layout resets the run's counters; otherwise the
  // next save would overwrite layout 0.
  EXPECT_EQ(ps.LayoutsSaved, 2);
  EXPECT_EQ(ps.NextLayoutNumber, 2);
  EXPECT_EQ(rig.dir.Read("DATA/LAYOUTno.DAT"), " 1 \r\n");
  EXPECT_EQ(ps.LayoutGrid[1][1], 1);
  EXPECT_EQ(ps.LayoutGrid[6][3], 4);
  EXPECT_EQ(ps.NodalCopy[1][1], 3);
  EXPECT_EQ(ps.NodalDiagram[1][2], 4);
  EXPECT_EQ(ps.LayoutScore, 12);
  // Saving layout 1 left the files of layout 0 as they were.
  EXPECT_EQ(LayoutRows(recalled), PlantLayoutRows());  // layout 0, chosen with Enter
  EXPECT_EQ(recalled.LayoutScore, 1);

  // A later run numbers from 0 again and replaces layout 0.
  Rig later("y\r\r");
  std::filesystem::copy(rig.dir.path() / "DATA", later.dir.path() / "DATA", std::filesystem::copy_options::recursive);
  ProblemState next = PlantWithLayout();
  std::swap(next.LayoutGrid[6][4], next.LayoutGrid[1][4]);  // a block of 3 into the empty corner
  ProblemState again;
  ASSERT_TRUE(later.Run([&] {
    OfferLayoutSave(next, later.con);
    EXPECT_TRUE(LoadSavedProblemWithLayout(again, later.con));
  }));
  EXPECT_EQ(again.LayoutGrid[6][4], 3);
  // The count file holds the number of the latest save, not the highest one on the disk, so it
  // goes back from 1 to 0.
  EXPECT_EQ(later.dir.Read("DATA/LAYOUTno.DAT"), " 0 \r\n");
  EXPECT_EQ(later.dir.Read("DATA/SCORE1.DAT"), " 12 \r\n");  // layout 1 of the earlier run stays
}

TEST(LoadSavedProblemWithLayout, ABadFileIsNamedAndNothingIsTaken) {
  struct Case {
    const char* keys;                // the layout number, then Enter after the message
    const char* file;                // under DATA
    std::vector<std::string> lines;  // written over the fixture's; none: removed
    const char* reason;
  };
  const Case cases[] = {
      {"\r", "KRV_ND.DAT", {}, "A:\\DATA\\KRV_ND.DAT: cannot open"},
      {"\r", "KRVBL_AR.DAT", {" 10 ", " 12 ", " 8 "}, "A:\\DATA\\KRVBL_AR.DAT: the file ends at line 4 of 4"},
      {"\r", "LAYOUTno.DAT", {}, "A:\\DATA\\LAYOUTNO.DAT: cannot open"},
      {"\r", "LAYOUTno.DAT", {"none"}, "A:\\DATA\\LAYOUTNO.DAT: line 1 holds no number"},
      {"5\r\r", "RL0.DAT", {" 7 "}, "A:\\DATA\\RL5.DAT: cannot open"},  // never saved
      {"\r\r", "RL0.DAT", {" 0 "}, "A:\\DATA\\RL0.DAT: line 1 holds no layout length from 1 to 38"},
      {"\r\r", "RL0.DAT", {" 39 "}, "A:\\DATA\\RL0.DAT: line 1 holds no layout length from 1 to 38"},
      {"\r\r", "BL0.DAT", {" 17 "}, "A:\\DATA\\BL0.DAT: line 1 holds no layout width from 1 to 16"},
      {"\r\r", "BL0.DAT", {}, "A:\\DATA\\BL0.DAT: cannot open"},
      {"\r\r", "LS.DAT", {}, "A:\\DATA\\LS.DAT: cannot open"},
      {"\r\r", "LS.DAT", {" 3 "}, "A:\\DATA\\LS.DAT: holds no nodal size for 4 departments"},
      {"\r\r", "LS.DAT", {" 13 "}, "A:\\DATA\\LS.DAT: line 1 holds no nodal size from 1 to 12"},
      {"\r\r",
       "NODAL0.DAT",
       {" 4 ", " 3 ", " 5 ", " 2 "},
       "A:\\DATA\\NODAL0.DAT: line 3 holds no department from 0 to 4"},
      {"\r\r", "NODAL0.DAT", {" 4 ", " 3 ", " 1 "}, "A:\\DATA\\NODAL0.DAT: the file ends at line 4 of 4"},
      {"\r\r", "LAYOUT0.DAT", std::vector<std::string>(42, "-1 "),
       "A:\\DATA\\LAYOUT0.DAT: line 1 holds no department from 0 to 4"},
      {"\r\r", "LAYOUT0.DAT", std::vector<std::string>(41, " 1 "),
       "A:\\DATA\\LAYOUT0.DAT: the file ends at line 42 of 42"},
      {"\r\r", "SCORE0.DAT", {"one"}, "A:\\DATA\\SCORE0.DAT: line 1 holds no number"},
      {"\r\r", "SCORE0.DAT", {" 40000 "}, "A:\\DATA\\SCORE0.DAT: line 1 holds no score from -32768 to 32767"},
      {"\r", "LAYOUTno.DAT", {" 10 "}, "A:\\DATA\\LAYOUTNO.DAT: line 1 holds no layout number from 0 to 9"},
      {"\r",
       "KRV_SREL.DAT",
       {"A", "U", "U", "E", "O", "Z"},
       "A:\\DATA\\KRV_SREL.DAT: line 6 holds no closeness code A, E, I, O, U or X"},
      // The blocks as the construction lays them, one per block of each count.
      {"\r\r", "LAYOUT0.DAT", std::vector<std::string>(42, " 0 "),
       "A:\\DATA\\LAYOUT0.DAT: lines 1 to 42 hold no department"},
      {"\r\r", "LAYOUT0.DAT", PlantLayoutWith(15, 1),
       "A:\\DATA\\LAYOUT0.DAT: line 38 holds block 11 of department 1, which has 10"},
      {"\r\r", "LAYOUT0.DAT", PlantLayoutWith(36, 0),
       "A:\\DATA\\LAYOUT0.DAT: lines 1 to 42 hold 9 blocks of department 1, not 10"},
      {"\r\r",
       "KRVBL_AR.DAT",
       {" 10 ", " 12 ", " 8 ", " 7 "},
       "A:\\DATA\\LAYOUT0.DAT: lines 1 to 42 hold 6 blocks of department 4, not 7"},
      {"\r\r",
       "LAYOUT0.DAT",
       {std::string(70000, ' ') + "4"},
       "A:\\DATA\\LAYOUT0.DAT: line 1 is longer than 65536 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    Rig rig(c.keys);
    CopySavedPlant(rig.dir.path());
    CopyPlantLayout(rig.dir.path());
    const std::string path = std::string("DATA/") + c.file;
    // An empty list stands for a removed file, so this table cannot ask for a file without lines.
    if (c.lines.empty()) {
      std::filesystem::remove(rig.dir.path() / path);
    } else {
      rig.dir.Write(path, c.lines);
    }
    const std::string screen = RefusedRecall(rig);
    EXPECT_NE(screen.find(std::string("FILE ERROR: ") + c.reason), std::string::npos) << screen;
  }
}

TEST(LoadSavedProblemWithLayout, RefusesWhatIsNotAFileAtOnceAndKeepsEveryFile) {
  struct Case {
    const char* keys;
    const char* file;
    const char* shown;
  };
  // The count file is read before the layout question and the grid after it, hence one and two
  // Enters.
  const Case cases[] = {
      {"\r", "LAYOUTno.DAT", "FILE ERROR: A:\\DATA\\LAYOUTNO.DAT: not a plain file"},
      {"\r\r", "LAYOUT0.DAT", "FILE ERROR: A:\\DATA\\LAYOUT0.DAT: not a plain file"},
  };
  for (const Case& c : cases) {
    for (const host::SpecialFileCase& special : host::SpecialFileCases()) {
      SCOPED_TRACE(std::string(c.file) + " as " + special.what);
      Rig rig(c.keys);
      CopySavedPlant(rig.dir.path());
      CopyPlantLayout(rig.dir.path());
      const std::filesystem::path path = rig.dir.path() / "DATA" / c.file;
      std::filesystem::remove(path);
      host::MakeSpecialFile(path, special.kind);
      // Taken after the special file is in place, so any change found later was made by the
      // recall.
      const auto files = host::Snapshot(rig.dir.path());
      std::string screen;
      // The limit shows that the recall turns the path down without waiting for it to deliver
      // data.
      EXPECT_LT(host::SecondsTaken([&] { screen = RefusedRecall(rig); }), 1.0);
      EXPECT_NE(screen.find(c.shown), std::string::npos) << screen;
      EXPECT_EQ(host::Snapshot(rig.dir.path()), files);
    }
  }
}

}  // namespace
}  // namespace korvel
