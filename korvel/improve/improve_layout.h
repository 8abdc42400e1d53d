#pragma once
// The automatic improvement of a block layout: a search for a layout of
// lower score in the same frame. Every department keeps its block count,
// stays in one 4-connected piece (one already in pieces gets no more of
// them) and stays compact: its perimeter is at most 1.25 times the least
// possible for its blocks, or no more than it had. A descent that also
// takes moves of equal score, started again from the best layout with a
// few random moves when it stalls. The same seed every time, so the same
// number of steps always gives the same layout.

#include <chrono>

#include "korvel/state/problem_state.h"

namespace korvel {

inline constexpr long kDefaultImprovementSteps = 100000;
inline constexpr std::chrono::milliseconds kImprovementCap{60000};

/// How far the improvement searches: a number of steps, so the same layout
/// comes out on every machine. The clock is only a cap that stops a search
/// running far beyond the time its steps take.
struct ImprovementEffort {
  long steps = kDefaultImprovementSteps;
  std::chrono::milliseconds cap = kImprovementCap;
  std::chrono::steady_clock::time_point (*now)() = &std::chrono::steady_clock::now;  ///< the clock of the cap
};

struct Improvement {
  bool searched = false;  ///< false: the layout is not one the search can take (see MakeWorkingLayout)
  int16 start_score = 0;  ///< as ScoreLayout gives it
  int16 score = 0;        ///< of the layout left in LayoutGrid
  long steps = 0;
  bool capped = false;  ///< the cap stopped the search before its steps were done
};

/// Improves the layout of `in` with the given effort into out.LayoutGrid
/// (`out` may be `in`'s own); the result is never worse than the start,
/// and a start that cannot be bettered comes back unchanged. Nothing but
/// LayoutGrid is written.
Improvement ImproveLayout(const ProblemState& in, PlantLayout& out, const ImprovementEffort& effort);

}  // namespace korvel
