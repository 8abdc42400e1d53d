/*
 * Runs the savers and loaders of the input files on a Rig, which brings a scratch drive, scripted
 * keys and the screens seen as the keys are read, and checks file bytes, messages and the
 * resulting ProblemState. Save tests compare whole files, down to the blanks round a number. Tests
 * of a refused LoadSavedProblem copy the saved plant of four departments, whose pair files hold
 * six lines in the order (1,2), (1,3), (1,4), (2,3), (2,4), (3,4), and spoil one file. They go
 * through RefusedLoad, which compares the state before and after and hands back the message.
 */
#include "korvel/store/input_files.h"

#include <gtest/gtest.h>

#include "console/testing/rig.h"
#include "host/testing/not_plain_files.h"
#include "korvel/store/data_files.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

using console::Rig;
using console::Text;

// Adds the CR LF that ends every saved line, so a comparison covers the exact bytes: Lines({" 1
// "}) is " 1 \r\n". A positive number has a blank where a negative one has its minus sign, and
// both end in a blank.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string body;
  for (const char* line : lines) body += std::string(line) + "\r\n";
  return body;
}

// A problem already under way, which a failed load must leave alone.
ProblemState ProblemUnderWay() {
  // The department count of 3 differs from the saved plant's 4, so a load that had taken even the
  // first file would show. Both halves of the chart are filled, as the loader itself would leave
  // them.
  ProblemState ps;
  ps.DeptCount = 3;
  ps.ItemCount = 1;
  ps.RouteCount[1][3] = 5;
  ps.RouteItems[1][3] = {1};
  ps.RelCode[1][2] = ps.RelCode[2][1] = "X";
  ps.RelValue[1][2] = ps.RelValue[2][1] = -1;
  ps.ClosenessTotal[1] = -1;
  ps.CodeValues = {5, 4, 3, 2, 1, -2};
  return ps;
}

// The message the load left on the screen, and whether it kept `ps`.
std::string RefusedLoad(Rig& rig, ProblemState& ps) {
  // The load gets `ps` by reference, so the copy to compare with must be taken first.
  const ProblemState before = ps;
  // Starts as true so that a load that never ran cannot pass for a refusal.
  bool loaded = true;
  EXPECT_TRUE(rig.Run([&] { loaded = LoadSavedProblem(ps, rig.con); }));
  EXPECT_FALSE(loaded);
  ExpectSameInput(ps, before);
  // Two rows are joined because a message can be wider than the screen: the one about a closeness
  // code in KRV_SREL.DAT has 83 characters and runs on into row 2.
  return Text(rig.AtKey(0), 1) + Text(rig.AtKey(0), 2);
}

