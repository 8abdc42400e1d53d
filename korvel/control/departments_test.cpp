/*
 * Checks the department count dialogue and the closeness totals, with scripted keys where a
 * console is needed. The totals tests start from the saved plant of four departments and spoil its
 * totals first, so a correct result can only come from a new computation. Summing is tested alone,
 * then together with its display, its saving and the silent iteration mode.
 */
#include "korvel/control/departments.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/testing/rig.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

using console::Rig;
using console::Text;

TEST(AskDeptCount, RefusesBadAnswersAndAsksAgain) {
  struct Case {
    const char* keys;
    int count;
    const char* row25;  // as shown before the second answer
  };
  // Length is judged before value: "20.5" has four characters and is refused as too long, though
  // it would round to 20. Shorter fractions are rounded, so "1.5" and "2.5" both give 2.
  const Case cases[] = {
      {"7\r", 7, ""},
      {"1234\r3\r", 3, "   TOO LARGE / INVALID"},  // longer than 3 characters
      {"021\r3\r", 3, "   TOO LARGE / INVALID"},   // three characters, value 21
      {"21\r3\r", 3, "   TOO LARGE / INVALID"},
      {"-1\r20\r", 20, " **    INPUT REQUESTED    **"},
      {"0\r1\r", 1, " **    INPUT REQUESTED    **"},
      {"ab\r2\r", 2, " **    INPUT REQUESTED    **"},  // not a number counts as 0
      {"\r2\r", 2, " **    INPUT REQUESTED    **"},
      {"2.5\r", 2, ""},  // halves round to even
      {"1.5\r", 2, ""},
      {"20.5\r19\r", 19, "   TOO LARGE / INVALID"},  // four characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    ProblemState ps;
    ASSERT_TRUE(rig.Run([&] { AskDeptCount(ps, rig.con); }));
    EXPECT_EQ(ps.DeptCount, c.count);
    // When the first answer is accepted the screen has been cleared, so the message row is empty.
    EXPECT_EQ(Text(rig.After(1), 25, 25), c.row25);
  }
}

TEST(AskDeptCount, AsksAtItsPlaceInItsColours) {
  Rig rig("99\r");
  ProblemState ps;
  // 99 is refused and no keys remain for the second prompt, so the run cannot finish and its last
  // screen still shows the refusal.
  EXPECT_FALSE(rig.Run([&] { AskDeptCount(ps, rig.con); }));
  const console::TextScreen& first = rig.AtKey(0);
  EXPECT_EQ(Text(first, 12, 18), "HOW MANY DEPARTMENTS (MAX=20)?");
  EXPECT_EQ(console::At(first, 12, 18).fg, 1);
  EXPECT_EQ(console::At(first, 1, 1).bg, 7);  // the whole screen cleared to white
  const console::TextScreen& refused = rig.Final();
  // The message starts at column 25 with three blanks, which puts its first letter at column 28.
  EXPECT_EQ(console::At(refused, 25, 28).fg, 12);
  EXPECT_EQ(console::At(refused, 25, 28).bg, 7);
  EXPECT_EQ(refused.row, 12);  // asked again on its own row
}

TEST(SumClosenessTotals, AddsTheUpperHalfOfEveryPairToBoth) {
  ProblemState ps = SavedPlant();
  ps.RelValue[4][3] = 100;  // never read
  // The old values must be cleared, not added to, also in slot 5, which lies beyond the four
  // departments.
  ps.ClosenessTotal = {0, 9, 9, 9, 9, 9};
  SumClosenessTotals(ps, ps);
  EXPECT_EQ(ps.ClosenessTotal, (Table<int16, 21>{0, 4, 8, 7, 5}));
  // With two departments only the pair 1,2 is summed, so the total is that single value and still
  // fits 16 bits.
  ps.DeptCount = 2;
  ps.RelValue[1][2] = 30000;
  SumClosenessTotals(ps, ps);
  EXPECT_EQ(ps.ClosenessTotal[1], 30000);
  ps.DeptCount = 3;
  ps.RelValue[1][3] = 30000;
  SumClosenessTotals(ps, ps);
  // 30000 + 30000 = 60000, and 60000 - 65536 = -5536.
  EXPECT_EQ(ps.ClosenessTotal[1], -5536);  // 60000 in 16 bits
}

TEST(ComputeClosenessTotals, ShowsEachTotalAndWaits) {
  Rig rig("\r");
  ProblemState ps = SavedPlant();
  ps.SaveInput = "n";
  ASSERT_TRUE(rig.Run([&] { ComputeClosenessTotals(ps, rig.con); }));
  const console::TextScreen& shown = rig.AtKey(0);
  EXPECT_EQ(Text(shown, 1), "");
  EXPECT_EQ(console::At(shown, 2, 22).ch, ' ');  // the number's trailing blank
  const char* lines[] = {"TOTAL FOR DEPT 1 = 4", "TOTAL FOR DEPT 2 = 8", "TOTAL FOR DEPT 3 = 7",
                         "TOTAL FOR DEPT 4 = 5"};
  // An empty line is printed first, so department d stands on row d + 1.
  for (int d = 1; d <= 4; ++d) EXPECT_EQ(Text(shown, d + 1), lines[d - 1]);
  EXPECT_EQ(Text(shown, 6), "");
  EXPECT_EQ(Text(shown, 7), "Hit RETURN to continue");
  EXPECT_EQ(Text(rig.Final(), 1), "");  // cleared afterwards
  // With saving declined, not even the data directory is created.
  EXPECT_FALSE(std::filesystem::exists(rig.dir.path() / "DATA"));
}

TEST(ComputeClosenessTotals, RecomputesTakenUpTotalsAndSavesWhenAsked) {
  Rig rig("\r");
  ProblemState ps = SavedPlant();
  ps.ReuseInput = "Y";
  ps.SaveInput = "Y";
  // These stand in for totals loaded from disk; they must be replaced even though the input was
  // reused.
  ps.ClosenessTotal = {0, 1, 1, 1, 1};  // from a chart since changed
  ASSERT_TRUE(rig.Run([&] { ComputeClosenessTotals(ps, rig.con); }));
  EXPECT_EQ(ps.ClosenessTotal, SavedPlant().ClosenessTotal);
  EXPECT_EQ(rig.dir.Read("DATA/TOTAL.DAT"), " 4 \r\n 8 \r\n 7 \r\n 5 \r\n");
}

TEST(ComputeClosenessTotals, SilentAndUnsavedInTheIteration) {
  // With no keys at all, a wait for Enter would make the run fail.
  Rig rig("");
  ProblemState ps = SavedPlant();
  ps.IterationMode = true;
  // Saving is asked for on purpose: the iteration mode has to win over it.
  ps.SaveInput = "Y";
  ps.ClosenessTotal = {};
  ASSERT_TRUE(rig.Run([&] { ComputeClosenessTotals(ps, rig.con); }));  // no key waited for
  EXPECT_EQ(ps.ClosenessTotal, SavedPlant().ClosenessTotal);
  EXPECT_EQ(Text(rig.Final(), 2), "");
  EXPECT_FALSE(std::filesystem::exists(rig.dir.path() / "DATA"));
}

}  // namespace
}  // namespace korvel
