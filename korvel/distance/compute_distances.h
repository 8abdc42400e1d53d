#pragma once
// Distances between departments computed from the layout: every department
// gets a centre, and a pair's distance is the rectilinear distance between
// the two centres times the side of a block.

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// A department's centre in blocks, measured on block edges (block column c
/// spans c - 1 to c).
struct DeptCentre {
  real32 col = 0;
  real32 row = 0;
  friend bool operator==(const DeptCentre&, const DeptCentre&) = default;
};

/// The middle of department d's first longest horizontal run (rows from the
/// top, each from the left) as its column, and of its first longest vertical
/// run (columns from the left, each from the top) as its row; 0 and 0 for a
/// department without blocks.
DeptCentre FindCentre(const ProblemState& ps, int d);

/// DistanceMatrix of every pair, both orders: `side` feet times the distance
/// between the centres, rounded to the nearest integer, halves to even.
void DistancesFromCentres(const ProblemState& ps, PairDistances& out, int16 side);

/// Asks the side of a block (not while the iteration re-runs, which keeps
/// the last answer of the run), computes the distances of the layout and
/// writes them to the computed-distance file when saving was asked.
void ComputeDistances(ProblemState& ps, console::Console& con);

}  // namespace korvel