// Checks both directions on the same table. Letters go on where the digits stop, so 9, 10, 11 is
// "9AB" and 20 is "K"; repeated items and their order are kept, and an empty text is a valid list
// of no items.
TEST(ItemLists, DigitsThenLetters) {
  struct Case {
    std::vector<int16> items;
    const char* text;
  };
  const Case cases[] = {
      {{}, ""}, {{3, 7, 9}, "379"}, {{1, 1, 2}, "112"}, {{9, 10, 11}, "9AB"}, {{20, 1}, "K1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ItemListText(c.items), c.text);
    // The 99 must be gone afterwards: parsing replaces the list and does not append to it.
    std::vector<int16> back = {99};
    ASSERT_TRUE(ParseItemList(c.text, &back));
    EXPECT_EQ(back, c.items);
  }
  // 0 names no item, L would be item 21, and small letters are not taken for capitals. "12-" goes
  // wrong after two good characters, which shows that `items` stays as it was unless the whole
  // text can be read.
  for (const char* bad : {"0", "1 2", "L", "a", "12-"}) {
    SCOPED_TRACE(bad);
    std::vector<int16> kept = {5};
    EXPECT_FALSE(ParseItemList(bad, &kept));
    EXPECT_EQ(kept, (std::vector<int16>{5}));
  }
}

TEST(SaveItemsAndChart, PairFilesFollowThePairOrder) {
  Rig rig("");
  ProblemState ps;
  ps.DeptCount = 4;
  ps.ItemCount = 1;
  // Element 0 is a filler, since attributes count from 1; the four lines of the file start with
  // the 30.
  ps.ItemAttr[1] = {0, 30, 20, 10, 500};
  // Each pair (i, j) gets 10 i + j, so the file shows the order it is in.
  for (int i = 1; i < 4; ++i) {
    for (int j = i + 1; j <= 4; ++j) {
      ps.RouteCount[i][j] = static_cast<int16>(10 * i + j);
      ps.RelValue[i][j] = static_cast<int16>(-(10 * i + j));
      // Gives each pair a letter of its own: (1, 2) is 'A' + 1 = B and (3, 4) is 'A' + 8 + 3 = L.
      // Most of them are no closeness codes, but the saver writes the chart as it stands and
      // leaves the checking to the loader.
      ps.RelCode[i][j] = std::string(1, static_cast<char>('A' + 4 * (i - 1) + (j - 1)));
    }
  }
  ps.RouteCount[1][3] = 0;  // a pair with no moves
  // Zero and a negative number side by side: " 0 " keeps the leading blank, "-1 " does not.
  ps.RelValue[2][4] = 0;
  ps.RelValue[3][4] = -1;
  // Three items against a route count of 12. The saver does not compare the two, while the loader
  // refuses a list whose length differs from its count.
  ps.RouteItems[1][2] = {1, 1, 1};
  ps.RouteItems[3][4] = {1};
  ps.RouteCount[4][3] = 7;  // the lower half is never written
  ASSERT_TRUE(rig.Run([&] { SaveItemsAndChart(ps, rig.con); }));
  EXPECT_EQ(rig.dir.Read("DATA/KRV_ITEM.DAT"), Lines({" 1 "}));
  EXPECT_EQ(rig.dir.Read("DATA/KRV_CNTI.DAT"), Lines({" 12 ", " 0 ", " 14 ", " 23 ", " 24 ", " 34 "}));
  // A pair without items still gets its empty line; without it every later list would move up to
  // the wrong pair.
  EXPECT_EQ(rig.dir.Read("DATA/KRV_INUM.DAT"), Lines({"111", "", "", "", "", "1"}));
  EXPECT_EQ(rig.dir.Read("DATA/KRV_IATT.DAT"), Lines({" 30 ", " 20 ", " 10 ", " 500 "}));
  EXPECT_EQ(rig.dir.Read("DATA/KRV_REL.DAT"), Lines({"-12 ", "-13 ", "-14 ", "-23 ", " 0 ", "-1 "}));
  EXPECT_EQ(rig.dir.Read("DATA/KRV_SREL.DAT"), Lines({"B", "C", "D", "G", "H", "L"}));
}

// The six values go to their files in the order A, E, I, O, U, X, checked here at the first, third
// and last. The chart lines come from RelValue as stored: none turns into 20 although the first
// code value is now 20.
TEST(SaveCodeValues, WritesTheNumericChartAndSixValues) {
  Rig rig("");
  ProblemState ps = SavedPlant();
  ps.CodeValues = {20, 3, 0, 1, 0, -5};
  ASSERT_TRUE(rig.Run([&] { SaveCodeValues(ps, rig.con); }));
  EXPECT_EQ(rig.dir.Read("DATA/KRV_REL.DAT"), Lines({" 4 ", " 0 ", " 0 ", " 3 ", " 1 ", " 4 "}));
  EXPECT_EQ(rig.dir.Read("DATA/KRV_VA.DAT"), Lines({" 20 "}));
  EXPECT_EQ(rig.dir.Read("DATA/KRV_VI.DAT"), Lines({" 0 "}));
  EXPECT_EQ(rig.dir.Read("DATA/KRV_VX.DAT"), Lines({"-5 "}));
}

TEST(SaveItemsAndChart, AFailedWriteIsShownOnceAndStopsTheBatch) {
  Rig rig("\r");
  // A plain file named DATA keeps the folder from being made or entered, so the very first file of
  // the batch fails.
  rig.dir.Write("DATA", {"a file where the folder should be"});
  const ProblemState ps = SavedPlant();
  ASSERT_TRUE(rig.Run([&] { SaveItemsAndChart(ps, rig.con); }));  // one Enter was enough
  // Only the front of the message is compared, because the reason after it is the system's own
  // wording.
  EXPECT_EQ(Text(rig.AtKey(0), 1).rfind("FILE ERROR: A:\\DATA\\KRV_ITEM.DAT: ", 0), 0u) << Text(rig.AtKey(0), 1);
}

TEST(LoadSavedProblem, ReadsTheSavedPlant) {
  // No keys are scripted: a load that succeeds asks nothing and waits for nothing.
  Rig rig("");
  CopySavedPlant(rig.dir.path());
  ProblemState ps;
  ASSERT_TRUE(rig.Run([&] { EXPECT_TRUE(LoadSavedProblem(ps, rig.con)); }));
  ExpectSameInput(ps, SavedPlant());
  EXPECT_EQ(ps.RelCode[2][2], "");  // the diagonal is not the loader's
}

// Saves a changed plant with the three savers and reads it into an empty state. The changes push
// the formats to their limits: items written as letters, the full item count, the largest
// attribute and a code value of -20.
TEST(LoadSavedProblem, GivesBackWhatWasSavedSymmetricAgain) {
  Rig rig("");
  ProblemState saved = SavedPlant();
  // Saved as "21CK". The route count below must be 4, the length of this list, and the item count
  // must reach 20, or the loader would refuse the line.
  saved.RouteItems[1][4] = {2, 1, 12, 20};
  saved.RouteCount[1][4] = 4;
  saved.ItemCount = 20;
  // Raising the item count makes the loader expect four attributes for each of the 20 items, each
  // from 1 to 9998, so items 3 to 20 need values as well.
  for (int item = 3; item <= 20; ++item) saved.ItemAttr[item] = {0, 9998, 1, 2, static_cast<int16>(item)};
  saved.CodeValues = {-20, 3, 2, 1, 0, 7};
  std::string err;
  ASSERT_TRUE(rig.Run([&] {
    // None of the savers called below writes the department count, and the loader needs it to know
    // how many pairs to read. A failed ASSERT in here leaves just the lambda, not the test.
    ASSERT_TRUE(WriteNumberFile(rig.con, kDeptCountFile, {4}, &err)) << err;
    SaveItemsAndChart(saved, rig.con);
    SaveCodeValues(saved, rig.con);
    SaveClosenessTotals(saved, rig.con);
  }));
  ProblemState loaded;
  ASSERT_TRUE(rig.Run([&] { EXPECT_TRUE(LoadSavedProblem(loaded, rig.con)); }));
  ExpectSameInput(loaded, saved);
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) {
      // The files hold only pairs with i < j, so the lower half can come from nowhere but the
      // loader's mirroring.
      EXPECT_EQ(loaded.RelValue[i][j], loaded.RelValue[j][i]);
      EXPECT_EQ(loaded.RelCode[i][j], loaded.RelCode[j][i]);
    }
  }
}

