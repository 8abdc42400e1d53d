/*
 * Designs a conveyor for the routes that carry items and stores what each would cost a day.
 * DesignConveyors walks the routes and, depending on the iteration mode, designs with the user or
 * without questions. Both ways feed a route's items one by one through AddConveyorItem into a
 * ConveyorDesign, whose width and chain flag then select the cost per foot. The dialogue also
 * compares the design with the limits AskConveyorLimits stores in the state, and divides by its
 * ConveyorMinutes, so those have to be set before it runs.
 */
#include "korvel/handling/conveyor_design.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "console/colours.h"
#include "host/numbers.h"
#include "korvel/handling/equipment_economics.h"
#include "korvel/handling/round_up.h"
#include "korvel/handling/routes.h"
#include "korvel/handling/working_day.h"
#include "korvel/state/questions.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

// Used for the trip along the route. AddConveyorItem turns feet into minutes with its own 60, so
// the two have to change together.
constexpr double kFeetPerMinute = 60;
constexpr int kWeighedSpan = 100;  // feet of a conveyor whose load is weighed

// DesignWithUser checks the limits in this order, and the value selects the message and the
// caution shown.
enum class Limit { Width, FootWeight, SpanWeight };

void AddItem(const ProblemState& ps, ConveyorDesign& design, int item, int distance) {
  const auto& attr = ps.ItemAttr[item];
  // A 40-foot route is weighed over its 40 feet, a 250-foot one over 100, to match the limit given
  // per 100 feet.
  AddConveyorItem(design, attr[1], attr[2], attr[3], attr[4], std::min(distance, kWeighedSpan));
}

int16 AskBeltWidth(Console& con) {
  for (;;) {
    PrintLine(con);
    PrintLine(con, "What is the maximum size belt width available for your design (inches)");
    const auto answer = AskSized(con, "(max = 54 in.)", 2, " too wide/invalid", 1);
    // No value means the answer was refused, so the whole question is put again.
    if (!answer) continue;
    const double width = RoundHalfEven(ValueOf(*answer));
    // The rounded width is tested, both ends included, before it is narrowed to 16 bits.
    if (width >= 6 && width <= 54) return static_cast<int16>(width);
    PrintLine(con, " out of range ");
  }
}

int16 AskWeightLimit(Console& con, std::string_view prompt, std::size_t longest) {
  for (;;) {
    PrintLine(con);
    if (auto answer = AskSized(con, prompt, longest, " out of range/invalid", 1)) return ToInt16(ValueOf(*answer));
  }
}

std::int32_t AskConveyorMinutes(Console& con) {
  for (;;) {
    PrintLine(con);
    const auto answer = AskSized(con,
                                 "What is the efficiency of your conveyor system (daily: default=.85 or 408 min. - "
                                 "type in a value less than one)",
                                 3, " too high/invalid");
    // An empty answer takes the default, the same 408 that typing .85 gives.
    if (answer) return answer->empty() ? 408 : MinutesAtEfficiency(ValueOf(*answer));
  }
}

// The message of a limit that `item` breaks on the route. True when the
// user, who requested a conveyor here, carries on as if there were none.
bool CarryOnPastLimit(const ProblemState& ps, Console& con, const Route& route, Limit limit, int item) {
  const std::string& name = ps.ItemName[item];
  const std::string between =
      Num(route.i) + " and " + Num(route.j) + "(route = " + Num(route.r) + ")" + "based on your specifications.";
  PrintLine(con);
  switch (limit) {
    case Limit::Width:
      PrintLine(con, "Width of item " + name + "  exceeds the allowed conveying surface of" + Num(ps.MaxBeltWidth));
      PrintLine(con, " So, a conveyor is not recommended between departments" + between);
      break;
    case Limit::FootWeight:
      PrintLine(con,
                "Weight per foot of product " + name + "exceeds the allowed max. value of" + Num(ps.MaxFootWeight));
      PrintLine(con, "So, a conveyor is not recommended between departments " + between);
      break;
    case Limit::SpanWeight:
      PrintLine(con,
                "Total weight of the product" + name + " exceeds the allowed max. value of" + Num(ps.MaxSpanWeight));
      PrintLine(con, "So, a conveyor is not recommended between departments" + between);
      break;
  }
  PrintLine(con);
  Ask(con, "hit ENTER to continue", {false});
  // Without a request for a conveyor the limit is final, and the caller gives up the route.
  if (ps.RequestedHandling[route.r] != kConveyor) return false;
  PrintLine(con);
  PrintLine(con, "However, you requested a conveyor for this route, ");
  PrintLine(con, "do you want to ignore the problem and assign a different conveyor ?");
  return AskYes(con,
                limit == Limit::Width ? "(CAUTION: wider width conveyor will cost more!) - Y/N"
                                      : "(CAUTION: a more heavy duty conveyor will cost more!) - Y/N",
                {"  type Y  or  N"}, {false});
}

