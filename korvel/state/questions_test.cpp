#include "korvel/state/questions.h"

#include <gtest/gtest.h>

#include <string>

#include "console/testing/rig.h"

namespace korvel {
namespace {

using console::Rig;
using console::Text;

TEST(AskFeetPerBlock, TakesAShortAnswerOfAtLeastOneFootRounded) {
  struct Case {
    const char* answers;
    const char* row2;  // under the first answer
    int side;
  };
  const Case cases[] = {
      {"20\r", "", 20},          {"999\r", "", 999},         {" 7 \r", "", 7},
      {"7.\r", "", 7},           {"2.5\r", "", 2},  // a half goes to the even side
      {"1.5\r", "", 2},          {"1000\r20\r", "long", 20}, {"1e3\r", "", 1000},
      {"3e4\r", "", 30000},      {"4e4\r20\r", "long", 20},  // no 16-bit side holds it
      {"9e9\r20\r", "long", 20}, {"0\r20\r", "small", 20},   {"\r20\r", "small", 20},
      {"ab\r20\r", "small", 20},  // not a number counts as 0
      {".4\r20\r", "small", 20},  // rounds to 0
      {".5\r20\r", "small", 20}, {"-5\r20\r", "small", 20},  {"0\r1000\r\r5\r", "small", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    Rig rig(c.answers);
    int16 side = 0;
    ASSERT_TRUE(rig.Run([&] { side = AskFeetPerBlock(rig.con, "Side", 3, "long", "small"); }));
    EXPECT_EQ(side, c.side);
    EXPECT_EQ(Text(rig.AtKey(0), 1), "Side?");
    EXPECT_EQ(Text(rig.After(1), 2), c.row2);
  }
}

}  // namespace
}  // namespace korvel
