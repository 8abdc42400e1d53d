/*
 * Checks the cost arithmetic on tables, then the question dialogues that feed it. The dialogue
 * tests give a Rig a string of keys, one Enter for each answer, and compare both the stored
 * figures and the rows on the screen. Where the keys end too early, Run returns false and the last
 * screen shows the question still waiting. Fractional results are mostly compared as free-format
 * text, which fixes the digits a user would see without a tolerance.
 */
#include "korvel/handling/equipment_economics.h"

#include <gtest/gtest.h>

#include "console/testing/rig.h"
#include "console/testing/screen_rows.h"
#include "host/numbers.h"

namespace korvel {
namespace {

using console::At;
using console::Cell;
using console::Rig;
using console::Text;
using console::TextScreen;
using host::FreeFormat;

// For 12 % over 5 years growth is 1.12^5 = 1.76234, and .12 * 1.76234 / .76234 = .27741. A life of
// -1 gives growth 1 / 1.12 = .89286, so the divisor is negative and the factor is -1.
TEST(CapitalRecoveryFactor, RatesAndLives) {
  struct Case {
    real32 interest;
    int life;
    const char* factor;  // free format
  };
  const Case cases[] = {
      {0.12f, 5, " .2774097 "},  // the defaults
      {0.1f, 1, " 1.1 "},        // a one-year life recovers the cost with a year's interest
      {0.5f, 2, " .9 "},         // .5 * 2.25 / 1.25
      {0, 4, " .25 "},           // no interest: 1 / n
      {0, 1, " 1 "},
      {0.12f, -1, "-1 "},  // a negative life is taken as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.interest << ", " << c.life);
    EXPECT_EQ(FreeFormat(CapitalRecoveryFactor(c.interest, c.life)), c.factor);
  }
}

// The operating cost is rounded to whole dollars with halves to even, but the fixed cost keeps its
// fraction: a yearly A of 2913 is 2913 * 8 / 2000 = 11.652 a day.
TEST(SetTruckCosts, OperatingAndFixedCostsOfAType) {
  struct Case {
    TruckFigures figures;
    std::int32_t operating;
    const char* fixed;  // free format
  };
  const Case cases[] = {
      {{}, 104, " 12.428 "},                                // A = 11200 * .2774097 = 3106.99 -> 3107
      {{5, 14000, 3500, 0.12f, 13}, 104, " 11.652 "},       // salvage 25 %: A = 2912.8 -> 2913
      {{4, 14000, 2000, 0, 13}, 104, " 12 "},               // no interest: A = 12000 / 4
      {{5, 14000, 2800, 0.12f, 10.0625f}, 80, " 12.428 "},  // 80.5 to the even 80
      {{5, 14000, 2800, 0.12f, 10.1875f}, 82, " 12.428 "},  // 81.5 to the even 82
      {{1, 2250, 0, 0, 0}, 0, " 9 "},                       // A = 2250: 9 a day
      {{1, 2251, 1, 0, 0}, 0, " 9 "},                       // A = 2250 again
      {{1, 14000, 16000, 0, 1}, 8, "-8 "},                  // a salvage above the cost gives a negative A
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixed);
    ProblemState ps;
    SetTruckCosts(ps, 3, c.figures);
    EXPECT_EQ(ps.TruckDailyOperating[3], c.operating);
    EXPECT_EQ(FreeFormat(ps.TruckDailyFixed[3]), c.fixed);
    // Type 2 still has its initial 0, so only the entry of the type asked for was written.
    EXPECT_EQ(ps.TruckDailyOperating[2], 0);
  }
}

// Rounding happens twice, first for the yearly A and then for the day. For 300 ft at $88, 26400 *
// .2774097 -> 7324, and (7324 / 2000 + 2) * 8 = 45.296 -> 45. With a life of 1 and no interest A
// is the price itself, which puts the day exactly on a half.
TEST(ConveyorDailyCostFor, LengthsCostsAndFigures) {
  struct Case {
    real32 length, per_foot;
    int16 life;
    std::int32_t salvage;
    real32 interest, hourly;
    std::int32_t daily;
  };
  const Case cases[] = {
      {100, 39, 5, 0, 0.12f, 2, 20},        // A = 1082; (.541 + 2) * 8 = 20.328
      {250, 84, 5, 0, 0.12f, 2, 39},        // A = 5826; 39.304
      {300, 88, 5, 0, 0.12f, 2, 45},        // A = 7324; 45.296
      {100, 39, 5, 900, 0.12f, 2, 19},      // A = (3900 - 900) * .2774097 = 832.2 -> 832; 19.328
      {125, 1, 1, 0, 0, 2, 16},             // A = 125: 16.5 to the even 16
      {375, 1, 1, 0, 0, 2, 18},             // A = 375: 17.5 to the even 18
      {0, 39, 5, 0, 0.12f, 2, 16},          // no length: the running cost alone
      {30000, 999, 5, 0, 0.12f, 2, 33272},  // A = 8313969: beyond 16 bits, kept whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " ft at " << c.per_foot);
    ProblemState ps;
    ps.ConveyorLife = c.life;
    ps.ConveyorSalvage = c.salvage;
    ps.ConveyorInterest = c.interest;
    ps.ConveyorHourlyCost = c.hourly;
    EXPECT_EQ(ConveyorDailyCostFor(ps, c.length, c.per_foot), c.daily);
  }
}

// Five Enters: life, initial cost, salvage percent, interest rate and running cost.
constexpr char kTruckDefaults[] = "\r\r\r\r\r";

TEST(AskTruckCosts, TheDefaultsAndTheirDailyCosts) {
  Rig rig(std::string(kTruckDefaults) + "N\r");
  ProblemState ps;
  ASSERT_TRUE(rig.Run([&] { AskTruckCosts(ps, rig.con, 2); }));
  EXPECT_EQ(ps.TruckDailyOperating[2], 104);
  EXPECT_EQ(FreeFormat(ps.TruckDailyFixed[2]), " 12.428 ");
  const TextScreen& screen = rig.Final();
  EXPECT_EQ(Text(screen, 1), "Please answer the following questions about truck type:  2");
  EXPECT_EQ(At(screen, 1, 1), (Cell{'P', 14, 1, false}));
  // The heading's text fills 56 columns and the number is printed with a leading blank, so its
  // digit stands in column 58, in a colour of its own and blinking.
  EXPECT_EQ(At(screen, 1, 58), (Cell{'2', 10, 1, true}));
  EXPECT_EQ(Text(screen, 2), "");
  EXPECT_EQ(Text(screen, 3), "What is the economical life of your equipment (default = 5 years)");
  EXPECT_EQ(At(screen, 3, 1), (Cell{'W', 7, 1, false}));
  EXPECT_EQ(Text(screen, 4), "(hit enter for default)?");
  EXPECT_EQ(Text(screen, 6), "What is the initial cost of your fork lift truck (default = $14000)");
  EXPECT_EQ(Text(screen, 9), "What is the percent salvage value of your equipment (default = 20% of initial");
  EXPECT_EQ(Text(screen, 10), "cost)");  // the blanks reach the line's end
  EXPECT_EQ(Text(screen, 13), "What is the interest rate compounded annually (default = 12%)");
  EXPECT_EQ(Text(screen, 16), "What is the operating cost per hour (default = $13)");
  EXPECT_EQ(Text(screen, 19), "Daily OPERATING cost of type  2 =  104.00");
  EXPECT_EQ(Text(screen, 20), "Daily FIXED cost of type  2 =   12.43");
  EXPECT_EQ(Text(screen, 21), "");
  EXPECT_EQ(Text(screen, 22), "Do you wish to change any of the above values (Y/N)? N");
}

// The fixed cost is A * .004 throughout. For the typed 12345 the default salvage is 2469, so A =
// 9876 * .2774097 -> 2740 and the day costs 10.96. The 22.5 case depends on the default share
// being a real32 slightly above .2; with an exact .2 the salvage would round to 4.
TEST(AskTruckCosts, TypedFigures) {
  struct Case {
    const char* answers;  // life, cost, salvage %, interest, running cost
    std::int32_t operating;
    const char* fixed;
  };
  const Case cases[] = {
      {"\r\r25\r\r\r", 104, " 11.652 "},      // salvage 3500
      {"4\r14000\r\r0\r\r", 104, " 11.2 "},   // no interest: A = 11200 / 4
      {"1\r10000\r0\r.1\r10\r", 80, " 44 "},  // A = 10000 * 1.1
      {"\r12345\r\r\r\r", 104, " 10.96 "},    // five characters pass; S = 2469, A = 2739.7 -> 2740
      {".6\r\r\r\r\r", 104, " 50.176 "},      // a life of .6 years is 1: A = 11200 * 1.12
      {"4\r22.5\r\r0\r\r", 104, " .016 "},    // S = 22.5 * .2 = 4.5000001 -> 5: A = 17.5 / 4 -> 4
      {"\r\r\r\r-1\r", -8, " 12.428 "},       // a negative running cost is taken
      {"\r\rx\r\r\r", 104, " 15.536 "},       // a salvage that is not a number is 0 %: A = 3884
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    // The n after the five answers keeps the figures, in lower case here.
    Rig rig(std::string(c.answers) + "n\r");
    ProblemState ps;
    ASSERT_TRUE(rig.Run([&] { AskTruckCosts(ps, rig.con, 1); }));
    EXPECT_EQ(ps.TruckDailyOperating[1], c.operating);
    EXPECT_EQ(FreeFormat(ps.TruckDailyFixed[1]), c.fixed);
  }
}

// The keys stop at the refused answer, so Run is false and the screen is caught while the question
// waits again. A refused life brings back the whole heading, because the heading is printed on
// each attempt; the later questions come back alone after an empty line.
TEST(AskTruckCosts, RefusedAnswersAreAskedAgain) {
  struct Case {
    const char* keys;         // up to the refused answer
    const char* message;      // the row after the answer
    const char* asked_again;  // the row after that
  };
  const Case cases[] = {
      {"123\r", "too long/invalid!", "Please answer the following questions about truck type:  1"},
      {"0\r", "too long/invalid!", "Please answer the following questions about truck type:  1"},
      {".5\r", "too long/invalid!", "Please answer the following questions about truck type:  1"},
      {"x\r", "too long/invalid!", "Please answer the following questions about truck type:  1"},
      {"\r123456\r", "too high/invalid!", ""},
      {"\r\r12345\r", "too high/invalid!", ""},
      {"\r\r\r.08\r", "too large/invalid!", ""},
      {"\r\r\r\r100\r", "too large/invalid!", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    ProblemState ps;
    EXPECT_FALSE(rig.Run([&] { AskTruckCosts(ps, rig.con, 1); }));
    const TextScreen& screen = rig.Final();
    const int row = screen.row;  // the cursor waits on the question asked again
    EXPECT_EQ(Text(screen, row), "(hit enter for default)?") << ScreenText(screen);
    const int message = RowOf(screen, c.message);
    ASSERT_GT(message, 0) << ScreenText(screen);
    EXPECT_EQ(Text(screen, message + 1), c.asked_again);
    // Still 0, because the costs are computed only when all five figures have been accepted.
    EXPECT_EQ(ps.TruckDailyOperating[1], 0);
  }
}

// Enter 6 ends maybe and Enter 7 the Y. The second round starts from the defaults again, not from
// the earlier answers, and its running cost of 20 gives 20 * 8 = 160.
TEST(AskTruckCosts, ChangingTheValuesAsksThemAllAgain) {
  Rig rig(std::string(kTruckDefaults) + "maybe\rY\r" + "\r\r\r\r20\r" + "N\r");
  ProblemState ps;
  ASSERT_TRUE(rig.Run([&] { AskTruckCosts(ps, rig.con, 4); }));
  EXPECT_EQ(ps.TruckDailyOperating[4], 160);
  const TextScreen& refused = rig.After(6);
  const int question = RowOf(refused, "Do you wish to change any of the above values (Y/N)? maybe");
  ASSERT_GT(question, 0) << ScreenText(refused);
  EXPECT_EQ(Text(refused, question + 1), "Must type Y/N");
  EXPECT_EQ(Text(refused, question + 2), "");
  EXPECT_EQ(Text(refused, question + 3), "Do you wish to change any of the above values (Y/N)?");
  const TextScreen& again = rig.After(7);  // the screen was cleared
  EXPECT_EQ(Text(again, 1), "Please answer the following questions about truck type:  4");
  EXPECT_EQ(Text(again, 4), "(hit enter for default)?");
}

// No keys are given, so Run stops at the first question in both passes, and what is left on row 5
// tells whether the screen was cleared.
TEST(AskTruckCosts, SilentRunsKeepTheScreen) {
  for (bool shown : {true, false}) {
    Rig rig("");
    ProblemState ps;
    ps.ShowIterations = shown;
    console::MoveCursor(rig.con, 5, 1);
    console::Print(rig.con, "EARLIER");
    EXPECT_FALSE(rig.Run([&] { AskTruckCosts(ps, rig.con, 1); }));
    // Tests for a beginning, not for the whole row: in a silent run the heading is printed right
    // behind EARLIER on the same row.
    EXPECT_EQ(Text(rig.Final(), 5).rfind("EARLIER", 0) == 0, !shown);
  }
}

// The salvage is an amount in dollars here, not a percentage as for trucks, and is rounded to a
// whole number. A refused answer repeats only its own question, so the case needs just one Enter
// more than the four answers.
TEST(AskConveyorCosts, DefaultsTypedFiguresAndRefusals) {
  struct Case {
    const char* keys;
    int16 life;
    std::int32_t salvage;
    real32 interest, hourly;
    const char* refusal;  // nullptr when none
  };
  const Case cases[] = {
      {"\r\r\r\r", 5, 0, 0.12f, 2, nullptr},
      {"10\r500\r.1\r3\r", 10, 500, 0.1f, 3, nullptr},
      {"\r2.5\r\r\r", 5, 2, 0.12f, 2, nullptr},      // the salvage rounds, halves to even
      {"\r-999\r0\r-1\r", 5, -999, 0, -1, nullptr},  // taken as typed
      {"100\r0\r7\r\r\r\r", 7, 0, 0.12f, 2, "too long/invalid!"},
      {"\r12345\r\r\r\r", 5, 0, 0.12f, 2, "too high/invalid!"},
      {"\r\r.05\r\r\r", 5, 0, 0.12f, 2, "too large/invalid!"},
      {"\r\r\r100\r9\r", 5, 0, 0.12f, 9, "too large/invalid!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    ProblemState ps;
    // Set first, so that the check for false below shows that the questions cleared it.
    ps.ConveyorCostsPending = true;
    ASSERT_TRUE(rig.Run([&] { AskConveyorCosts(ps, rig.con); }));
    EXPECT_EQ(ps.ConveyorLife, c.life);
    EXPECT_EQ(ps.ConveyorSalvage, c.salvage);
    EXPECT_EQ(ps.ConveyorInterest, c.interest);
    EXPECT_EQ(ps.ConveyorHourlyCost, c.hourly);
    EXPECT_FALSE(ps.ConveyorCostsPending);
    if (c.refusal) {
      EXPECT_GT(RowOf(rig.Final(), c.refusal), 0) << ScreenText(rig.Final());
    }
  }
}

// Two empty lines stand before the life where a truck has its heading; the other questions have
// one each. Only the rows of the questions are compared, and the rest of the screen is cut off.
TEST(AskConveyorCosts, TheQuestions) {
  Rig rig("\r\r\r\r");
  ProblemState ps;
  ASSERT_TRUE(rig.Run([&] { AskConveyorCosts(ps, rig.con); }));
  const TextScreen& screen = rig.Final();
  const std::string questions =
      "\n"
      "\n"
      "What is the economical life of your equipment (default = 5 years)\n"
      "(hit enter for default)?\n"
      "\n"
      "What is the salvage value of your equipment (default = $0)\n"
      "(hit enter for default)?\n"
      "\n"
      "What is the interest rate compounded annually (default = 12%)\n"
      "(hit enter for default)?\n"
      "\n"
      "What is the operating cost per hour (default = $2)\n"
      "(hit enter for default)?\n";
  EXPECT_EQ(ScreenText(screen).substr(0, questions.size()), questions);
}

}  // namespace
}  // namespace korvel
