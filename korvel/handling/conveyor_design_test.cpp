/*
 * Checks the conveyor step at its separate levels: items gathered into one ConveyorDesign, the
 * price of a foot, the questions about the plant's limits, and the run over the routes that fills
 * ConveyorDailyCost. The first two are plain calls on tables; the rest play a string of keys
 * through a Rig, then read the ProblemState and the screens it kept. The keys must follow the
 * order of the questions, since a missing one shifts what comes after. With default figures the
 * plant's three routes cost 45, 22 and 80 dollars a day.
 */
#include "korvel/handling/conveyor_design.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/testing/rig.h"
#include "console/testing/screen_rows.h"
#include "korvel/handling/handling_fixture.h"

namespace korvel {
namespace {

using console::Rig;
using console::Text;
using console::TextScreen;

struct Item {
  int a, b, w, q;
};

// A failure points into this helper, so the caller's SCOPED_TRACE is what tells which case it came
// from.
void ExpectDesign(const ConveyorDesign& d, const ConveyorDesign& want) {
  EXPECT_EQ(d.Width, want.Width);
  EXPECT_EQ(d.FootWeight, want.FootWeight);
  EXPECT_EQ(d.SpanWeight, want.SpanWeight);
  EXPECT_EQ(d.Chain, want.Chain);
  EXPECT_EQ(d.ItemMinutes, want.ItemMinutes);
}

// The longer side lies across the conveyor and gives Width; the shorter runs along it, in feet
// rounded with halves to even and never below 1. So 48 x 42 is 48 wide and 42 / 12 = 3.5 -> 4 feet
// long.
TEST(AddConveyorItem, OneItem) {
  struct Case {
    Item item;
    int span;
    ConveyorDesign want;
  };
  // A one-foot item gets a gap of half a foot, one of 2 or 4 feet a whole foot, and a started
  // piece counts: 40 / 3 = 13.33 -> 14 pieces. Minutes are the daily feet over 60; if the feet are
  // not whole, a minute is added to their whole part's share before rounding, while 150 whole feet
  // give a plain 2.5.
  const Case cases[] = {
      // a foot of 10 / 12 -> 1 with a half-foot gap: 67 pieces on 100 ft; 150 ft a day -> 2.5 -> 2 minutes
      {{10, 18, 20, 100}, 100, {18, 20, 1340, false, 2}},
      // 30 / 12 = 2.5 -> 2 ft with a foot's gap: 14 pieces on 40 ft; 125 lb a foot needs a chain
      {{30, 40, 250, 15}, 40, {40, 125, 3500, true, 1}},
      // 6 / 12 = .5 -> 0, taken as 1 ft; 6633 lb on the span needs a chain; 10.5 ft -> 10 / 60 + 1
      {{6, 6, 99, 7}, 100, {6, 99, 6633, true, 1}},
      // 18 / 12 = 1.5 -> 2 ft; 199 / 2 = 99.5 -> 100 lb a foot: chain
      {{18, 24, 199, 60}, 100, {24, 100, 6766, true, 3}},
      // 64 pieces of 50 lb on 95 ft: 3200 lb, chain
      {{12, 12, 50, 40}, 95, {12, 50, 3200, true, 1}},
      // 3149 lb and 47 lb a foot stay belt; 46.5 ft -> 46 / 60 + 1 = 1.77 -> 2
      {{12, 12, 47, 31}, 100, {12, 47, 3149, false, 2}},
      // 42 / 12 = 3.5 -> 4 ft: 20 pieces on 100 ft
      {{48, 42, 400, 10}, 100, {48, 100, 8000, true, 1}},
      {{12, 10, 1, 9998}, 100, {12, 1, 67, false, 250}},  // 14997 ft -> 249.95
      {{12, 10, 1, 451}, 100, {12, 1, 67, false, 12}},    // 676.5 ft -> 676 / 60 + 1
      {{12, 10, 1, 0}, 100, {12, 1, 67, false, 0}},
      {{0, 0, 7, 10}, 100, {0, 7, 469, false, 0}},  // no size: a foot, 15 ft -> .25
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item.a << " x " << c.item.b << ", " << c.item.w << " lb, " << c.item.q);
    // Width and FootWeight start at -99, so the first item sets both, even the 0 x 0 one with its
    // width of 0.
    ConveyorDesign d;
    AddConveyorItem(d, c.item.a, c.item.b, c.item.w, c.item.q, c.span);
    ExpectDesign(d, c.want);
  }
}

// Minutes are rounded after each item, not once for the route: 1.5 -> 2 and 2 + 1.5 = 3.5 -> 4 in
// the third case, where the unrounded sum is 3. Keeping the fractions to the end would change
// these results.
TEST(AddConveyorItem, ItemsInTurn) {
  struct Case {
    const char* what;
    std::vector<Item> items;
    ConveyorDesign want;
  };
  const Case cases[] = {
      {"the minutes round after each item: 2.5 -> 2, then 4.5 -> 4",
       {{12, 10, 1, 100}, {12, 10, 1, 100}},
       {12, 1, 67, false, 4}},
      {"a chain stays chain; the widest and heaviest stay; the span weight is the last item's",
       {{30, 40, 250, 15}, {10, 12, 1, 60}},
       {40, 125, 67, true, 2}},
      {"a later heavy item makes a belt a chain", {{10, 12, 1, 60}, {12, 10, 60, 60}}, {12, 60, 4020, true, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One design lives through the whole list, because order counts: SpanWeight is overwritten by
    // each item, while Chain survives lighter ones.
    ConveyorDesign d;
    for (const Item& item : c.items) AddConveyorItem(d, item.a, item.b, item.w, item.q, 100);
    ExpectDesign(d, c.want);
  }
}

// A price holds over a range of widths, 7 costing as 8 and 37 as 54. The neighbours 6 and 7, and
// 36 and 37, pin two of the steps, so a boundary moved by an inch fails here.
TEST(ConveyorCostPerFoot, ByWidthAndDrive) {
  struct Case {
    int width, belt, chain;
  };
  const Case cases[] = {{1, 39, 54},  {6, 39, 54},   {7, 42, 58},   {8, 42, 58},   {12, 48, 66},
                        {21, 63, 86}, {35, 84, 114}, {36, 84, 114}, {37, 88, 118}, {54, 88, 118}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(ConveyorCostPerFoot(c.width, false), c.belt);
    EXPECT_EQ(ConveyorCostPerFoot(c.width, true), c.chain);
  }
}

// The rig holds no keys, so a question would find no answer and fail the ASSERT. Each route would
// break these limits, and the cost figures are pending, yet neither may lead to a question, a
// message or kNoConveyor.
TEST(DesignConveyors, AnIterationReRunCostsEveryRouteUnasked) {
  Rig rig("");
  ProblemState ps = HandlingPlantReRun();
  ps.ShowIterations = true;
  ps.MaxBeltWidth = 6;  // the limits are not tested in a re-run
  ps.MaxFootWeight = 1;
  ps.MaxSpanWeight = 1;
  ps.ConveyorMinutes = 1;
  ps.ConveyorCostsPending = true;
  ASSERT_TRUE(rig.Run([&] { DesignConveyors(ps, rig.con); }));
  // Route 2 is 120 ft at $48: 5760 * .2774097 -> 1598 a year, and (1598 / 2000 + 2) * 8 = 22.39.
  // Route 3, 880 ft at $66, comes to 16112 a year and 80.45 a day.
  EXPECT_EQ(ps.ConveyorDailyCost[1], 45);
  EXPECT_EQ(ps.ConveyorDailyCost[2], 22);
  EXPECT_EQ(ps.ConveyorDailyCost[3], 80);
  EXPECT_EQ(ScreenText(rig.Final()), std::string(25, '\n'));
}

TEST(DesignConveyors, TruckRequestsAndEmptyRoutesKeepTheirCosts) {
  Rig rig("");
  ProblemState ps = HandlingPlantReRun();
  ps.RequestedHandling[1] = 4;
  ps.RouteItems[1][3].clear();
  ps.RouteCount[1][3] = 0;
  ps.RequestedHandling[3] = 8;  // a conveyor request is costed like any route
  // Preset so that a 7 afterwards shows a route that was passed over with its old cost left in
  // place.
  ps.ConveyorDailyCost = {0, 7, 7, 7};
  ASSERT_TRUE(rig.Run([&] { DesignConveyors(ps, rig.con); }));
  EXPECT_EQ(ps.ConveyorDailyCost[1], 7);
  EXPECT_EQ(ps.ConveyorDailyCost[2], 7);
  EXPECT_EQ(ps.ConveyorDailyCost[3], 80);
}

// One year at no interest makes the recovery factor 1, so route 2 costs 5160 a year and 3.58 * 8 =
// 28.64 -> 29 a day, against 22 with the defaults. The figures must therefore come from the state.
TEST(DesignConveyors, TheFiguresInForceCostTheReRuns) {
  Rig rig("");
  ProblemState ps = HandlingPlantReRun();
  ps.ConveyorLife = 1;
  ps.ConveyorInterest = 0;
  ps.ConveyorSalvage = 600;
  ps.ConveyorHourlyCost = 1;
  ASSERT_TRUE(rig.Run([&] { DesignConveyors(ps, rig.con); }));
  EXPECT_EQ(ps.ConveyorDailyCost[2], 29);  // (5760 - 600) / 2000 + 1 = 3.58 an hour
}

// The plant with limits that every route keeps.
ProblemState PlantWithRoomyLimits() {
  ProblemState ps = HandlingPlant();
  ps.MaxBeltWidth = 54;
  ps.MaxFootWeight = 999;
  ps.MaxSpanWeight = 9999;
  ps.ConveyorMinutes = 408;
  // While this is set, the first route that gets designed asks the four cost figures, hence
  // kCostDefaults in the key strings below.
  ps.ConveyorCostsPending = true;
  return ps;
}

// Four Enters: life, salvage, interest rate and running cost take their defaults.
constexpr char kCostDefaults[] = "\r\r\r\r";

// The offer reads its N as a single key, and the Enter after it answers the wait. AtKey counts
// keys from 0, so the figures are keys 0 to 3, route 1 has 4 and 5, route 2 has 6 and 7, and route
// 3 has 8 and 9.
TEST(DesignConveyors, EachRouteWithTheUser) {
  Rig rig(std::string(kCostDefaults) + "N\r" + "n\r" + "N\r");
  ProblemState ps = PlantWithRoomyLimits();
  ASSERT_TRUE(rig.Run([&] { DesignConveyors(ps, rig.con); }));
  EXPECT_EQ(ps.ConveyorDailyCost[1], 45);
  EXPECT_EQ(ps.ConveyorDailyCost[2], 22);
  EXPECT_EQ(ps.ConveyorDailyCost[3], 80);
  EXPECT_FALSE(ps.ConveyorCostsPending);

  const TextScreen& asked = rig.AtKey(0);  // the first conveyor figure
  EXPECT_EQ(Text(asked, 1), "The total operating time of the conveyor between departments");
  EXPECT_EQ(Text(asked, 2), "   1  and  2  =  17  minutes");
  EXPECT_EQ(Text(asked, 3), "");
  EXPECT_EQ(Text(asked, 4), "Items =1  2");
  EXPECT_EQ(Text(asked, 7), "What is the economical life of your equipment (default = 5 years)");

  const TextScreen& first = rig.AtKey(5);  // the wait after route 1's cost
  // Searched for, because the figures asked above push the offer down. The screen breaks a line
  // after 80 columns even inside a word, so the sentence ends on the next row.
  const int offer = RowOf(first, "A BELT driven conveyor with width of  40  and cost per foot of $ 88  has been re");
  ASSERT_GT(offer, 0) << ScreenText(first);
  EXPECT_EQ(Text(first, offer - 1), "");
  EXPECT_EQ(Text(first, offer + 1), "commended");
  EXPECT_EQ(Text(first, offer + 2), "Do you wish to give a different cost per foot (Y/N)");
  EXPECT_EQ(Text(first, offer + 3), "");
  EXPECT_EQ(Text(first, offer + 4), " TOTAL DAILY COST FOR THE CONVEYOR BETWEEN  1  AND  2  =   45 dollars");
  EXPECT_EQ(console::At(first, offer + 4, 2).fg, 3);
  EXPECT_EQ(Text(first, offer + 5), " (route = 1 )");
  EXPECT_EQ(Text(first, offer + 6), "HIT   ENTER   TO CONTINUE");
  EXPECT_EQ(console::At(first, offer + 6, 1).fg, 7);

  const TextScreen& second = rig.AtKey(7);
  EXPECT_EQ(Text(second, 2), "   1  and  3  =  13  minutes");
  EXPECT_EQ(Text(second, 4), "Item =  1");
  EXPECT_EQ(Text(second, 5), "");  // the figures are not asked again
  EXPECT_EQ(Text(second, 6), "A BELT driven conveyor with width of  12  and cost per foot of $ 48  has been re");
  EXPECT_EQ(Text(second, 10), " TOTAL DAILY COST FOR THE CONVEYOR BETWEEN  1  AND  3  =   22 dollars");

  const TextScreen& third = rig.Final();
  EXPECT_EQ(Text(third, 2), "   2  and  3  =  17  minutes");
  EXPECT_EQ(Text(third, 6), "A CHAIN driven conveyor with width of  12  and cost per foot of $ 66  dollars ha");
  EXPECT_EQ(Text(third, 7), "s been recommended");
  EXPECT_EQ(Text(third, 10), " TOTAL DAILY COST FOR THE CONVEYOR BETWEEN  2  AND  3  =   80 dollars");
  EXPECT_EQ(Text(third, 11), " (route = 3 )");
}

TEST(DesignConveyors, AnotherCostPerFoot) {
  struct Case {
    const char* keys;  // the answer to the offer on route 1 and after it
    std::int32_t cost;
    int beeps;
    const char* refusal;  // nullptr when none
  };
  // Route 1 is 300 feet: $50 a foot gives (4161 / 2000 + 2) * 8 = 32.64 -> 33, and $0 leaves the
  // running cost alone, 2 * 8 = 16. A key other than Y or N beeps and the offer keeps waiting; a
  // figure of four characters or none is refused by a message, without a beep.
  const Case cases[] = {
      {"Y50\r", 33, 0, nullptr},  // 15000 ft-dollars: A = 4161
      {"y0\r", 16, 0, nullptr},
      {"xY50\r", 33, 1, nullptr},
      {"?{Enter}{Up}N", 45, 3, nullptr},
      {"Y1234\r50\r", 33, 0, "TOO LARGE/INVALID"},
      {"Y\r50\r", 33, 0, "TOO LARGE/INVALID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(std::string(kCostDefaults) + c.keys + "\r" + "N\rN\r");
    ProblemState ps = PlantWithRoomyLimits();
    ASSERT_TRUE(rig.Run([&] { DesignConveyors(ps, rig.con); }));
    EXPECT_EQ(ps.ConveyorDailyCost[1], c.cost);
    EXPECT_EQ(ps.ConveyorDailyCost[2], 22);
    EXPECT_EQ(static_cast<int>(rig.sounds().size()), c.beeps);
    if (c.refusal) {
      // After counts Enters: four for the figures, and the fifth ends the refused cost per foot.
      const TextScreen& refused = rig.After(5);
      const int row = RowOf(refused, c.refusal);
      ASSERT_GT(row, 0) << ScreenText(refused);
      EXPECT_EQ(Text(refused, row + 1), "What is your cost per foot?");
    }
  }
}

// Route 3 is the chain, reached after two declined offers. Enter 7 ends its empty cost per foot;
// the 60 typed next gives (14647 / 2000 + 2) * 8 = 74.59 -> 75.
TEST(DesignConveyors, AChainRefusesWithAWarning) {
  Rig rig(std::string(kCostDefaults) + "N\rN\rY\r60\r\r");
  ProblemState ps = PlantWithRoomyLimits();
  ASSERT_TRUE(rig.Run([&] { DesignConveyors(ps, rig.con); }));
  EXPECT_GT(RowOf(rig.After(7), "** WARNING: TOO LARGE/INVALID"), 0) << ScreenText(rig.After(7));
  EXPECT_EQ(ps.ConveyorDailyCost[3], 75);  // 880 ft at $60: A = 14647
}

// A route that breaks a limit shows its message, waits for Enter and gets kNoConveyor, and the run
// goes on. The cost figures stay pending until a route passes: in the first case route 2 asks
// them, in the second no route does.
TEST(DesignConveyors, ALimitEndsARouteNoConveyorWasRequestedFor) {
  struct Case {
    const char* what;
    int16 width, foot, span;
    std::string keys;
    std::size_t failed_at;  // the key that answers route `route`'s message
    int route;              // the route that fails
    std::int32_t costs[3];
    std::vector<const char*> shown;  // the message, after an empty line
  };
  const std::string designed = std::string(kCostDefaults) + "N\r";
  const Case cases[] = {
      {"the width, at the second item",
       36,
       999,
       9999,
       "\r" + designed + "N\r",
       0,
       1,
       {kNoConveyor, 22, 80},
       {"Width of item CRATE  exceeds the allowed conveying surface of 36",
        " So, a conveyor is not recommended between departments 1  and  2 (route =  1 )ba",
        "sed on your specifications.", "", "hit ENTER to continue"}},
      {"the weight per foot, at the first item, so the wide second one is not examined",
       36,
       5,
       9999,
       "\r\r\r",
       0,
       1,
       {kNoConveyor, kNoConveyor, kNoConveyor},
       {"Weight per foot of product BOXexceeds the allowed max. value of 5",
        "So, a conveyor is not recommended between departments  1  and  2 (route =  1 )ba",
        "sed on your specifications.", "", "hit ENTER to continue", ""}},
      {"the span weight",
       54,
       999,
       3000,
       designed + "N\r\r",
       8,
       3,
       {45, 22, kNoConveyor},
       {"Total weight of the productINGOT exceeds the allowed max. value of 3000",
        "So, a conveyor is not recommended between departments 2  and  3 (route =  3 )bas",
        "ed on your specifications.", "", "hit ENTER to continue"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig(c.keys);
    ProblemState ps = PlantWithRoomyLimits();
    ps.MaxBeltWidth = c.width;
    ps.MaxFootWeight = c.foot;
    ps.MaxSpanWeight = c.span;
    ASSERT_TRUE(rig.Run([&] { DesignConveyors(ps, rig.con); }));
    EXPECT_EQ(ps.ConveyorDailyCost[1], c.costs[0]);
    EXPECT_EQ(ps.ConveyorDailyCost[2], c.costs[1]);
    EXPECT_EQ(ps.ConveyorDailyCost[3], c.costs[2]);
    const TextScreen& failed = rig.AtKey(c.failed_at);
    const int row = RowOf(failed, c.shown[0]);
    // Compared with 1, not 0, because the row above the message is read next.
    ASSERT_GT(row, 1) << ScreenText(failed);
    EXPECT_EQ(Text(failed, row - 1), "");
    for (std::size_t k = 1; k < c.shown.size(); ++k) EXPECT_EQ(Text(failed, row + static_cast<int>(k)), c.shown[k]);
  }
}

// The first Enter dismisses the width message, then the caution question comes. A yes designs
// route 1 at its usual 45, a no ends it, and other text such as ok is asked again.
TEST(DesignConveyors, ARequestedConveyorCarriesOnWhenTheUserSays) {
  struct Case {
    const char* answers;  // to the caution question
    std::int32_t cost;
  };
  const Case cases[] = {{"Y\r", 45}, {"y\r", 45}, {"N\r", kNoConveyor}, {"n\r", kNoConveyor}, {"ok\rY\r", 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    const bool designed = c.cost != kNoConveyor;
    // A designed route 1 asks the four figures itself and makes an offer, so three offers follow
    // them. If it is given up, route 2 asks the figures and only two offers are left.
    Rig rig(std::string("\r") + c.answers + (designed ? std::string(kCostDefaults) + "N\r" : "") +
            (designed ? "N\rN\r" : std::string(kCostDefaults) + "N\rN\r"));
    ProblemState ps = PlantWithRoomyLimits();
    ps.MaxBeltWidth = 36;
    ps.RequestedHandling[1] = 8;
    ASSERT_TRUE(rig.Run([&] { DesignConveyors(ps, rig.con); }));
    EXPECT_EQ(ps.ConveyorDailyCost[1], c.cost);
    EXPECT_EQ(ps.ConveyorDailyCost[2], 22);
    const TextScreen& asked = rig.After(1);
    const int row = RowOf(asked, "However, you requested a conveyor for this route,");
    ASSERT_GT(row, 0) << ScreenText(asked);
    EXPECT_EQ(Text(asked, row - 1), "");
    EXPECT_EQ(Text(asked, row + 1), "do you want to ignore the problem and assign a different conveyor ?");
    EXPECT_EQ(Text(asked, row + 2), "(CAUTION: wider width conveyor will cost more!) - Y/N");
  }
}

// The figures are not pending here, so routes 1 and 2 take only the offer and the wait. Enter 4
// ends the word maybe, after two waits and the dismissed message. Behind the hint only the caution
// line is printed again, not the whole question.
TEST(DesignConveyors, AHeavierConveyorIsAskedForWithItsOwnCaution) {
  Rig rig("N\rN\r\rmaybe\rY\r" + std::string(kCostDefaults) + "N\r");
  ProblemState ps = PlantWithRoomyLimits();
  ps.ConveyorCostsPending = false;
  ps.MaxSpanWeight = 3000;
  ps.RequestedHandling[3] = 8;
  ASSERT_TRUE(rig.Run([&] { DesignConveyors(ps, rig.con); }));
  EXPECT_EQ(ps.ConveyorDailyCost[3], 80);
  const TextScreen& refused = rig.After(4);
  const int row = RowOf(refused, "(CAUTION: a more heavy duty conveyor will cost more!) - Y/Nmaybe");
  ASSERT_GT(row, 0) << ScreenText(refused);
  EXPECT_EQ(Text(refused, row + 1), "  type Y  or  N");
  EXPECT_EQ(Text(refused, row + 2), "(CAUTION: a more heavy duty conveyor will cost more!) - Y/N");
}

// The route's total minutes are tested before the cost figures are asked: route 1 ends with a
// single Enter, and the defaults are first needed on route 2.
TEST(DesignConveyors, TooFewMinutesForTheDayMakeNoConveyorFeasible) {
  Rig rig(std::string("\r") + kCostDefaults + "N\r" + "\r");
  ProblemState ps = PlantWithRoomyLimits();
  ps.ConveyorMinutes = 16;  // routes 1 and 3 need 17 minutes, route 2 13
  ASSERT_TRUE(rig.Run([&] { DesignConveyors(ps, rig.con); }));
  EXPECT_EQ(ps.ConveyorDailyCost[1], kNoConveyor);
  EXPECT_EQ(ps.ConveyorDailyCost[2], 22);
  EXPECT_EQ(ps.ConveyorDailyCost[3], kNoConveyor);
  const TextScreen& first = rig.AtKey(0);
  EXPECT_EQ(Text(first, 1), "");
  EXPECT_EQ(Text(first, 2), "Conveyor is not able to accomodate  the daily rate between departments:");
  EXPECT_EQ(Text(first, 3), " 1  and  2");
  EXPECT_EQ(Text(first, 4), "so, no conveyor system is feasible here!");
  EXPECT_EQ(Text(first, 5), "hit enter to continue?");
}

// The minutes are the whole part of efficiency * 480, plus 1: .5 gives 240 + 1 = 241 and 0 gives
// 1, while .3 falls just short of 144 and gives 143 + 1 = 144.
TEST(AskConveyorLimits, AnswersAndRefusals) {
  struct Case {
    const char* keys;
    int16 width, foot, span;
    std::int32_t minutes;
    int refused;          // the answer refused, 0 for none
    const char* refusal;  // its message
  };
  // Widths of 6 and 54 pass, 5 and 55 do not. The weights have no default, so an empty answer is
  // refused, but -99 is taken. The length of an answer is limited too: two characters for the
  // width, three and four for the weights, three for the efficiency.
  const Case cases[] = {
      {"36\r50\r3000\r\r", 36, 50, 3000, 408, 0, nullptr},
      {"6\r999\r9999\r.85\r", 6, 999, 9999, 408, 0, nullptr},  // .85 * 480 is just below 408 in extended precision
      {"54\r-99\r0\r.3\r", 54, -99, 0, 144, 0, nullptr},       // and .3 * 480 just below 144
      {"9.\r1\r1\r1\r", 9, 1, 1, 481, 0, nullptr},
      {"\r20\r1\r1\r1\r", 20, 1, 1, 481, 1, " too wide/invalid"},
      {"123\r20\r1\r1\r.5\r", 20, 1, 1, 241, 1, " too wide/invalid"},
      {"5\r20\r1\r1\r0\r", 20, 1, 1, 1, 1, " out of range"},
      {"55\r20\r1\r1\r\r", 20, 1, 1, 408, 1, " out of range"},
      {"x\r20\r1\r1\r\r", 20, 1, 1, 408, 1, " out of range"},
      {"20\r\r7\r1\r\r", 20, 7, 1, 408, 2, " out of range/invalid"},
      {"20\r1234\r7\r1\r\r", 20, 7, 1, 408, 2, " out of range/invalid"},
      {"20\r7\r12345\r8\r\r", 20, 7, 8, 408, 3, " out of range/invalid"},
      {"20\r7\r\r8\r\r", 20, 7, 8, 408, 3, " out of range/invalid"},
      {"20\r7\r8\r.855\r.7\r", 20, 7, 8, 336, 4, " too high/invalid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    ProblemState ps;
    ASSERT_TRUE(rig.Run([&] { AskConveyorLimits(ps, rig.con); }));
    EXPECT_EQ(ps.MaxBeltWidth, c.width);
    EXPECT_EQ(ps.MaxFootWeight, c.foot);
    EXPECT_EQ(ps.MaxSpanWeight, c.span);
    EXPECT_EQ(ps.ConveyorMinutes, c.minutes);
    EXPECT_TRUE(ps.ConveyorCostsPending);
    if (c.refused > 0) {
      const TextScreen& refused = rig.After(c.refused);
      const int row = RowOf(refused, c.refusal);
      ASSERT_GT(row, 0) << ScreenText(refused);
      EXPECT_EQ(Text(refused, row + 1), "");  // the question again after its empty line
      EXPECT_GT(refused.row, row + 1);
    }
  }
}

// EARLIER is missing from the expected text, which shows that the screen is cleared before the
// first question.
TEST(AskConveyorLimits, TheQuestions) {
  Rig rig("36\r50\r3000\r\r");
  ProblemState ps;
  console::Print(rig.con, "EARLIER");
  ASSERT_TRUE(rig.Run([&] { AskConveyorLimits(ps, rig.con); }));
  const std::string questions =
      "\n"
      "What is the maximum size belt width available for your design (inches)\n"
      "(max = 54 in.)? 36\n"
      "\n"
      "Maximum weight per foot allowed (lbs.)? 50\n"
      "\n"
      "Maximum weight per 100 feet of conveyor allowed (lbs.)? 3000\n"
      "\n"
      "What is the efficiency of your conveyor system (daily: default=.85 or 408 min. -\n"
      " type in a value less than one)?\n"
      "\n";
  EXPECT_EQ(ScreenText(rig.Final()).substr(0, questions.size()), questions);
}

// Nothing is cleared with ShowIterations off, and the line end that opens the questions leaves
// EARLIER alone on row 1.
TEST(AskConveyorLimits, ASilentRunKeepsTheScreen) {
  Rig rig("36\r50\r3000\r\r");
  ProblemState ps;
  ps.ShowIterations = false;
  console::Print(rig.con, "EARLIER");
  ASSERT_TRUE(rig.Run([&] { AskConveyorLimits(ps, rig.con); }));
  EXPECT_EQ(Text(rig.Final(), 1), "EARLIER");
}

}  // namespace
}  // namespace korvel