TEST(LoadSavedProblem, ABadFileIsNamedAndNothingIsTaken) {
  struct Case {
    const char* file;                // under DATA
    std::vector<std::string> lines;  // written over the fixture's
    bool remove;                     // or the file is taken away
    const char* reason;              // what the message says
  };
  const Case cases[] = {
      {"KRV_ND.DAT", {}, true, "A:\\DATA\\KRV_ND.DAT: cannot open"},
      {"KRV_ND.DAT", {" 21 "}, false, "A:\\DATA\\KRV_ND.DAT: line 1 holds no department count from 1 to 20"},
      {"KRV_ND.DAT", {" 65540 "}, false, "A:\\DATA\\KRV_ND.DAT: line 1 holds no department count"},  // 4 in 16 bits
      {"KRV_ITEM.DAT", {" 0 "}, false, "A:\\DATA\\KRV_ITEM.DAT: line 1 holds no item count from 1 to 20"},
      {"KRV_CNTI.DAT",
       {" 2 ", " 0 ", " 0 ", " 1 ", " 1 ", " 461 "},
       false,
       "A:\\DATA\\KRV_CNTI.DAT: line 6 holds no move count from 0 to 460"},
      {"KRV_CNTI.DAT", {" 2 ", " 0 ", " 0 ", " 1 ", " 1 "}, false, "A:\\DATA\\KRV_CNTI.DAT: the file ends at line 6"},
      {"KRV_INUM.DAT", {"12", "", "", "1", "2x", "12"}, false, "A:\\DATA\\KRV_INUM.DAT: line 5 holds no item list"},
      // One item per move of KRV_CNTI, and only items the plant has.
      {"KRV_INUM.DAT", {"1", "", "", "1", "2", "12"}, false, "A:\\DATA\\KRV_INUM.DAT: line 1 holds no item list"},
      {"KRV_INUM.DAT", {"12", "", "", "1", "2", "123"}, false, "A:\\DATA\\KRV_INUM.DAT: line 6 holds no item list"},
      {"KRV_INUM.DAT", {"12", "", "", "1", "3", "12"}, false, "A:\\DATA\\KRV_INUM.DAT: line 5 holds no item list"},
      {"KRV_IATT.DAT",
       {" 24 ", " 4 ", " 12 ", " 100 ", " 8 ", " 8 ", " 5 "},
       false,
       "A:\\DATA\\KRV_IATT.DAT: the file ends at line 8"},
      // What the item grid refuses: 0 (never entered) and more than 9998.
      {"KRV_IATT.DAT",
       {" 24 ", " 4 ", " 12 ", " 100 ", " 8 ", " 0 ", " 5 ", " 40 "},
       false,
       "A:\\DATA\\KRV_IATT.DAT: line 6 holds no item attribute from 1 to 9998"},
      {"KRV_IATT.DAT",
       {" 24 ", " 4 ", " 12 ", " 9999 ", " 8 ", " 8 ", " 5 ", " 40 "},
       false,
       "A:\\DATA\\KRV_IATT.DAT: line 4 holds no item attribute from 1 to 9998"},
      {"KRV_REL.DAT", {" 4 ", " 0 ", "E", " 3 ", " 1 ", " 4 "}, false, "A:\\DATA\\KRV_REL.DAT: line 3 holds no number"},
      {"KRV_REL.DAT",
       {" 4 ", " 0 ", " 0 ", " 3 ", " 1 ", " 21 "},
       false,
       "A:\\DATA\\KRV_REL.DAT: line 6 holds no closeness value from -20 to 20"},
      {"KRV_SREL.DAT", {"A"}, false, "A:\\DATA\\KRV_SREL.DAT: the file ends at line 2"},
      {"TOTAL.DAT", {" 4 ", " 8 ", " 7 "}, false, "A:\\DATA\\TOTAL.DAT: the file ends at line 4"},
      // Three pairs of values from -20 to 20 give no total beyond 60.
      {"TOTAL.DAT",
       {" 4 ", "-999 ", " 7 ", " 5 "},
       false,
       "A:\\DATA\\TOTAL.DAT: line 2 holds no closeness total from -60 to 60"},
      {"KRV_VE.DAT", {" 21 "}, false, "A:\\DATA\\KRV_VE.DAT: line 1 holds no code value from -20 to 20"},
      {"KRV_VX.DAT", {}, true, "A:\\DATA\\KRV_VX.DAT: cannot open"},
      {"KRV_CNTI.DAT",
       {" 2 ", std::string(70000, ' ') + "0", " 0 ", " 1 ", " 1 ", " 2 "},
       false,
       "A:\\DATA\\KRV_CNTI.DAT: line 2 is longer than 65536 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.reason);
    // The single Enter answers the wait after the message. Each case has a Rig and so a drive of
    // its own.
    Rig rig("\r");
    CopySavedPlant(rig.dir.path());
    const std::string path = std::string("DATA/") + c.file;
    if (c.remove) {
      std::filesystem::remove(rig.dir.path() / path);
    } else {
      rig.dir.Write(path, c.lines);
    }
    ProblemState ps = ProblemUnderWay();
    const std::string message = RefusedLoad(rig, ps);
    // Searched for rather than compared whole, since some reasons in the table give only the front
    // part of the message.
    EXPECT_NE(message.find(std::string("FILE ERROR: ") + c.reason), std::string::npos) << message;
  }
}

TEST(LoadSavedProblem, TakesOnlyClosenessCodesFromTheLetterChart) {
  struct Case {
    const char* what;
    std::string code;  // for the fourth pair, (2, 3)
  };
  const Case cases[] = {
      {"a blank line", ""},
      {"another letter", "Q"},
      {"the diagonal's S", "S"},
      {"a lower-case code", "e"},
      {"a code and a blank", "E "},
      {"an escape sequence", "\x1b[31mE"},
      {"a line of ten thousand codes", std::string(10000, 'E')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig("\r");
    CopySavedPlant(rig.dir.path());
    rig.dir.Write("DATA/KRV_SREL.DAT", {"A", "U", "U", c.code, "O", "A"});
    ProblemState ps = ProblemUnderWay();
    const std::string message = RefusedLoad(rig, ps);
    EXPECT_NE(message.find("FILE ERROR: A:\\DATA\\KRV_SREL.DAT: line 4 holds no closeness code A, E, I, O, U or X"),
              std::string::npos)
        << message;
  }
  // Every code the chart can hold, X from the editor among them.
  Rig rig("");
  CopySavedPlant(rig.dir.path());
  // Four departments make six pairs, just enough to try each of the six codes once. The numeric
  // chart is left as it was: the loader takes letters that do not match it.
  rig.dir.Write("DATA/KRV_SREL.DAT", {"A", "E", "I", "O", "U", "X"});
  ProblemState ps;
  ASSERT_TRUE(rig.Run([&] { EXPECT_TRUE(LoadSavedProblem(ps, rig.con)); }));
  EXPECT_EQ(ps.RelCode[3][4], "X");
  EXPECT_EQ(ps.RelCode[4][3], "X");
}

// Tries the first file read and a later one, so that a refusal is also seen once part of the input
// has been taken in.
TEST(LoadSavedProblem, RefusesWhatIsNotAFileAtOnceAndKeepsEveryFile) {
  for (const char* file : {"KRV_ND.DAT", "KRV_SREL.DAT"}) {
    for (const host::SpecialFileCase& c : host::SpecialFileCases()) {
      SCOPED_TRACE(std::string(file) + " as " + c.what);
      Rig rig("\r");
      CopySavedPlant(rig.dir.path());
      const std::filesystem::path path = rig.dir.path() / "DATA" / file;
      // The copied file has to go first, or its name would not be free for the special one.
      std::filesystem::remove(path);
      host::MakeSpecialFile(path, c.kind);
      const auto files = host::Snapshot(rig.dir.path());
      ProblemState ps = ProblemUnderWay();
      std::string message;
      // The refusal must come from what the path is, without waiting for content that may never
      // arrive.
      EXPECT_LT(host::SecondsTaken([&] { message = RefusedLoad(rig, ps); }), 1.0);
      EXPECT_NE(message.find(std::string("FILE ERROR: A:\\DATA\\") + file + ": not a plain file"), std::string::npos)
          << message;
      EXPECT_EQ(host::Snapshot(rig.dir.path()), files);
    }
  }
}

// The limit on the sum is 608, the cells of a grid of 16 rows by 38 columns: 600 + 6 + 1 + 1 just
// fits and one block more does not. Each department needs at least one block.
TEST(LoadBlockCounts, TakesCountsALayoutCanHold) {
  struct Case {
    std::vector<std::string> lines;
    bool ok;
    int total;
  };
  const Case cases[] = {
      {{" 10 ", " 12 ", " 8 ", " 6 "}, true, 36},
      {{" 600 ", " 6 ", " 1 ", " 1 "}, true, 608},
      {{" 600 ", " 6 ", " 2 ", " 1 "}, false, 0},  // 609
      {{" 10 ", " 0 ", " 8 ", " 6 "}, false, 0},
      {{" 10 ", "-2 ", " 8 ", " 6 "}, false, 0},
      {{" 10 ", " 12 ", " 8 "}, false, 0},
      {{" 10 ", " 12 ", " 8 ", " 6 ", " 99 "}, true, 36},  // a longer file from a larger plant
      {{" 65537 ", " 12 ", " 8 ", " 6 "}, false, 0},       // too many, though 1 in 16 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.lines));
    Rig rig("");
    std::filesystem::create_directory(rig.dir.path() / "DATA");
    rig.dir.Write("DATA/KRVBL_AR.DAT", c.lines);
    ProblemState ps;
    ps.DeptCount = 4;
    // Old values that a refused file must leave standing, in the counts as well as in the total.
    ps.BlockCount[1] = 3;
    ps.TotalBlocks = 3;
    std::string err;
    EXPECT_EQ(LoadBlockCounts(ps, rig.con, &err), c.ok) << err;
    if (c.ok) {
      EXPECT_EQ(ps.TotalBlocks, c.total);
      EXPECT_EQ(ps.BlockCount[1], std::stoi(c.lines[0]));
      // The fifth line, 99 in one case, lies beyond the four departments and must not be read into
      // the table.
      EXPECT_EQ(ps.BlockCount[5], 0);
    } else {
      EXPECT_EQ(ps.BlockCount[1], 3);
      EXPECT_EQ(ps.TotalBlocks, 3);
      EXPECT_EQ(err.rfind("A:\\DATA\\KRVBL_AR.DAT: ", 0), 0u) << err;
    }
  }
}

TEST(SaveBlockCountsAndTotals, OneLinePerDepartment) {
  Rig rig("");
  ProblemState ps = SavedPlant();
  // Element 0 is a filler, and the 99 belongs to a fifth department the plant does not have;
  // neither may reach the file.
  ps.BlockCount = {0, 10, 12, 8, 6, 99};
  ps.ClosenessTotal[2] = -3;
  ASSERT_TRUE(rig.Run([&] {
    SaveBlockCounts(ps, rig.con);
    SaveClosenessTotals(ps, rig.con);
  }));
  EXPECT_EQ(rig.dir.Read("DATA/KRVBL_AR.DAT"), Lines({" 10 ", " 12 ", " 8 ", " 6 "}));
  EXPECT_EQ(rig.dir.Read("DATA/TOTAL.DAT"), Lines({" 4 ", "-3 ", " 7 ", " 5 "}));
}

}  // namespace
}  // namespace korvel
