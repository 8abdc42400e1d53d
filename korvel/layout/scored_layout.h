#pragma once
// A layout as the plan drawing and the pair table hand it on: the grid in
// use, each department's blocks and name, and every pair's share of the
// score, scored afresh from the grid.

#include <optional>
#include <string>
#include <vector>

#include "korvel/state/problem_state.h"

namespace korvel {

/// One pair a < b of the pair order and its share of the score.
struct PairShare {
  int a = 0, b = 0;
  std::string code;  ///< closeness code, "A" .. "X"
  int value = 0;     ///< RelValue
  int between = 0;   ///< BlockGap: blocks between the nearest blocks
  int share = 0;     ///< value × between
};

struct ScoredLayout {
  std::vector<std::vector<int>> rows;  ///< GridRows × GridCols, 0 for an empty block
  std::vector<int> blocks;             ///< per department 1..n (0 unused), as laid on the grid
  std::vector<std::string> names;      ///< per department 1..n, "" for none
  std::vector<PairShare> pairs;        ///< in the pair order
  int score = 0;                       ///< the shares added up in 16 bits, as ScoreLayout adds them
  int feet_per_block = 0;              ///< side of a block; 0 when not known
};

/// The layout in LayoutGrid (GridRows × GridCols), scored afresh; `names`
/// holds an entry per department 1..DeptCount or none.
ScoredLayout TakeScoredLayout(const ProblemState& ps, std::vector<std::string> names, int feet_per_block);

/// Square feet of department d, when the block side is known.
std::optional<long> AreaOf(const ScoredLayout& layout, int d);

/// The pair table as CSV lines, the header first: a, b, name_a, name_b,
/// code, value, blocks_between, contribution.
std::vector<std::string> PairTableCsv(const ScoredLayout& layout);

/// The block side the dialogue asked last: the areas' blocks, else the
/// computed distances'; 0 when it asked none.
int DialogueBlockSide(const ProblemState& ps);

}  // namespace korvel
