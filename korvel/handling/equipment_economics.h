#pragma once
// What the handling equipment costs a day: the capital recovery of a truck
// or a conveyor from its life, salvage and interest rate, and its running
// cost, over working days of 8 hours and years of 2000 hours.

#include <cstdint>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// The cost figures of one truck type as the user answers them.
struct TruckFigures {
  int16 Life = 5;               ///< years
  real32 InitialCost = 14000;   ///< dollars
  std::int32_t Salvage = 2800;  ///< dollars
  real32 Interest = 0.12f;      ///< fraction per year
  real32 HourlyCost = 13;       ///< dollars an hour
};

/// i (1 + i)^n / ((1 + i)^n - 1), or 1 / n for a rate of 0.
real32 CapitalRecoveryFactor(real32 interest, int life);

/// TruckDailyOperating and TruckDailyFixed of type t from its figures.
void SetTruckCosts(HandlingFigures& out, int t, const TruckFigures& figures);

/// The daily total cost of a conveyor of `length` feet at `cost_per_foot`
/// dollars, with the conveyor figures in force.
std::int32_t ConveyorDailyCostFor(const ProblemState& ps, real32 length, real32 cost_per_foot);

/// The heading of the questions about truck type t, and an empty line.
void PrintTruckTypeHeader(console::Console& con, int t);

/// Asks the cost figures of truck type t until the user keeps them, showing
/// its two daily costs; writes TruckDailyOperating and TruckDailyFixed.
void AskTruckCosts(ProblemState& ps, console::Console& con, int t);

/// Asks the conveyor figures (life, salvage, interest rate, running cost)
/// and clears ConveyorCostsPending.
void AskConveyorCosts(ProblemState& ps, console::Console& con);

}  // namespace korvel