void ShowOperatingTime(Console& con, const Route& route, std::int32_t minutes, const std::vector<int16>& items) {
  ClearScreen(con);
  PrintLine(con, "The total operating time of the conveyor between departments");
  PrintLine(con, "  " + Num(route.i) + " and " + Num(route.j) + " = " + Num(minutes) + " minutes");
  PrintLine(con);
  // The list holds at least one item here, because DesignConveyors passes over routes without any.
  if (items.size() == 1) {
    PrintLine(con, "Item = " + Num(items[0]));
    return;
  }
  std::string line = "Items =";
  for (int16 item : items) line += std::to_string(item) + "  ";
  PrintLine(con, line);
}

// The table's cost per foot for the design, or one the user gives instead.
real32 OfferCostPerFoot(Console& con, const ConveyorDesign& design) {
  const int table = ConveyorCostPerFoot(design.Width, design.Chain);
  PrintLine(con);
  const std::string offer =
      " driven conveyor with width of " + Num(design.Width) + " and cost per foot of $" + Num(table);
  PrintLine(con, design.Chain ? "A CHAIN" + offer + " dollars has been recommended"
                              : "A BELT" + offer + " has been recommended");
  PrintLine(con, "Do you wish to give a different cost per foot (Y/N)");
  for (;;) {
    const Key key = WaitKey(con);
    // Keeping the table's cost ends the offer at once; Y goes on to the question below, and other
    // keys only beep.
    if (key.Is('N') || key.Is('n')) return static_cast<real32>(table);
    if (key.Is('Y') || key.Is('y')) break;
    Beep(con);
  }
  const char* refusal = design.Chain ? "** WARNING: TOO LARGE/INVALID" : "TOO LARGE/INVALID";
  for (;;)
    if (auto answer = AskSized(con, "What is your cost per foot", 3, refusal, 1))
      return static_cast<real32>(ValueOf(*answer));
}

void ShowDailyCost(Console& con, const Route& route, std::int32_t cost) {
  PrintLine(con);
  SetForeground(con, Cyan);
  PrintLine(con, " TOTAL DAILY COST FOR THE CONVEYOR BETWEEN " + Num(route.i) + " AND " + Num(route.j) + " =" +
                     FieldFormat(cost, "#####") + " dollars");
  PrintLine(con, " (route =" + Num(route.r) + ")");
  // Only the text colour was changed, so setting it back is enough.
  SetForeground(con, White);
  Ask(con, "HIT   ENTER   TO CONTINUE", {false});
}

std::int32_t DesignWithUser(ProblemState& ps, Console& con, const Route& route) {
  const std::vector<int16>& items = ps.RouteItems[route.i][route.j];
  const int distance = ps.DistanceMatrix[route.i][route.j];
  ConveyorDesign design;
  for (int16 item : items) {
    // The limits are tested after each item because SpanWeight holds the load of the latest item
    // alone; a test after the loop would see just the last one. It also lets the message name the
    // item at fault.
    AddItem(ps, design, item, distance);
    if (design.Width > ps.MaxBeltWidth && !CarryOnPastLimit(ps, con, route, Limit::Width, item)) return kNoConveyor;
    if (design.FootWeight > ps.MaxFootWeight && !CarryOnPastLimit(ps, con, route, Limit::FootWeight, item))
      return kNoConveyor;
    if (design.SpanWeight > ps.MaxSpanWeight && !CarryOnPastLimit(ps, con, route, Limit::SpanWeight, item))
      return kNoConveyor;
  }
  // The trip over the full distance is added once, on top of the minutes the items occupy.
  const std::int32_t minutes = RoundUp(distance / kFeetPerMinute) + design.ItemMinutes;
  // A conveyor busy for exactly the available minutes still fits: 408 of 408 gives 1, and only a
  // higher ratio is refused.
  if (static_cast<real32>(minutes) / static_cast<real32>(ps.ConveyorMinutes) > 1) {
    PrintLine(con);
    PrintLine(con, "Conveyor is not able to accomodate  the daily rate between departments: ");
    PrintLine(con, Num(route.i) + " and " + Num(route.j));
    PrintLine(con, "so, no conveyor system is feasible here!");
    Ask(con, "hit enter to continue");
    return kNoConveyor;
  }
  ShowOperatingTime(con, route, minutes, items);
  // AskConveyorLimits sets this flag, so the cost questions wait until a design has passed the
  // limits and the time check. They must precede the daily cost, which is worked out from the
  // state.
  if (ps.ConveyorCostsPending) AskConveyorCosts(ps, con);
  const std::int32_t cost = ConveyorDailyCostFor(ps, static_cast<real32>(distance), OfferCostPerFoot(con, design));
  ShowDailyCost(con, route, cost);
  return cost;
}

