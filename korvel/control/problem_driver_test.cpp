#include "korvel/control/problem_driver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/script/rig.h"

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
  const Case cases[] = {
      {"y\r", true, 6, "y"},
      {"Y\r", true, 6, "Y"},
      {"n\r4\rn\r", false, 4, "n"},
      {"N\r4\rN\r", false, 4, "N"},
      {"yes\rmaybe\rn\r5\rn\r", false, 5, "n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    std::filesystem::create_directory(rig.dir.path() / "DATA");
    rig.dir.Write("DATA/KRV_ND.DAT", {" 6 "});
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
  ps.DeptCount = 9;
  EXPECT_FALSE(rig.Run([&] { StartNewProblem(ps, rig.con); }));
  const console::TextScreen& first = rig.AtKey(0);
  EXPECT_EQ(Text(first, 1), "Will you need any of the data from the previous problem (i.e. if you had");
  EXPECT_EQ(Text(first, 2), "requested to save them - Y/N)?");
  EXPECT_EQ(At(first, 1, 1).fg, 6);
  EXPECT_EQ(ps.DeptCount, 0);  // the workspace was cleared
  // Not Y or N: the screen is cleared and the question asked again.
  EXPECT_EQ(Text(rig.Final(), 2), "requested to save them - Y/N)?");
  EXPECT_EQ(Text(rig.Final(), 3), "");
}

TEST(StartNewProblem, AMissingCountFileIsReportedAndTheQuestionAskedAgain) {
  Rig rig("y\r\r");
  ProblemState ps;
  EXPECT_FALSE(rig.Run([&] { StartNewProblem(ps, rig.con); }));
  const console::TextScreen& report = rig.After(1);
  EXPECT_NE(Text(report, 3).find("A:\\DATA\\KRV_ND.DAT"), std::string::npos) << Text(report, 3);
  EXPECT_EQ(Text(report, 4), "Hit ENTER to continue");
  EXPECT_FALSE(ps.ReuseMark);
  EXPECT_EQ(Text(rig.Final(), 2), "requested to save them - Y/N)?");
}

TEST(AskSaveInput, YesWritesTheCountAfterTheDiskMessages) {
  Rig rig("x\ry\r\r");
  ProblemState ps;
  ps.DeptCount = 12;
  std::filesystem::create_directory(rig.dir.path() / "DATA");
  ASSERT_TRUE(rig.Run([&] { AskSaveInput(ps, rig.con); }));
  EXPECT_EQ(ps.SaveInput, "y");
  EXPECT_TRUE(ps.SaveNodalSize);
  EXPECT_EQ(rig.dir.Read("DATA/KRV_ND.DAT"), " 12 \r\n");
  const console::TextScreen& asked = rig.AtKey(0);
  EXPECT_EQ(Text(asked, 8, 12), "Do you wish to SAVE your input data (i.e. # of Depts.,");
  EXPECT_EQ(Text(asked, 9, 12), "Items attributes, REL. chart, AREA/BLOCKS, DISTANCE)");
  EXPECT_EQ(Text(asked, 10, 12), "on disk? (Y/N)?");
  EXPECT_EQ(At(asked, 8, 12).fg, 1);
  EXPECT_EQ(At(asked, 8, 12).bg, 7);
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
  EXPECT_FALSE(std::filesystem::exists(rig.dir.path() / "DATA"));
}

TEST(AskAnotherProblem, TakesYOrNAndHintsOtherwise) {
  struct Case {
    const char* keys;
    bool another;
    int tones;
  };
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
  EXPECT_EQ(rig.Final().col, 9 + 42);
}

}  // namespace
}  // namespace korvel
