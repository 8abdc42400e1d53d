/*
 * Works out what share of a truck's day each route takes, type by type, and asks the user for the
 * figures behind it unless an iteration is running. AnalyseTrucks goes through the types; for each
 * it settles the pallet and operating figures, passes the routes to AnalyseRoutes, and then asks
 * the costs. CarryItem turns one item into a load, trips and a share. The pallets live for one
 * call, while minutes, load time and speed sit in ProblemState, so an answer given for one type
 * holds for the next and for later runs.
 */
#include "korvel/handling/truck_analysis.h"

#include <cmath>
#include <optional>
#include <string>

#include "console/colours.h"
#include "host/numbers.h"
#include "korvel/handling/equipment_economics.h"
#include "korvel/handling/pallet_loading.h"
#include "korvel/handling/routes.h"
#include "korvel/handling/working_day.h"
#include "korvel/state/questions.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

constexpr int kStackHeight = 24;  // inches

std::int32_t AskTruckMinutes(Console& con) {
  for (;;) {
    Print(con, "What will be the efficiency of your trucks ");
    const auto answer = AskSized(con, "(default=.70 or 336 min. per day) ", 3, "too large/invalid");
    if (!answer) continue;
    if (answer->empty()) return 336;
    const std::int32_t minutes = MinutesAtEfficiency(ValueOf(*answer));
    // 481 is what an efficiency of 1 comes to, so 1 passes and 1.1 is refused.
    if (minutes <= 481) return minutes;
    PrintLine(con, "too large/invalid");
  }
}

// A pallet side typed after `prompt`, or `current` for an empty answer;
// nullopt, after its message, for one too long or not in (0, most].
std::optional<real32> AskPalletSide(Console& con, const std::string& prompt, real32 most, const char* too_long,
                                    real32 current) {
  const auto answer = AskSized(con, prompt, 2, too_long);
  // AskSized has already shown its message here, so the caller just asks again.
  if (!answer) return std::nullopt;
  if (answer->empty()) return current;
  const auto side = static_cast<real32>(ValueOf(*answer));
  if (side > 0 && side <= most) return side;
  PrintLine(con, "out of range");
  return std::nullopt;
}

// A refused width repeats this question alone, unlike a refused length, which sends AskTypeFigures
// back to its header.
void AskPalletWidth(Console& con, int t, Pallet& pallet) {
  for (;;) {
    const std::string prompt =
        " Your pallet width for truck type" + Num(t) + "(default=" + Num(pallet.Width) + " in., max=66 in.) ";
    if (const auto width = AskPalletSide(con, prompt, 66, " too wide/invalid", pallet.Width)) {
      pallet.Width = *width;
      return;
    }
  }
}

void AskStacks(Console& con, int t, Pallet& pallet) {
  for (;;) {
    PrintLine(con, " Number of pallet stacks for truck type" + Num(t) + "(default=" + Num(pallet.Stacks) + ") ");
    const auto answer = AskSized(con, "(each stack is 24 in. high)", 2, " too high/invalid");
    if (!answer) continue;
    if (answer->empty()) return;
    const double stacks = RoundHalfEven(ValueOf(*answer));
    // The count is rounded before the check, so .5 becomes 0 and is refused while .6 counts as one
    // stack. Five stacks make 5 * 24 = 120 in. and pass; six make 144 and do not.
    if (stacks * kStackHeight > 0 && stacks * kStackHeight <= 120) {
      pallet.Stacks = static_cast<int16>(stacks);
      return;
    }
    PrintLine(con, "out of range");
  }
}

void AskLoadTime(ProblemState& ps, Console& con, int t) {
  for (;;) {
    const auto answer =
        AskSized(con, "What is your estimated loading/unloading time for truck type " + Num(t) + "(default=3 min)", 2,
                 " too long/invalid");
    if (!answer) continue;
    if (answer->empty()) return;
    const auto minutes = static_cast<real32>(ValueOf(*answer));
    // Zero or less falls through to the loop and repeats the question without a message.
    if (minutes > 0) {
      ps.TruckLoadTime = minutes;
      return;
    }
  }
}