// Nothing is asked here: the limits and the operating time are not compared, and the table's cost
// per foot is used as it stands.
std::int32_t DesignUnattended(const ProblemState& ps, const Route& route) {
  const int distance = ps.DistanceMatrix[route.i][route.j];
  ConveyorDesign design;
  for (int16 item : ps.RouteItems[route.i][route.j]) AddItem(ps, design, item, distance);
  return ConveyorDailyCostFor(ps, static_cast<real32>(distance),
                              static_cast<real32>(ConveyorCostPerFoot(design.Width, design.Chain)));
}

}  // namespace

// Adds one item to the running design. For a = 36, b = 24, w = 50, q = 100 and a span of 100, the
// width is 36 and the footprint 24 / 12 = 2 feet, with 25 pounds on a foot. A pitch of 2 + 1 = 3
// feet puts 34 items on the span, 1700 pounds, so no chain is needed. The day's items fill 300
// feet, which adds 5 minutes.
void AddConveyorItem(ConveyorDesign& design, int a, int b, int w, int q, int span) {
  // The longer side lies across the belt and sets the width; the shorter one runs along it and
  // becomes the footprint.
  design.Width = std::max({design.Width, a, b});
  int footprint = ToInt32(std::min(a, b) / 12.0);  // feet
  // A footprint of 0 would divide by zero in the next step, so small items count as one foot.
  if (footprint == 0) footprint = 1;
  design.FootWeight = std::max(design.FootWeight, RoundUp(static_cast<double>(w) / footprint));
  const real32 pitch = static_cast<real32>(footprint) + (footprint > 1 ? 1.0f : 0.5f);  // with the gap
  design.SpanWeight = RoundUp(static_cast<real32>(span) / pitch) * w;
  // Once an item has called for a chain, lighter ones after it do not undo the choice. Both
  // weights have to be up to date at this point.
  if (!design.Chain) design.Chain = design.FootWeight >= 100 || design.SpanWeight >= 3200;
  const real32 occupied = pitch * static_cast<real32>(q);  // feet of conveyor a day
  // A fraction of a foot costs a whole extra minute: 150 feet take 2.5 minutes, but 151.5 feet
  // take 151 / 60 + 1, about 3.52.
  const real32 minutes = occupied != std::floor(occupied) ? std::floor(occupied) / 60 + 1 : occupied / 60;
  design.ItemMinutes = ToInt32(static_cast<real32>(design.ItemMinutes) + minutes);
}

int ConveyorCostPerFoot(int width, bool chain) {
  // Row n covers widths up to 2n + 4 inches, from 6 in row 1 to 36 in row 16. A width of 24 falls
  // in row 10 and costs 36 + 30 = 66 for a belt or 50 + 40 = 90 for a chain; 25 already moves on
  // to row 11. Wider designs share the last price.
  for (int row = 1; row <= 16; ++row)
    if (width <= 2 * row + 4) return chain ? 50 + 4 * row : 36 + 3 * row;
  return chain ? 118 : 88;
}

void AskConveyorLimits(ProblemState& ps, Console& con) {
  // Marks the cost questions as still to be asked; DesignWithUser puts them when a design first
  // needs them.
  ps.ConveyorCostsPending = true;
  if (ps.ShowIterations) ClearScreen(con);
  ps.MaxBeltWidth = AskBeltWidth(con);
  ps.MaxFootWeight = AskWeightLimit(con, "Maximum weight per foot allowed (lbs.)", 3);
  ps.MaxSpanWeight = AskWeightLimit(con, "Maximum weight per 100 feet of conveyor allowed (lbs.)", 4);
  ps.ConveyorMinutes = AskConveyorMinutes(con);
}

void DesignConveyors(ProblemState& ps, Console& con) {
  for (const Route& route : Routes(ps.DeptCount)) {
    // A skipped route keeps whatever daily cost it had, since nothing is written for it.
    if (ps.RequestedHandling[route.r] == kTruckRequested || ps.RouteItems[route.i][route.j].empty()) continue;
    ps.ConveyorDailyCost[route.r] = ps.IterationMode ? DesignUnattended(ps, route) : DesignWithUser(ps, con, route);
  }
}

}  // namespace korvel
