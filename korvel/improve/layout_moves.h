#pragma once
// The moves of the improvement, each a few blocks that change department:
// a block on a department's edge exchanged with one of its neighbour's (or
// with an empty block beside it), two departments of equal block count
// exchanged whole, and two departments that touch exchanging places. A
// move is made only when every department it changes keeps to its shape
// rules and no more empty blocks are walled in than at the start.

#include <cstdint>
#include <vector>

#include "korvel/improve/working_layout.h"

namespace korvel {

/// The search's own random numbers (splitmix64), the same on every machine.
struct SearchRandom {
  std::uint64_t state = 0;
  std::uint64_t Next();
  /// 0..n-1, for n ≥ 1.
  int Below(int n);
};

enum class MoveKind { EdgeExchange, EdgeTowards, EqualSwap, PlaceSwap };
inline constexpr int kMoveKinds = 4;

struct BlockChange {
  int cell = 0;
  int16 from = 0, to = 0;
};

/// A move in the making, and what it takes to take it back.
struct Move {
  std::vector<BlockChange> changes;
  std::vector<int> cells;  ///< scratch of the proposals
  std::vector<int> gap_before;
  std::int64_t score_before = 0;
};

/// Draws a move of `kind` into move.changes; false when the draw found none.
bool ProposeMove(const WorkingLayout& w, SearchRandom& random, MoveKind kind, Move& move);

/// Makes the proposed move and scores it when every department it changes
/// keeps to its shape rules and the layout walls in no more empty blocks
/// than at the start; otherwise changes nothing and is false.
bool MakeMove(WorkingLayout& w, Move& move);

/// Undoes the move last made.
void TakeBack(WorkingLayout& w, const Move& move);

/// One step of the descent: a move of a random kind, kept when it is made
/// and the score does not rise. True when kept.
bool DescentStep(WorkingLayout& w, SearchRandom& random, Move& move);

}  // namespace korvel