void AskSpeed(ProblemState& ps, Console& con) {
  for (;;) {
    const auto answer = AskSized(con, " What is the average speed of your truck in mph (default=5 mph or 440 fpm)", 4,
                                 " too fast/invalid");
    if (!answer) continue;
    if (answer->empty()) return;
    // Miles an hour become whole feet a minute: 5 * 5280 / 60 = 440, and 15.9 gives 1399.2, cut to
    // 1399. The range is checked after the cut, and its lower end keeps the speed above zero,
    // which CarryItem divides by.
    const real32 feet = std::floor(static_cast<real32>(ValueOf(*answer)) * 5280 / 60);
    if (feet >= 100 && feet <= 1400) {
      ps.TruckSpeed = static_cast<int16>(feet);
      return;
    }
    PrintLine(con, "out of range");
  }
}

// Type t's pallet and the operating figures, until the user keeps them. An
// empty answer keeps the value in force.
void AskTypeFigures(ProblemState& ps, Console& con, int t, Pallet& pallet) {
  ClearScreen(con);
  for (;;) {
    PrintTruckTypeHeader(con, t);
    const std::string prompt =
        " Your pallet length for truck type" + Num(t) + "(default=" + Num(pallet.Length) + " in., max=86 in.) ";
    const auto length = AskPalletSide(con, prompt, 86, " too long/invalid", pallet.Length);
    // The screen is not cleared on this path, so the refusal stays visible above the repeated
    // header.
    if (!length) continue;
    pallet.Length = *length;
    AskPalletWidth(con, t, pallet);
    AskStacks(con, t, pallet);
    AskLoadTime(ps, con, t);
    AskSpeed(ps, con);
    PrintLine(con);
    if (!AskYes(con, "Do you wish to change any of the above values (Y/N)", {"Must type Y/y for YES or N/n for NO"}))
      return;
    ClearScreen(con);
  }
}

// Leaves the light blue foreground set, so the load details that follow start in that colour until
// a notice sets white.
bool AskSeeDetails(Console& con) {
  ClearScreen(con);
  SetForeground(con, LightBlue);
  return AskYes(con, "Do you wish to see the loading capacity and utilization of each truck type Y/N", {});
}

void ShowLargerPallet(Console& con, int item, const Pallet& pallet) {
  SetForeground(con, LightCyan);
  PrintLine(con, "The designated pallet size was found to be too small");
  PrintLine(con, "for item " + Num(item) + "so a larger pallet was used with the following dimensions:");
  PrintLine(con, "Width = " + Num(pallet.Width) + "Length = " + Num(pallet.Length));
  PrintLine(con);
  SetForeground(con, White);
}

void ShowNoInterlock(Console& con, real32 width) {
  PrintLine(con, "????");
  PrintLine(con, "THERE ARE NO POSSIBLE INTERLOCK");
  PrintLine(con, "PATTERNS FOR THIS SHIPPER");
  PrintLine(con, "Decrease above item dimension to " + Num(width) + "and run the problem again");
}

void ShowShortfall(Console& con, int t, int need, int r) {
  SetForeground(con, Green);
  PrintLine(con, "The above weight exceeds the capacity of truck type " + Num(t));
  PrintLine(con, "Therefore, truck type " + Num(need) +
                     (need < kLargestTruck ? " or higher should be used on route" : " should be used on route") +
                     Num(r));
  PrintLine(con, "for the above item");
  SetForeground(con, White);
  PrintLine(con);
  Ask(con, "hit ENTER to continue", {false});
}

