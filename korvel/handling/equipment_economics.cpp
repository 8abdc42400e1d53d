/*
 * Turns the price, life, salvage and interest rate of a truck or conveyor into a yearly capital
 * cost, and that with the hourly running cost into dollars a day. The asking functions collect
 * answers, refuse those that are too long and put defaults in place of empty ones. Truck answers
 * become daily costs at once, whereas conveyor answers are stored in the ProblemState, and
 * ConveyorDailyCostFor reads them for each length and price it is given.
 */
#include "korvel/handling/equipment_economics.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "console/colours.h"
#include "host/numbers.h"
#include "korvel/state/questions.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

constexpr double kHoursPerDay = 8;
constexpr double kHoursPerYear = 2000;
constexpr char kDefaultPrompt[] = "(hit enter for default)";

// The annual capital cost of what cost `first` and is worth `salvage` at
// the end of its life, to the nearest dollar.
std::int32_t AnnualFixedCost(real32 first, std::int32_t salvage, real32 interest, int life) {
  // With the defaults, (14000 - 2800) * .2774097 = 3106.99 -> 3107. A salvage above the first cost
  // gives a negative result, which is kept.
  return ToInt32((static_cast<double>(first) - salvage) * CapitalRecoveryFactor(interest, life));
}

// An answer to `question` after an empty line, asked again after `refusal`
// while it is longer than `longest`.
std::string AskFigure(Console& con, std::string_view question, std::size_t longest, std::string_view refusal) {
  for (;;) {
    PrintLine(con);
    PrintLine(con, question);
    // An empty answer is returned as it is, since it stands for the default that the caller fills
    // in.
    if (auto answer = AskSized(con, kDefaultPrompt, longest, refusal)) return *answer;
  }
}

// Only an empty answer takes the fallback; text that is no number goes through ValueOf, so x as a
// salvage counts as 0.
double ValueOr(const std::string& answer, double fallback) { return answer.empty() ? fallback : ValueOf(answer); }

// The economical life in years; `lead` prints what comes before the
// question each time it is asked. No life of 0 years: it has no recovery.
int16 AskLife(Console& con, const std::function<void()>& lead) {
  for (;;) {
    lead();
    PrintLine(con, "What is the economical life of your equipment (default = 5 years)");
    const std::string answer = Ask(con, kDefaultPrompt);
    // Rounded before the test for 0, so .5 becomes 0 and is refused while .6 becomes 1.
    const double years = answer.empty() ? 5 : RoundHalfEven(ValueOf(answer));
    if (answer.size() <= 2 && years != 0) return static_cast<int16>(years);
    PrintLine(con, "too long/invalid!");
  }
}

real32 AskInterest(Console& con) {
  const std::string answer =
      AskFigure(con, "What is the interest rate compounded annually (default = 12%)", 2, "too large/invalid!");
  return static_cast<real32>(ValueOr(answer, 0.12f));
}

real32 AskHourlyCost(Console& con, std::string_view question, real32 fallback) {
  return static_cast<real32>(ValueOr(AskFigure(con, question, 2, "too large/invalid!"), fallback));
}

TruckFigures AskTruckFigures(Console& con, int t) {
  TruckFigures f;
  f.Life = AskLife(con, [&] { PrintTruckTypeHeader(con, t); });
  f.InitialCost = static_cast<real32>(ValueOr(
      AskFigure(con, "What is the initial cost of your fork lift truck (default = $14000)", 5, "too high/invalid!"),
      14000));
  const std::string percent =
      AskFigure(con, "What is the percent salvage value of your equipment (default = 20% of initial   cost)", 4,
                "too high/invalid!");
  // The two branches differ on purpose of rounding: 0.2f lies slightly above .2, so a cost of 22.5
  // gives 4.5000001 -> 5 by default, but a typed 20 gives exactly 4.5 -> 4. InitialCost must
  // already be answered.
  f.Salvage = percent.empty()
                  ? ToInt32(static_cast<double>(f.InitialCost) * 0.2f)
                  : ToInt32(static_cast<double>(f.InitialCost) * static_cast<real32>(ValueOf(percent)) / 100);
  f.Interest = AskInterest(con);
  f.HourlyCost = AskHourlyCost(con, "What is the operating cost per hour (default = $13)", 13);
  return f;
}

}  // namespace

real32 CapitalRecoveryFactor(real32 interest, int life) {
  // Without interest growth is 1, and the formula below would divide 0 by 0.
  if (interest == 0) return static_cast<real32>(1.0 / life);
  const double growth = std::pow(1.0 + interest, life);
  return static_cast<real32>(interest * growth / (growth - 1));
}

void SetTruckCosts(HandlingFigures& out, int t, const TruckFigures& f) {
  const std::int32_t annual = AnnualFixedCost(f.InitialCost, f.Salvage, f.Interest, f.Life);
  out.TruckDailyOperating[t] = ToInt32(static_cast<double>(f.HourlyCost) * kHoursPerDay);
  // The yearly cost is already in whole dollars, so this moves in steps of 8 / 2000 = .004: 3107
  // gives 12.428.
  out.TruckDailyFixed[t] = static_cast<real32>(annual * kHoursPerDay / kHoursPerYear);
}

std::int32_t ConveyorDailyCostFor(const ProblemState& ps, real32 length, real32 cost_per_foot) {
  const real32 installed = length * cost_per_foot;
  const std::int32_t annual = AnnualFixedCost(installed, ps.ConveyorSalvage, ps.ConveyorInterest, ps.ConveyorLife);
  return ToInt32((annual / kHoursPerYear + ps.ConveyorHourlyCost) * kHoursPerDay);
}

void PrintTruckTypeHeader(Console& con, int t) {
  SetColour(con, Yellow, Blue);
  Print(con, "Please answer the following questions about truck type: ");
  SetForeground(con, Blinking(LightGreen));
  Print(con, Num(t));
  SetForeground(con, White);
  PrintLine(con);
  PrintLine(con);
}

void AskTruckCosts(ProblemState& ps, Console& con, int t) {
  if (ps.ShowIterations) ClearScreen(con);
  for (;;) {
    // The costs are stored before the user confirms them; a Y asks all five figures afresh and
    // overwrites them.
    SetTruckCosts(ps, t, AskTruckFigures(con, t));
    PrintLine(con);
    PrintLine(con, "Daily OPERATING cost of type " + Num(t) + "=" + FieldFormat(ps.TruckDailyOperating[t], "#####.##"));
    PrintLine(con, "Daily FIXED cost of type " + Num(t) + "=" + FieldFormat(ps.TruckDailyFixed[t], "#####.##"));
    PrintLine(con);
    if (!AskYes(con, "Do you wish to change any of the above values (Y/N)", {"Must type Y/N", ""})) return;
    ClearScreen(con);
  }
}

void AskConveyorCosts(ProblemState& ps, Console& con) {
  ps.ConveyorLife = AskLife(con, [&] {
    PrintLine(con);
    PrintLine(con);
  });
  const std::string salvage =
      AskFigure(con, "What is the salvage value of your equipment (default = $0)", 4, "too high/invalid!");
  ps.ConveyorSalvage = ToInt32(ValueOr(salvage, 0));
  ps.ConveyorInterest = AskInterest(con);
  ps.ConveyorHourlyCost = AskHourlyCost(con, "What is the operating cost per hour (default = $2)", 2);
  // Cleared last, once all four figures are stored.
  ps.ConveyorCostsPending = false;
}

}  // namespace korvel
