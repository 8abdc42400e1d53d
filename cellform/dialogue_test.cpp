/*
 * Drives the questions and the failure screen with scripted keys and compares the text they leave
 * on the screen. Each test gives its keys to a Rig, calls one dialogue function inside Run, then
 * reads rows of the final screen or of an earlier one. A key string with several \r holds the
 * refused answers first and the accepted one last.
 */
#include "cellform/dialogue.h"

#include <gtest/gtest.h>

#include "console/testing/rig.h"

namespace cellform {
namespace {

using console::Rig;
using console::Text;

TEST(AskNumber, TakesOnlyANumberAndTakesEmptyAsZero) {
  struct Case {
    const char* keys;
    float value;
    int redos;
  };
  const Case cases[] = {
      {"5\r", 5, 0},      {"\r", 0, 0},       {"  \r", 0, 0},     {" 2.5 \r", 2.5f, 0}, {"-.25\r", -.25f, 0},
      {"1E3\r", 1000, 0}, {"abc\r7\r", 7, 1}, {"1,2\r3\r", 3, 1}, {"12x\r\r", 0, 1},    {"x\ry\r4\r", 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    // No case expects -1, so a value left unassigned cannot pass for the 0 of a blank answer.
    float value = -1;
    ASSERT_TRUE(rig.Run([&] { value = AskNumber(rig.con, "GIVE THE PERCENTAGE"); }));
    EXPECT_EQ(value, c.value);
    int redos = 0;
    // Each refusal leaves its own line on the screen: "x\ry\r4\r" must show two.
    for (int row = 1; row <= 25; ++row) redos += Text(rig.Final(), row) == "Redo from start";
    EXPECT_EQ(redos, c.redos);
  }
}

TEST(AskNumber, RedoFromStartOnTheNextLineThenTheQuestionAgain) {
  Rig rig("ab\r3\r");
  console::MoveCursor(rig.con, 8, 14);
  ASSERT_TRUE(rig.Run([&] { AskNumber(rig.con, "GIVE THE NUMBER OF MACHINES"); }));
  // Here "ab" has been refused and the 3 is not yet typed. The question comes back at column 1 of
  // row 10, not at column 14 where it first stood.
  const console::TextScreen& again = rig.After(1);
  EXPECT_EQ(Text(again, 8, 14), "GIVE THE NUMBER OF MACHINES? ab");
  EXPECT_EQ(Text(again, 9), "Redo from start");
  EXPECT_EQ(Text(again, 10), "GIVE THE NUMBER OF MACHINES?");
  EXPECT_EQ(Text(rig.Final(), 10), "GIVE THE NUMBER OF MACHINES? 3");
}

TEST(AskNumber, ACellShowsNoPrompt) {
  Rig rig("1\r");
  console::MoveCursor(rig.con, 5, 8);
  ASSERT_TRUE(rig.Run([&] { AskNumber(rig.con, "", false); }));
  // Seven blanks fill columns 1 to 7, so the digit stands at column 8 with no question mark before
  // it.
  EXPECT_EQ(Text(rig.Final(), 5), "       1");
}

TEST(AskTwoNumbers, TwoNumbersSeparatedByAComma) {
  struct Case {
    const char* keys;
    float first, second;
    int redos;
  };
  // A missing number beside a comma counts as 0, but a missing comma or a third number is refused.
  const Case cases[] = {
      {"3,4\r", 3, 4, 0},
      {" 3 , 4 \r", 3, 4, 0},
      {"\r", 0, 0, 0},
      {"3,\r", 3, 0, 0},
      {",2\r", 0, 2, 0},
      {"3\r1,2\r", 1, 2, 1},
      {"1,2,3\r5,6\r", 5, 6, 1},
      {"a,1\r2,b\r2,2\r", 2, 2, 2},
      {"2.5,1.5\r", 2.5f, 1.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    std::pair<float, float> value;
    ASSERT_TRUE(rig.Run([&] { value = AskTwoNumbers(rig.con, "ENTER COORDINATES FOR CORRECTION JOB NO,M/C NO"); }));
    EXPECT_EQ(value.first, c.first);
    EXPECT_EQ(value.second, c.second);
    int redos = 0;
    for (int row = 1; row <= 25; ++row) redos += Text(rig.Final(), row) == "Redo from start";
    EXPECT_EQ(redos, c.redos);
  }
}

TEST(ShowFailure, StaysUntilAKey) {
  Rig rig("x");
  // Gives ShowFailure something to clear, so that an empty row 1 tells.
  console::Print(rig.con, "old text");
  ASSERT_TRUE(rig.Run([&] { ShowFailure(rig.con, "FILE ERROR: a.dat: cannot open"); }));
  const console::TextScreen& shown = rig.AtKey(0);
  EXPECT_EQ(Text(shown, 1), "");
  EXPECT_EQ(Text(shown, 10), "   FILE ERROR: a.dat: cannot open");
  // Fourteen blanks put the text at column 15.
  EXPECT_EQ(Text(shown, 22), "              PRESS ANY KEY TO CONTINUE");
}

}  // namespace
}  // namespace cellform
