#pragma once
// A layout under improvement: the grid in use inside a border of outside
// cells, each department's blocks, perimeter and pieces, and the gap of
// every pair with the score they make, kept up to date block by block so
// that a move is scored without scanning every pair again. Empty blocks
// walled in by departments are floor nobody can reach: a layout may have
// no more of them than it started with.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "korvel/state/problem_state.h"

namespace korvel {

/// Owner of a border cell around the grid in use.
inline constexpr int16 kOutsideFrame = -1;

/// How far a department's shape may go: its perimeter (block edges it
/// does not share with itself) and its pieces.
struct ShapeRules {
  int most_perimeter = 0;  ///< 1.25 times the least possible, or the start's if larger
  int most_pieces = 0;     ///< 4-connected pieces: no more than at the start
};

struct WorkingLayout {
  int rows = 0, cols = 0, depts = 0;
  std::vector<int16> owner;              ///< per cell: department, 0 empty, kOutsideFrame
  std::vector<std::vector<int>> blocks;  ///< per department: its cells, in no order
  std::vector<int> slot;                 ///< per cell: its place in its department's blocks
  std::vector<int> perimeter;            ///< per department: block edges not shared with itself
  std::vector<ShapeRules> rules;         ///< per department
  int most_enclosed = 0;                 ///< empty blocks cut off from the frame's border, at the start
  std::vector<int> value;                ///< per pair (d1, d2): RelValue
  std::vector<int> gap;                  ///< per pair: blocks between the nearest blocks
  std::int64_t score = 0;                ///< sum of value × gap over the pairs, not wrapped
  std::vector<unsigned> seen;            ///< per cell: scratch of the piece count
  unsigned seen_mark = 0;
  std::vector<int> stack;     ///< scratch of the piece count
  std::vector<int> distance;  ///< per cell: scratch of the gap update

  int Cell(int r, int c) const { return r * (cols + 2) + c; }
  int Row(int cell) const { return cell / (cols + 2); }
  int Col(int cell) const { return cell % (cols + 2); }
  /// Above, left, right, below.
  std::array<int, 4> Neighbours(int cell) const { return {cell - cols - 2, cell - 1, cell + 1, cell + cols + 2}; }
  int Pair(int d1, int d2) const { return d1 * (depts + 1) + d2; }
};

/// 2⌈2√n⌉, the least perimeter of n blocks in one piece.
int LeastPerimeter(int blocks);

/// The layout of `ps` ready for improvement, or nullopt when it is not one
/// that can be improved: fewer than two departments, a frame beyond the
/// grid's bounds, or a department that does not hold exactly its block count.
std::optional<WorkingLayout> MakeWorkingLayout(const ProblemState& ps);

/// Gives `cell` to department (or 0) `d`, keeping blocks and perimeters; the
/// gaps and score wait for UpdateGaps.
void SetOwner(WorkingLayout& w, int cell, int16 d);

/// Whether department d lies in at most `most` 4-connected pieces.
bool WithinPieces(WorkingLayout& w, int d, int most);

/// The empty blocks that no path through empty blocks (up, down, left,
/// right) joins to the frame's border.
int EnclosedEmpty(WorkingLayout& w);

/// Works out the gaps of department d to every other one again and adjusts
/// the score.
void UpdateGaps(WorkingLayout& w, int d);

/// The score as the layout program shows it, in 16 bits.
int16 ShownScore(const WorkingLayout& w);

/// Writes the grid in use back into LayoutGrid.
void CopyGrid(const WorkingLayout& w, PlantLayout& out);

}  // namespace korvel
