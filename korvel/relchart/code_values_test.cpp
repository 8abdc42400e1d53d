/*
 * Drives the code-value dialogue with scripted keystrokes and checks what it stores, shows and
 * writes to disk, then checks the step from chart letters to numbers without a screen. Run returns
 * true when the dialogue ends within its keys and false when it is still asking, which is how a
 * test stops at a question. Both parts meet in CodeValues and RelValue: the dialogue fills the
 * first, and the pair table follows from it and the letters.
 */
#include "korvel/relchart/code_values.h"

#include <gtest/gtest.h>

#include "console/testing/rig.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

using console::At;
using console::Rig;
using console::Text;

using Values = std::array<int16, 6>;

TEST(SetCodeValues, TypedValuesAndTheirRefusals) {
  struct Case {
    const char* keys;
    Values values;
    const char* refusal;  // shown after the first value typed, or ""
  };
  // A refused value is asked for again, so 0 and then 5 stores 5 for A. A typed 0 is INVALID; 99
  // is the way to enter it, and gives -1 for X. Halves round to the even number: 2.5 becomes 2 and
  // 3.5 becomes 4.
  const Case cases[] = {
      {"n\r", kDefaultCodeValues, ""},
      {"x\rN\r", kDefaultCodeValues, ""},
      {"y\r5\r4\r3\r2\r1\r-2\r", {5, 4, 3, 2, 1, -2}, ""},
      {"y\r20\r-20\r3\r2\r1\r-2\r", {20, -20, 3, 2, 1, -2}, ""},
      {"y\r99\r4\r3\r2\r99\r99\r", {0, 4, 3, 2, 0, -1}, ""},
      {"y\r0\r5\r4\r3\r2\r1\r-2\r", {5, 4, 3, 2, 1, -2}, " INVALID"},
      {"y\r21\r5\r4\r3\r2\r1\r-2\r", {5, 4, 3, 2, 1, -2}, " INVALID"},
      {"y\r-21\r5\r4\r3\r2\r1\r-2\r", {5, 4, 3, 2, 1, -2}, " INVALID"},
      {"y\r100\r5\r4\r3\r2\r1\r-2\r", {5, 4, 3, 2, 1, -2}, " INVALID"},
      {"y\rab\r5\r4\r3\r2\r1\r-2\r", {5, 4, 3, 2, 1, -2}, " INVALID"},
      {"y\r1000\r5\r4\r3\r2\r1\r-2\r", {5, 4, 3, 2, 1, -2}, " TOO LARGE!"},
      {"y\r.5\r2.5\r3.5\r1\r1\r1\r1\r", {2, 4, 1, 1, 1, 1}, " INVALID"},  // .5 rounds to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    ProblemState ps;
    ps.CodeValues = {9, 9, 9, 9, 9, 9};  // typed or loaded earlier
    ASSERT_TRUE(rig.Run([&] { SetCodeValues(ps, rig.con); }));
    EXPECT_EQ(ps.CodeValues, c.values);
    if (*c.refusal != '\0') {
      // The y is the first entry and the refused value the second; the refusal stands one row
      // above the cursor.
      const console::TextScreen& refused = rig.After(2);
      EXPECT_EQ(Text(refused, refused.row - 1), c.refusal);
    }
  }
}

TEST(SetCodeValues, AsksAtRow22InBrownOnCyan) {
  Rig rig("y\r");
  ProblemState ps;
  EXPECT_FALSE(rig.Run([&] { SetCodeValues(ps, rig.con); }));
  const console::TextScreen& asked = rig.AtKey(0);
  EXPECT_EQ(Text(asked, 22), "Do you wish to CHANGE the default values for the relationship");
  EXPECT_EQ(Text(asked, 23), " codes (A=4,E=3,I=2,O=1,U=0,X=-1) (Y/N)?");
  EXPECT_EQ(At(asked, 22, 1).fg, 6);
  EXPECT_EQ(At(asked, 22, 1).bg, 3);
  EXPECT_EQ(Text(rig.Final(), 25), "... A =?");
}

TEST(SetCodeValues, AnXValueTurnsNegativeOnlyWhenAPairUsesIt) {
  struct Case {
    bool x_pair;
    int16 x_value;  // as kept and saved
  };
  for (const Case& c : {Case{true, -5}, Case{false, 5}}) {
    SCOPED_TRACE(c.x_pair);
    Rig typed("y\r4\r3\r2\r1\r99\r5\r");
    ProblemState ps = SavedPlant();
    ps.SaveInput = "Y";
    if (c.x_pair) ps.RelCode[1][3] = ps.RelCode[3][1] = "X";
    ASSERT_TRUE(typed.Run([&] { SetCodeValues(ps, typed.con); }));
    EXPECT_EQ(ps.CodeValues[5], c.x_value);
    EXPECT_EQ(ps.RelValue[1][3], c.x_pair ? -5 : 0);
    EXPECT_EQ(ps.RelValue[3][1], ps.RelValue[1][3]);
    EXPECT_EQ(typed.dir.Read("DATA/KRV_VX.DAT"), c.x_pair ? "-5 \r\n" : " 5 \r\n");
    // One line per pair in the order 1-2, 1-3, 1-4, 2-3, 2-4, 3-4, so the X pair is the second; a
    // minus sign takes the place of the leading space.
    EXPECT_EQ(typed.dir.Read("DATA/KRV_REL.DAT"),
              c.x_pair ? " 4 \r\n-5 \r\n 0 \r\n 3 \r\n 1 \r\n 4 \r\n" : " 4 \r\n 0 \r\n 0 \r\n 3 \r\n 1 \r\n 4 \r\n");
  }
}

TEST(RelValuesFromCodes, EveryLetterItsValue) {
  ProblemState ps;
  ps.DeptCount = 4;
  ps.CodeValues = {10, 8, 6, 4, 2, 3};
  const char* codes[] = {"A", "E", "I", "O", " ", "U"};
  int p = 0;
  // Four departments give six pairs, filled row by row, so the blank lands on 2-4 and the U on
  // 3-4.
  for (int i = 1; i < 4; ++i)
    for (int j = i + 1; j <= 4; ++j) ps.RelCode[i][j] = codes[p++];
  ps.RelCode[2][1] = "X";  // only the upper half is read
  RelValuesFromCodes(ps, ps);
  EXPECT_EQ(ps.RelValue[1][2], 10);
  EXPECT_EQ(ps.RelValue[1][3], 8);
  EXPECT_EQ(ps.RelValue[1][4], 6);
  EXPECT_EQ(ps.RelValue[2][3], 4);
  EXPECT_EQ(ps.RelValue[2][4], 2);  // a blank counts as U
  EXPECT_EQ(ps.RelValue[3][4], 2);
  EXPECT_EQ(ps.RelValue[2][1], 10);
  EXPECT_EQ(ps.RelValue[4][3], 2);
  EXPECT_EQ(ps.CodeValues[5], 3);   // no X pair: X stays positive
  EXPECT_EQ(ps.RelValue[2][2], 0);  // the diagonal is not set
  ps.RelCode[3][4] = "Q";           // anything else is taken as X
  // This run turns the stored X value from 3 to -3 and gives the pair the same.
  RelValuesFromCodes(ps, ps);
  EXPECT_EQ(ps.RelValue[3][4], -3);
  EXPECT_EQ(ps.CodeValues[5], -3);
}

}  // namespace
}  // namespace korvel