// One item moving on the route for truck type t: its load, and its share of
// a truck's day unless the type is too small for the load.
void CarryItem(ProblemState& ps, Console& con, int t, const Route& route, int item, const Pallets& pallets,
               bool details, real32& share) {
  const auto& attr = ps.ItemAttr[item];
  // The larger pallet is a separate value for this item; the type's own pallet stays as it was for
  // the items that follow.
  const std::optional<Pallet> larger = EnlargedPallet(pallets, t, attr[1]);
  if (larger && details) ShowLargerPallet(con, item, *larger);
  const Pallet& pallet = larger ? *larger : pallets[t];
  const auto fit =
      PiecesPerPallet(pallet.Length, pallet.Width, static_cast<real32>(pallet.Stacks * kStackHeight), attr[1], attr[2]);
  if (!fit && !IsSilent(ps)) ShowNoInterlock(con, pallet.Width);
  const real32 pieces = fit.value_or(kNoInterlockPieces);
  const real32 load = static_cast<real32>(attr[3]) * pieces;
  if (details) {
    PrintLine(con, "Between departments " + Num(route.i) + " and " + Num(route.j));
    PrintLine(con, "Item " + Num(item) + " and truck type " + Num(t));
    PrintLine(con);
    PrintLine(con, "Number of pieces per load =" + Num(pieces));
    PrintLine(con, "Total load per trip for item" + Num(item) + "=" + Num(load) + "lbs.");
  }
  const int need = CapacityClass(load);
  if (t < need) {
    // Types run upwards, so a later one that is also too small overwrites this entry and the
    // largest such type remains. Returning here adds nothing to the share and leaves TruckUtil
    // untouched.
    ps.RouteTruckShortfall[route.r] = static_cast<int16>(t);
    if (details) ShowShortfall(con, t, need, route.r);
    return;
  }
  const real32 distance = ps.DistanceMatrix[route.i][route.j];
  // Travel is cut to whole minutes each way, then 2 minutes and the load time are added: 120 ft at
  // 100 ft a minute with 2.5 minutes' loading gives 1 * 2 + 2 + 2.5 = 6.5.
  const real32 trip = std::floor(distance / static_cast<real32>(ps.TruckSpeed)) * 2 + 2 + ps.TruckLoadTime;
  // The added 1 counts the trip begun in the time left over and keeps the result from being zero:
  // 241 / 6.5 is cut to 37, giving 38 trips.
  const real32 trips = std::floor(static_cast<real32>(ps.TruckMinutes) / trip) + 1;
  const real32 per_day = pieces * trips;
  const real32 rate = attr[4];
  share += rate / per_day;
  // The caller's share runs on over the route's items, so the last item carried leaves the sum
  // here, whereas the percentage shown below is for this item alone.
  ps.TruckUtil[t][route.r] = share;
  if (details) {
    PrintLine(con, "Number of trips:" + Num(trips));
    PrintLine(con, "Total number of pieces carried per day=" + Num(per_day));
    PrintLine(con, "Truck type" + Num(t) + "will be occupied " + FieldFormat(rate * 100 / per_day, "###.##") +
                       " percent of the time  ** on route #:" + Num(route.r));
    PrintLine(con, "*******************************************************");
    Ask(con, "hit ENTER to continue", {false});
    PrintLine(con);
  }
}

// A route passed over, or one with no items, keeps the TruckUtil it had before, since nothing is
// reset here. The share starts from zero for each route.
void AnalyseRoutes(ProblemState& ps, Console& con, int t, const Pallets& pallets, bool details) {
  for (const Route& route : Routes(ps.DeptCount)) {
    if (ps.RequestedHandling[route.r] == kConveyor) continue;
    real32 share = 0;
    for (int16 item : ps.RouteItems[route.i][route.j]) CarryItem(ps, con, t, route, item, pallets, details, share);
  }
}

}  // namespace

// The limits belong to the next type up: 999.99 lb is type 1 and 1000 lb is type 2. The largest
// type has no upper limit, so it is never reported as too small.
int CapacityClass(real32 pounds) {
  if (pounds < 1000) return 1;
  if (pounds < 2000) return 2;
  if (pounds < 3000) return 3;
  return kLargestTruck;
}

void AnalyseTrucks(ProblemState& ps, Console& con) {
  const bool with_user = !ps.IterationMode;
  if (with_user) {
    ClearScreen(con);
    MoveCursor(con, 12, 12);
    SetColour(con, Yellow, LightBlue);  // light blue behind the text shows as blue
    Ask(con, " *** HIT RETURN TO START THE TRUCK ANALYSIS ROUTINE ***", {false});
    SetColour(con, White, Black);
    ClearScreen(con);
    ps.TruckMinutes = AskTruckMinutes(con);
  }
  // A fresh copy of the presets on each call, so typed pallets do not carry over to the next run.
  Pallets pallets = kPresetPallets;
  bool offer_details = with_user;
  for (int t = 1; t <= kTruckTypes; ++t) {
    bool details = false;
    if (with_user) {
      AskTypeFigures(ps, con, t, pallets[t]);
      // The first refusal clears offer_details and ends the offer for all later types; a yes
      // covers the current type, and the next one asks again.
      if (offer_details) offer_details = details = AskSeeDetails(con);
    }
    // Must come after the questions, because CarryItem reads the pallet and the figures they set.
    AnalyseRoutes(ps, con, t, pallets, details);
    if (with_user) AskTruckCosts(ps, con, t);
  }
}

}  // namespace korvel
