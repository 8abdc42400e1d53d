#include "korvel/improve/improve_layout.h"

#include "korvel/improve/layout_moves.h"
#include "korvel/improve/working_layout.h"

namespace korvel {

namespace {

constexpr std::uint64_t kSeed = 0x5EED'1A70'0B10'C5ull;
// Steps without a new best layout before the search starts again from the
// best one, and the random moves that shake it first.
constexpr long kStallSteps = 2000;
constexpr int kShakeMoves = 5;
// How often the cap's clock is read, in steps.
constexpr long kClockEvery = 32;

// No layout scores below this: every pair of positive value touching,
// every pair of negative value as far apart as the frame allows.
std::int64_t LeastScore(const WorkingLayout& w) {
  const int widest_gap = w.rows + w.cols - 3;
  std::int64_t least = 0;
  for (int d1 = 1; d1 < w.depts; ++d1)
    for (int d2 = d1 + 1; d2 <= w.depts; ++d2)
      if (const int v = w.value[w.Pair(d1, d2)]; v < 0) least += static_cast<std::int64_t>(v) * widest_gap;
  return least;
}

void Shake(WorkingLayout& w, SearchRandom& random, Move& move) {
  for (int made = 0, tries = 0; made < kShakeMoves && tries < 100 * kShakeMoves; ++tries)
    if (ProposeMove(w, random, static_cast<MoveKind>(random.Below(kMoveKinds)), move) && MakeMove(w, move)) ++made;
}

}  // namespace

Improvement ImproveLayout(const ProblemState& in, PlantLayout& out, const ImprovementEffort& effort) {
  std::optional<WorkingLayout> start = MakeWorkingLayout(in);
  if (!start) return {};
  const auto deadline = effort.now() + effort.cap;
  const std::int64_t least = LeastScore(*start);
  Improvement result{.searched = true, .start_score = ShownScore(*start)};
  WorkingLayout best = *start, current = std::move(*start);
  SearchRandom random{kSeed};
  Move move;
  long since_best = 0;
  while (best.score > least && result.steps < effort.steps) {
    if (result.steps % kClockEvery == 0 && effort.now() >= deadline) {
      result.capped = true;
      break;
    }
    ++result.steps;
    DescentStep(current, random, move);
    if (current.score < best.score) {
      best = current;
      since_best = 0;
    } else if (++since_best == kStallSteps) {
      current = best;
      Shake(current, random, move);
      since_best = 0;
    }
  }
  CopyGrid(best, out);
  result.score = ShownScore(best);
  return result;
}

}  // namespace korvel
