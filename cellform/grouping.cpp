#include "cellform/grouping.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cellform/pair_sort.h"

namespace cellform {

int GroupCount(const Grouping& work) { return static_cast<int>(work.GroupTable.size()) - 1; }

void ScorePairs(const CellProblem& problem, Grouping& work) {
  const int machines = Machines(problem);
  const RealTable& a = problem.MachineComponentMatrix;
  work.PairScore = MakeTable(machines, machines);
  // Each component's machines, ascending: every S(i, j) still gains its
  // values in component order, so the sums are the same to the last bit.
  std::vector<std::vector<int>> used(static_cast<std::size_t>(Components(problem)) + 1);
  for (int k = 1; k <= Components(problem); ++k)
    for (int m = 1; m <= machines; ++m)
      if (a(k, m) != 0) used[k].push_back(m);
  for (int i = 1; i <= machines - 1; ++i)
    for (int k = 1; k <= Components(problem); ++k) {
      if (a(k, i) == 0) continue;
      const std::vector<int>& row = used[k];
      for (auto j = std::upper_bound(row.begin(), row.end(), i); j != row.end(); ++j) work.PairScore(i, *j) += a(k, *j);
    }
}

void ListPairs(int machines, Grouping& work) {
  work.PairList.assign(1, PairEntry{});
  for (int i = 1; i <= machines - 1; ++i)
    for (int j = i + 1; j <= machines; ++j)
      if (work.PairScore(i, j) > 0) work.PairList.push_back({work.PairScore(i, j), i, j});
}

namespace {

float Score(const Grouping& work, int x, int y) { return x < y ? work.PairScore(x, y) : work.PairScore(y, x); }

bool Holds(const std::vector<int>& group, int machine) {
  return std::find(group.begin(), group.end(), machine) != group.end();
}

// The mean score of machine x with the members of a group, summed in
// position order. Groups are never empty: each starts with two machines.
float MeanScore(const Grouping& work, int x, const std::vector<int>& group) {
  float sum = 0;
  for (int m : group) sum += Score(work, x, m);
  return sum / static_cast<float>(group.size());
}

std::vector<int> GroupsHolding(const Grouping& work, int machine) {
  std::vector<int> groups;
  for (int g = 1; g <= GroupCount(work); ++g)
    if (Holds(work.GroupTable[g], machine)) groups.push_back(g);
  return groups;
}

struct Best {
  float mean = 0;
  int group = 0;  // 0: no group qualified
};

// Exactly one machine of the pair is grouped: the other joins the lowest
// group with the largest mean above TH (and above 0), or the pair starts a
// group of its own.
void JoinOneMachine(Grouping& work, int a, int b, int ungrouped, float th) {
  Best best;
  for (int g = 1; g <= GroupCount(work); ++g) {
    const float mean = MeanScore(work, ungrouped, work.GroupTable[g]);
    if (mean > th && mean > best.mean) best = {mean, g};
  }
  if (best.group != 0) {
    work.GroupTable[best.group].push_back(ungrouped);
  } else {
    work.GroupTable.push_back({a, b});
  }
}

// The best of the groups for a machine, ties to the later group.
Best BestOf(const Grouping& work, int machine, const std::vector<int>& groups) {
  Best best;
  for (int g : groups) {
    const float mean = MeanScore(work, machine, work.GroupTable[g]);
    if (mean >= best.mean) best = {mean, g};
  }
  return best;
}

// Both machines are grouped, in no common group: the better side's machine
// joins, or each joins the other's group, or the pair starts a group; false
// when none of these is done. A side whose groups all give negative means
// has no group and is no candidate.
bool JoinGroupedPair(Grouping& work, int a, int b, const std::vector<int>& groups_a, const std::vector<int>& groups_b,
                     float th, float h) {
  const Best ba = BestOf(work, b, groups_a);
  const Best bb = BestOf(work, a, groups_b);
  const bool take_b = ba.mean > bb.mean;
  const Best candidate = take_b ? ba : bb;
  if (candidate.group != 0 && candidate.mean >= th) {
    work.GroupTable[candidate.group].push_back(take_b ? b : a);
  } else if (ba.group != 0 && bb.group != 0 && std::fabs(ba.mean - bb.mean) < h && ba.mean >= h && bb.mean >= h) {
    work.GroupTable[ba.group].push_back(b);
    work.GroupTable[bb.group].push_back(a);
  } else if (ba.mean >= h || bb.mean >= h) {
    work.GroupTable.push_back({a, b});
  } else {
    return false;
  }
  return true;
}

bool Shares(const std::vector<int>& groups_a, const std::vector<int>& groups_b) {
  for (int g : groups_a)
    if (std::find(groups_b.begin(), groups_b.end(), g) != groups_b.end()) return true;
  return false;
}

bool Contained(const std::vector<int>& inner, const std::vector<int>& outer) {
  for (int m : inner)
    if (!Holds(outer, m)) return false;
  return true;
}

bool AllGrouped(const Grouping& work, int machines) {
  std::vector<bool> grouped(static_cast<std::size_t>(machines) + 1, false);
  for (int g = 1; g <= GroupCount(work); ++g)
    for (int m : work.GroupTable[g]) grouped[m] = true;
  return std::count(grouped.begin() + 1, grouped.end(), true) == machines;
}

}  // namespace

bool RemoveContainedGroup(Grouping& work) {
  std::vector<std::vector<int>>& groups = work.GroupTable;
  const int count = GroupCount(work);
  for (int i = 1; i <= count; ++i)
    for (int j = 1; j <= count; ++j) {
      if (j == i || groups[i].size() > groups[j].size() || !Contained(groups[i], groups[j])) continue;
      if (i != count) groups[i] = std::move(groups[count]);
      groups.pop_back();
      return true;
    }
  return false;
}

void GroupMachines(float percentage, int machines, Grouping& work) {
  work.GroupTable.assign(1, {});
  const std::vector<PairEntry>& list = work.PairList;
  if (list.size() < 2) return;
  const float top = percentage * list[1].score;
  const float h = top / 2;
  for (std::size_t e = 1; e < list.size(); ++e) {
    const float v = list[e].score;
    const int a = list[e].first;
    const int b = list[e].second;
    const float th = percentage * v;
    const std::vector<int> groups_a = GroupsHolding(work, a);
    const std::vector<int> groups_b = GroupsHolding(work, b);
    bool changed = true;
    if (groups_a.empty() && groups_b.empty()) {
      work.GroupTable.push_back({a, b});
    } else if (groups_a.empty() || groups_b.empty()) {
      JoinOneMachine(work, a, b, groups_a.empty() ? a : b, th);
    } else {
      changed = !(h > v) && !Shares(groups_a, groups_b) && JoinGroupedPair(work, a, b, groups_a, groups_b, th, h);
    }
    // Groups left as they were hold no contained group and no new machine.
    if (!changed) continue;
    while (RemoveContainedGroup(work)) {
    }
    if (AllGrouped(work, machines)) return;
  }
}

void AssignComponents(const CellProblem& problem, Grouping& work) {
  const int machines = Machines(problem);
  const int count = GroupCount(work);
  std::vector<std::vector<int>> groups_of(static_cast<std::size_t>(machines) + 1);
  for (int g = 1; g <= count; ++g)
    for (int m : work.GroupTable[g]) groups_of[m].push_back(g);
  work.ComponentGroup.assign(static_cast<std::size_t>(Components(problem)) + 1, 0);
  std::vector<int> counter(static_cast<std::size_t>(count) + 1);
  for (int k = 1; k <= Components(problem); ++k) {
    std::fill(counter.begin(), counter.end(), 0);
    for (int m = 1; m <= machines; ++m)
      if (problem.MachineComponentMatrix(k, m) != 0)
        for (int g : groups_of[m]) ++counter[g];
    int best = 0;
    for (int g = 1; g <= count; ++g)
      if (best == 0 || counter[g] > counter[best]) best = g;
    work.ComponentGroup[k] = best;
  }
}

void FormGroups(const CellProblem& problem, Grouping& work) {
  ScorePairs(problem, work);
  ListPairs(Machines(problem), work);
  SortPairs(work);
  GroupMachines(problem.Percentage, Machines(problem), work);
  AssignComponents(problem, work);
}

}  // namespace cellform
