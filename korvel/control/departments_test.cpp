#include "korvel/control/departments.h"

#include <gtest/gtest.h>

#include "console/script/rig.h"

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
    EXPECT_EQ(Text(rig.After(1), 25, 25), c.row25);
  }
}

TEST(AskDeptCount, AsksAtItsPlaceInItsColours) {
  Rig rig("99\r");
  ProblemState ps;
  EXPECT_FALSE(rig.Run([&] { AskDeptCount(ps, rig.con); }));
  const console::TextScreen& first = rig.AtKey(0);
  EXPECT_EQ(Text(first, 12, 18), "HOW MANY DEPARTMENTS (MAX=20)?");
  EXPECT_EQ(console::At(first, 12, 18).fg, 1);
  EXPECT_EQ(console::At(first, 1, 1).bg, 7);  // the whole screen cleared to white
  const console::TextScreen& refused = rig.Final();
  EXPECT_EQ(console::At(refused, 25, 28).fg, 12);
  EXPECT_EQ(console::At(refused, 25, 28).bg, 7);
  EXPECT_EQ(refused.row, 12);  // asked again on its own row
}

}  // namespace
}  // namespace korvel
