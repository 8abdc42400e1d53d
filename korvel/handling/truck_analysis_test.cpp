/*
 * Runs AnalyseTrucks against a scripted console and checks both the figures left in ProblemState
 * and the screens on the way. The string given to Rig is the whole keyboard input; Run returns
 * true when the analysis finishes and false when the keys give out first, which several tests use
 * to stop at a chosen question. AtKey(n) is the screen as key n is reached, counting from 0, so a
 * change in the order or number of questions shifts these numbers. ExpectPlantShares holds the
 * results shared by the tests that keep the fixture's figures.
 */
#include "korvel/handling/truck_analysis.h"

#include <gtest/gtest.h>

#include <string>

#include "console/testing/rig.h"
#include "console/testing/screen_rows.h"
#include "korvel/handling/handling_fixture.h"

namespace korvel {
namespace {

using console::At;
using console::Cell;
using console::Rig;
using console::Text;
using console::TextScreen;

// The cases sit on both sides of each limit, so a limit moved to the wrong type fails.
TEST(CapacityClass, ByTheLoadsWeight) {
  struct Case {
    real32 pounds;
    int type;
  };
  const Case cases[] = {{0.01f, 1}, {999.99f, 1}, {1000, 2}, {1999, 2}, {2000, 3}, {2999, 3}, {3000, 4}, {90000, 4}};
  for (const Case& c : cases) EXPECT_EQ(CapacityClass(c.pounds), c.type) << c.pounds;
}

// The shares of the fixture's routes as worked out by hand: pieces per
// load times trips a day (68 on routes 1 and 2, 38 on route 3).
void ExpectPlantShares(const ProblemState& ps) {
  // Route 1 carries two items, hence two terms: 450 pieces a day at 18 a load and 30 a day at 2 a
  // load, each over 68 trips.
  EXPECT_FLOAT_EQ(ps.TruckUtil[1][1], 450.0f / (18 * 68) + 30.0f / (2 * 68));
  EXPECT_FLOAT_EQ(ps.TruckUtil[2][1], 450.0f / (45 * 68) + 30.0f / (3 * 68));
  EXPECT_FLOAT_EQ(ps.TruckUtil[3][1], 450.0f / (64 * 68) + 30.0f / (4 * 68));
  EXPECT_FLOAT_EQ(ps.TruckUtil[4][1], 450.0f / (140 * 68) + 30.0f / (10 * 68));
  EXPECT_FLOAT_EQ(ps.TruckUtil[1][2], 450.0f / (18 * 68));
  EXPECT_FLOAT_EQ(ps.TruckUtil[4][2], 450.0f / (140 * 68));
  EXPECT_FLOAT_EQ(ps.TruckUtil[1][3], 100.0f / (18 * 38));
  // Type 2 would lift 45 * 50 = 2250 lb here, above its class, so the analysis returns before it
  // writes a share.
  EXPECT_EQ(ps.TruckUtil[2][3], 0);  // too heavy
  EXPECT_EQ(ps.TruckUtil[3][3], 0);
  EXPECT_FLOAT_EQ(ps.TruckUtil[4][3], 100.0f / (140 * 38));
  EXPECT_EQ(ps.RouteTruckShortfall[1], 0);
  EXPECT_EQ(ps.RouteTruckShortfall[2], 0);
  // Types 2 and 3 are both too small for this route; 3 is written last and stays.
  EXPECT_EQ(ps.RouteTruckShortfall[3], 3);
}

TEST(AnalyseTrucks, AnIterationReRunAsksNothing) {
  for (bool shown : {true, false}) {
    // With no keys at all, a single question would stop the run and fail the assertion below.
    Rig rig("");
    ProblemState ps = HandlingPlantReRun();
    ps.ShowIterations = shown;
    ASSERT_TRUE(rig.Run([&] { AnalyseTrucks(ps, rig.con); }));
    ExpectPlantShares(ps);
    // 25 line ends and nothing else mean that every row is blank.
    EXPECT_EQ(ScreenText(rig.Final()), std::string(25, '\n'));
    // The cost dialogue is skipped along with the other questions, so the operating cost is not
    // filled in.
    EXPECT_EQ(ps.TruckDailyOperating[1], 0);
  }
}

TEST(AnalyseTrucks, TheOperatingFiguresInForceCount) {
  Rig rig("");
  ProblemState ps = HandlingPlantReRun();
  // An iteration takes these three figures from the state instead of asking, so the test sets them
  // directly.
  ps.TruckMinutes = 241;
  ps.TruckLoadTime = 2.5f;
  ps.TruckSpeed = 100;
  ASSERT_TRUE(rig.Run([&] { AnalyseTrucks(ps, rig.con); }));
  // Route 2: 120 ft at 100 ft a minute is 1 whole minute each way: 6.5-minute trips, 38 a day.
  EXPECT_FLOAT_EQ(ps.TruckUtil[1][2], 450.0f / (18 * 38));
  // Route 3: 8 minutes each way: 20.5-minute trips, 12 a day.
  EXPECT_FLOAT_EQ(ps.TruckUtil[4][3], 100.0f / (140 * 12));
}

TEST(AnalyseTrucks, ConveyorRequestsAndEmptyRoutesAreSkipped) {
  Rig rig("");
  ProblemState ps = HandlingPlantReRun();
  ps.RequestedHandling[3] = 8;
  ps.RequestedHandling[1] = 4;  // a truck request is analysed as usual
  // RouteItems goes by department pair while the other arrays go by route number: with three
  // departments the pair (1, 3) is route 2.
  ps.RouteItems[1][3].clear();
  // 7 is a mark the analysis would not compute; finding it afterwards shows that a skipped route
  // is left alone, not set to zero.
  ps.TruckUtil[1][2] = ps.TruckUtil[1][3] = 7;
  ASSERT_TRUE(rig.Run([&] { AnalyseTrucks(ps, rig.con); }));
  EXPECT_FLOAT_EQ(ps.TruckUtil[1][1], 450.0f / (18 * 68) + 30.0f / (2 * 68));
  EXPECT_EQ(ps.TruckUtil[1][2], 7);
  EXPECT_EQ(ps.TruckUtil[1][3], 7);
  EXPECT_EQ(ps.RouteTruckShortfall[3], 0);
}

TEST(AnalyseTrucks, AnItemNoPalletTakesGoesByHundredthsOfAPiece) {
  for (bool silent : {false, true}) {
    Rig rig("");
    ProblemState ps = HandlingPlantReRun();
    ps.ShowIterations = !silent;
    // The first side, 60 in., rules out a pattern on all four types; the weight is 50 lb a piece
    // and the rate 100 a day.
    ps.ItemAttr[3] = {0, 60, 10, 50, 100};  // longer than any pallet is wide
    ASSERT_TRUE(rig.Run([&] { AnalyseTrucks(ps, rig.con); }));
    EXPECT_FLOAT_EQ(ps.TruckUtil[1][3], 100.0f / (0.01f * 38));
    EXPECT_FLOAT_EQ(ps.TruckUtil[4][3], 100.0f / (0.01f * 38));
    // A hundredth of a 50 lb piece weighs 0.5 lb, so even type 1 lifts it and no shortfall is
    // recorded.
    EXPECT_EQ(ps.RouteTruckShortfall[3], 0);
    const TextScreen& screen = rig.Final();
    if (silent) {
      EXPECT_EQ(ScreenText(screen), std::string(25, '\n'));
    } else {
      EXPECT_EQ(Text(screen, 1), "????");
      EXPECT_EQ(Text(screen, 2), "THERE ARE NO POSSIBLE INTERLOCK");
      EXPECT_EQ(Text(screen, 3), "PATTERNS FOR THIS SHIPPER");
      // Type 1's own pallet is 36 in. wide, so the 48 shows that the message names the enlarged
      // pallet in use.
      EXPECT_EQ(Text(screen, 4), "Decrease above item dimension to  48 and run the problem again");
      EXPECT_EQ(Text(screen, 5), "????");  // once for each type
    }
  }
}

// The answers of one truck type with every figure kept: the pallet and
// operating questions, then the cost dialogue.
std::string KeepType(const std::string& details = "") { return "\r\r\r\r\rN\r" + details + "\r\r\r\r\rN\r"; }

TEST(AnalyseTrucks, WithTheUserAndNoDetails) {
  // Type 1 alone gets an answer about details: its N ends the offer, and an extra answer for a
  // later type would put the rest of the script out of step.
  Rig rig("\r\r" + KeepType("N\r") + KeepType() + KeepType() + KeepType());
  ProblemState ps = HandlingPlant();
  ASSERT_TRUE(rig.Run([&] { AnalyseTrucks(ps, rig.con); }));
  ExpectPlantShares(ps);
  EXPECT_EQ(ps.TruckMinutes, 336);
  for (int t = 1; t <= kTruckTypes; ++t) EXPECT_EQ(ps.TruckDailyOperating[t], 104);

  const TextScreen& start = rig.AtKey(0);
  EXPECT_EQ(Text(start, 12, 12), " *** HIT RETURN TO START THE TRUCK ANALYSIS ROUTINE ***");
  // Column 13 holds the first star because the text starts with a blank in column 12. Colours 14
  // and 1 are yellow on blue.
  EXPECT_EQ(At(start, 12, 13), (Cell{'*', 14, 1, false}));
  const TextScreen& efficiency = rig.AtKey(1);
  EXPECT_EQ(Text(efficiency, 1), "What will be the efficiency of your trucks (default=.70 or 336 min. per day) ?");
  EXPECT_EQ(Text(efficiency, 2), "");
  EXPECT_EQ(efficiency.pen, (Cell{' ', 7, 0, false}));

  // Keys 0 and 1 pass the start and the efficiency, and 2 to 6 keep the five figures, so key 7 is
  // the N.
  const TextScreen& figures = rig.AtKey(7);  // the change question of type 1
  // The load time question fills 80 columns with its question mark, so the blank after it wraps
  // and leaves the empty row below.
  const std::string questions =
      "Please answer the following questions about truck type:  1\n"
      "\n"
      " Your pallet length for truck type 1 (default= 36  in., max=86 in.) ?\n"
      " Your pallet width for truck type 1 (default= 36  in., max=66 in.) ?\n"
      " Number of pallet stacks for truck type 1 (default= 2 )\n"
      "(each stack is 24 in. high)?\n"
      "What is your estimated loading/unloading time for truck type  1 (default=3 min)?\n"
      "\n"
      " What is the average speed of your truck in mph (default=5 mph or 440 fpm)?\n"
      "\n"
      "Do you wish to change any of the above values (Y/N)?\n"
      "\n";
  EXPECT_EQ(ScreenText(figures).substr(0, questions.size()), questions);
  const TextScreen& details = rig.AtKey(9);
  EXPECT_EQ(Text(details, 1), "Do you wish to see the loading capacity and utilization of each truck type Y/N?");
  EXPECT_EQ(At(details, 1, 1).fg, 9);
  const TextScreen& costs = rig.AtKey(11);
  EXPECT_EQ(Text(costs, 3), "What is the economical life of your equipment (default = 5 years)");
  // Type 1 uses 7 keys for its figures, 2 for the details and 7 for its costs, keys 2 to 17, so
  // type 2 starts at 18.
  EXPECT_EQ(Text(rig.AtKey(18), 3), " Your pallet length for truck type 2 (default= 48  in., max=86 in.) ?");
  EXPECT_EQ(Text(rig.AtKey(25), 3),
            "What is the economical life of your equipment (default = 5 years)");  // no question
}

TEST(AnalyseTrucks, TheDetailsOfEachLoad) {
  const std::string type1 = KeepType("Y\r\r\r\r\r");  // four loads, each with a wait
  // The lower-case y checks that either case is taken. Type 3's N ends the offer, so type 4 has no
  // details answer.
  Rig rig("\r\r" + type1 + KeepType("y\r\r\r\r\r") + KeepType("N\r") + KeepType());
  ProblemState ps = HandlingPlant();
  ASSERT_TRUE(rig.Run([&] { AnalyseTrucks(ps, rig.con); }));
  ExpectPlantShares(ps);

  // Key 11 is the Enter that ends the first load, after Y and its Enter at 9 and 10.
  const TextScreen& box = rig.AtKey(11);
  // The figures follow from one another: 18 pieces of 10 lb make 180 lb, 18 * 68 trips make 1224
  // pieces, and 450 a day out of 1224 is 36.76 percent.
  const std::string load =
      "Do you wish to see the loading capacity and utilization of each truck type Y/N?\n"
      "Y\n"
      "Between departments  1  and  2\n"
      "Item  1  and truck type  1\n"
      "\n"
      "Number of pieces per load = 18\n"
      "Total load per trip for item 1 = 180 lbs.\n"
      "Number of trips: 68\n"
      "Total number of pieces carried per day= 1224\n"
      "Truck type 1 will be occupied  36.76 percent of the time  ** on route #: 1\n"
      "*******************************************************\n"
      "hit ENTER to continue\n"
      "\n";
  EXPECT_EQ(ScreenText(box).substr(0, load.size()), load);
  EXPECT_EQ(At(box, 3, 1).fg, 9);  // the question's colour goes on

  const TextScreen& crate = rig.AtKey(12);
  // The row is searched for and the rest checked relative to it, so the test does not depend on
  // where earlier output left the text.
  const int larger = RowOf(crate, "The designated pallet size was found to be too small");
  ASSERT_GT(larger, 0) << ScreenText(crate);
  EXPECT_EQ(At(crate, larger, 1).fg, 11);
  EXPECT_EQ(Text(crate, larger + 1), "for item  2 so a larger pallet was used with the following dimensions:");
  EXPECT_EQ(Text(crate, larger + 2), "Width =  40 Length =  48");
  EXPECT_EQ(Text(crate, larger + 3), "");
  EXPECT_EQ(Text(crate, larger + 4), "Between departments  1  and  2");
  // The notice sets its own colour and then white, so the details after it no longer have the
  // question's light blue.
  EXPECT_EQ(At(crate, larger + 4, 1).fg, 7);
  EXPECT_EQ(Text(crate, larger + 7), "Number of pieces per load = 2");
  EXPECT_EQ(Text(crate, larger + 11), "Truck type 1 will be occupied  22.06 percent of the time  ** on route #: 1");

  // Type 1 takes 20 keys, 2 to 21; type 2 then has 7 for its figures and 2 for the details
  // question, so its four loads wait at keys 31 to 34.
  const TextScreen& too_heavy = rig.AtKey(34);  // type 2, route 3
  const int heavy = RowOf(too_heavy, "The above weight exceeds the capacity of truck type  2");
  ASSERT_GT(heavy, 0) << ScreenText(too_heavy);
  EXPECT_EQ(Text(too_heavy, heavy - 5), "Between departments  2  and  3");
  EXPECT_EQ(Text(too_heavy, heavy - 2), "Number of pieces per load = 45");
  EXPECT_EQ(Text(too_heavy, heavy - 1), "Total load per trip for item 3 = 2250 lbs.");
  EXPECT_EQ(At(too_heavy, heavy, 1).fg, 2);
  EXPECT_EQ(Text(too_heavy, heavy + 1), "Therefore, truck type  3  or higher should be used on route 3");
  EXPECT_EQ(Text(too_heavy, heavy + 2), "for the above item");
  EXPECT_EQ(Text(too_heavy, heavy + 3), "");
  EXPECT_EQ(Text(too_heavy, heavy + 4), "hit ENTER to continue");
  EXPECT_EQ(At(too_heavy, heavy + 4, 1).fg, 7);
}

TEST(AnalyseTrucks, TheLargestTypeIsNamedWithoutHigher) {
  Rig rig("\r\r" + KeepType("Y\r\r\r\r\r") + KeepType("Y\r\r\r\r\r") + KeepType("Y\r\r\r\r\r") + KeepType("N\r"));
  ProblemState ps = HandlingPlant();
  ASSERT_TRUE(rig.Run([&] { AnalyseTrucks(ps, rig.con); }));
  // Each type with details takes 20 keys, so type 3 starts at 42 and its fourth load waits at 54.
  // That load is 64 * 50 = 3200 lb, which needs type 4.
  const TextScreen& too_heavy = rig.AtKey(54);  // type 3, route 3
  EXPECT_GT(RowOf(too_heavy, "Therefore, truck type  4  should be used on route 3"), 0) << ScreenText(too_heavy);
  EXPECT_EQ(ps.RouteTruckShortfall[3], 3);
}

TEST(AnalyseTrucks, TheTrucksEfficiency) {
  struct Case {
    const char* answers;
    std::int32_t minutes;
    int refusals;  // "too large/invalid" lines
  };
  const Case cases[] = {{"\r", 336, 0},        {".5\r", 241, 0},     {"1\r", 481, 0},      {".70\r", 336, 0},
                        {"1.1\r.3\r", 144, 1}, {"1234\r\r", 336, 1}, {"2\r9\r1\r", 481, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    Rig rig(std::string("\r") + c.answers);
    ProblemState ps = HandlingPlant();
    // The keys give out at the first pallet question, after the minutes have been stored.
    EXPECT_FALSE(rig.Run([&] { AnalyseTrucks(ps, rig.con); }));
    EXPECT_EQ(ps.TruckMinutes, c.minutes);
    int refusals = 0;
    // Taken before the accepted answer goes through, because the pallet questions that follow
    // clear the screen and the refusals with it.
    const TextScreen& asked = rig.AtKey(rig.backend.used() - 1);  // the last answer's Enter
    for (int row = 1; row <= console::kRows; ++row) refusals += Text(asked, row) == "too large/invalid";
    EXPECT_EQ(refusals, c.refusals);
  }
}

TEST(AnalyseTrucks, RefusedFiguresOfAType) {
  constexpr char kHeader[] = "Please answer the following questions about truck type:  1";
  constexpr char kWidth[] = " Your pallet width for truck type 1 (default= 36  in., max=66 in.) ?";
  constexpr char kStacks[] = " Number of pallet stacks for truck type 1 (default= 2 )";
  constexpr char kLoadTime[] = "What is your estimated loading/unloading time for truck type  1 (default=3 min)?";
  constexpr char kSpeed[] = " What is the average speed of your truck in mph (default=5 mph or 440 fpm)?";
  struct Case {
    const char* answers;
    const char* message;
    const char* then;  // the row after the message
  };
  // The leading Enters in each script keep the figures before the one under test. Refusals by
  // length and by range have different messages, so each question is tried with both where it has
  // both.
  const Case cases[] = {
      {"100\r", " too long/invalid", kHeader},  // the length starts the questions again
      {"90\r", "out of range", kHeader},
      {"0\r", "out of range", kHeader},
      {"\r70\r", "out of range", kWidth},
      {"\r-1\r", "out of range", kWidth},
      {"\r123\r", " too wide/invalid", kWidth},
      {"\r\r6\r", "out of range", kStacks},
      {"\r\r0\r", "out of range", kStacks},
      {"\r\r123\r", " too high/invalid", kStacks},
      {"\r\r\r123\r", " too long/invalid", kLoadTime},
      {"\r\r\r\r20\r", "out of range", kSpeed},  // 1760 feet a minute
      {"\r\r\r\r1\r", "out of range", kSpeed},   // 88
      {"\r\r\r\r12345\r", " too fast/invalid", kSpeed},
      {"\r\r\r\r\rx\r", "Must type Y/y for YES or N/n for NO", "Do you wish to change any of the above values (Y/N)?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    Rig rig(std::string("\r\r") + c.answers);
    ProblemState ps = HandlingPlant();
    EXPECT_FALSE(rig.Run([&] { AnalyseTrucks(ps, rig.con); }));
    const TextScreen& screen = rig.Final();
    const int row = RowOf(screen, c.message, 3);
    ASSERT_GT(row, 0) << ScreenText(screen);
    // The row under the message shows where the dialogue resumes: at the header for a length, at
    // the same question for the rest.
    EXPECT_EQ(Text(screen, row + 1), c.then) << ScreenText(screen);
  }
}

TEST(AnalyseTrucks, ALoadingTimeOfZeroIsAskedAgainWithoutAMessage) {
  // Five Enters pass the start, the efficiency, the length, the width and the stacks, so the 0
  // answers the load time.
  Rig rig("\r\r\r\r\r0\r");
  ProblemState ps = HandlingPlant();
  EXPECT_FALSE(rig.Run([&] { AnalyseTrucks(ps, rig.con); }));
  const TextScreen& screen = rig.Final();
  const char* prompt = "What is your estimated loading/unloading time for truck type  1 (default=3 min)?";
  const int first = RowOf(screen, prompt);
  ASSERT_GT(first, 0) << ScreenText(screen);
  EXPECT_EQ(Text(screen, first + 1), " 0");  // the answer after the blank that wrapped
  EXPECT_EQ(Text(screen, first + 2), prompt);
  EXPECT_EQ(ps.TruckLoadTime, 3);
}

TEST(AnalyseTrucks, TypedFiguresHoldForTheLaterTypesAndThePalletForItsTypeOnly) {
  // Type 1: a pallet of 40 x 30 in one stack, 4 minutes to load, 10 mph;
  // type 2 keeps its pallet and takes the figures in force.
  Rig rig("\r\r" + std::string("40\r30\r1\r4\r10\rN\rN\r\r\r\r\r\rN\r") + KeepType() + KeepType() + KeepType());
  ProblemState ps = HandlingPlant();
  ASSERT_TRUE(rig.Run([&] { AnalyseTrucks(ps, rig.con); }));
  // 10 mph is 10 * 5280 / 60 = 880 ft a minute.
  EXPECT_EQ(ps.TruckSpeed, 880);
  EXPECT_EQ(ps.TruckLoadTime, 4);
  // Route 2: 6-minute trips, 57 a day; BOX loads 8 on the small pallet
  // (turned, 2 columns of 3 beside 1 of 2) and 45 on type 2's.
  EXPECT_FLOAT_EQ(ps.TruckUtil[1][2], 450.0f / (8 * 57));
  // Type 2 has the same 57 trips, from the shared figures, but its own pallet's 45 pieces.
  EXPECT_FLOAT_EQ(ps.TruckUtil[2][2], 450.0f / (45 * 57));

  Rig rerun("");  // an iteration re-run starts from the preset pallets
  ps.IterationMode = true;
  ASSERT_TRUE(rerun.Run([&] { AnalyseTrucks(ps, rerun.con); }));
  // 18 pieces come from the preset pallet again, while the 57 trips show that the typed load time
  // and speed stayed in the state.
  EXPECT_FLOAT_EQ(ps.TruckUtil[1][2], 450.0f / (18 * 57));
}

TEST(AnalyseTrucks, SpeedsInMilesAnHour) {
  struct Case {
    const char* mph;
    int16 feet;
  };
  // The first two lie just inside the range, at 100.32 and 1399.2 before the cut to whole feet.
  // The last is an empty answer, which keeps the 440 in force.
  const Case cases[] = {{"1.14", 100}, {"15.9", 1399}, {"5", 440}, {"2.5", 220}, {"\r", 440}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mph);
    Rig rig(std::string("\r\r\r\r\r\r") + c.mph + "\r");
    ProblemState ps = HandlingPlant();
    // The script ends before the figures are confirmed; the speed can be checked because it is
    // stored as soon as it is accepted.
    EXPECT_FALSE(rig.Run([&] { AnalyseTrucks(ps, rig.con); }));
    EXPECT_EQ(ps.TruckSpeed, c.feet);
  }
}

}  // namespace
}  // namespace korvel
