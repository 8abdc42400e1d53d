#pragma once
// Machine cells from the machine-component matrix: pair scores, the pairs
// from the strongest down, groups grown from them, and one group for every
// component. Machine and group numbers are whole and kept as int; every
// score, average and threshold is a single-precision real.

#include <utility>
#include <vector>

#include "cellform/cell_problem.h"
#include "cellform/incidence.h"

namespace cellform {

/// One entry of the pair list.
struct PairEntry {
  float score = 0;
  int first = 0;   ///< the lower machine
  int second = 0;  ///< the higher machine
  friend bool operator==(const PairEntry&, const PairEntry&) = default;
};

/// S(i, j) for the pairs i < j that share a component; every other pair scores 0.
struct PairScores {
  std::vector<std::vector<std::pair<int, float>>> rows;  ///< machine i: (j, S(i, j)) for j > i, j ascending
  float operator()(int i, int j) const;
};

/// The working tables of a grouping run and its result.
struct Grouping {
  PairScores PairScore;                      ///< S(i, j) for i < j
  std::vector<PairEntry> PairList;           ///< entries 1..NP; entry 0 holds nothing
  std::vector<std::vector<int>> GroupTable;  ///< groups 1..NG, machines in joining order; group 0 holds nothing
  std::vector<int> ComponentGroup;           ///< group of components 1..N (0 while there is no group)
};

/// NG, the number of groups.
int GroupCount(const Grouping& work);

/// The whole run: scores, pair list, sort, groups, component assignment,
/// from the matrix and the percentage alone (nothing of an earlier run counts).
void FormGroups(const Incidence& matrix, float percentage, Grouping& work);

/// The whole run on the problem's matrix and percentage.
void FormGroups(const CellProblem& problem, Grouping& work);

/// S(i, j) for i < j: for every component using machine i, the values of the
/// higher machines j it also uses are added, in component order.
void ScorePairs(const Incidence& matrix, Grouping& work);

/// The pairs i < j with a positive score, i then j ascending.
void ListPairs(int machines, Grouping& work);

/// Grows the groups from the sorted pairs until every machine is grouped or
/// the pairs run out.
void GroupMachines(float percentage, int machines, Grouping& work);

/// Removes the first group found contained in another (by moving the last
/// group into its place); false when no group is contained in another.
bool RemoveContainedGroup(Grouping& work);

/// Gives each component the group holding most of its machines (the lowest
/// such group on a tie; group 1 when none holds any).
void AssignComponents(const Incidence& matrix, Grouping& work);

}  // namespace cellform
