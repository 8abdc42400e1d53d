#include "cellform/grouping.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cellform/pair_sort.h"

namespace cellform {

int GroupCount(const Grouping& work) { return static_cast<int>(work.GroupTable.size()) - 1; }

float PairScores::operator()(int i, int j) const {
  const std::vector<std::pair<int, float>>& row = rows[i];
  const auto at = std::lower_bound(row.begin(), row.end(), j, [](const auto& entry, int m) { return entry.first < m; });
  return at != row.end() && at->first == j ? at->second : 0.0f;
}

void ScorePairs(const Incidence& matrix, Grouping& work) {
  const int machines = matrix.machines;
  work.PairScore.rows.assign(static_cast<std::size_t>(machines) + 1, {});
  // One machine's row at a time; every S(i, j) gains its values in
  // component order, so the sums are the same to the last bit.
  std::vector<float> sum(static_cast<std::size_t>(machines) + 1, 0.0f);
  std::vector<bool> touched(static_cast<std::size_t>(machines) + 1, false);
  std::vector<int> partners;
  for (int i = 1; i <= machines - 1; ++i) {
    for (int k : matrix.components_of[i]) {
      const std::vector<int>& used = matrix.machines_of[k];
      const auto first = std::upper_bound(used.begin(), used.end(), i);
      for (auto j = first; j != used.end(); ++j) {
        sum[*j] += matrix.values_of[k][static_cast<std::size_t>(j - used.begin())];
        if (!touched[*j]) touched[*j] = true, partners.push_back(*j);
      }
    }
    std::sort(partners.begin(), partners.end());
    std::vector<std::pair<int, float>>& row = work.PairScore.rows[i];
    for (int j : partners) {
      row.emplace_back(j, sum[j]);
      sum[j] = 0.0f;
      touched[j] = false;
    }
    partners.clear();
  }
}

void ListPairs(int machines, Grouping& work) {
  work.PairList.assign(1, PairEntry{});
  for (int i = 1; i <= machines - 1 && i < static_cast<int>(work.PairScore.rows.size()); ++i)
    for (const auto& [j, score] : work.PairScore.rows[i])
      if (score > 0) work.PairList.push_back({score, i, j});
}

namespace {

// The groups each machine stands in, ascending, kept beside the group
// table so that no step searches the groups for a machine.
struct Membership {
  std::vector<std::vector<int>> groups_of;
  int grouped = 0;  // machines in some group
};

Membership MembershipOf(const Grouping& work, int machines) {
  Membership who{std::vector<std::vector<int>>(static_cast<std::size_t>(machines) + 1), 0};
  for (int g = 1; g <= GroupCount(work); ++g)
    for (int m : work.GroupTable[g]) who.groups_of[m].push_back(g);
  for (const std::vector<int>& groups : who.groups_of) who.grouped += !groups.empty();
  return who;
}

bool In(const std::vector<int>& ascending, int value) {
  return std::binary_search(ascending.begin(), ascending.end(), value);
}

void Join(Grouping& work, Membership& who, int group, int machine) {
  work.GroupTable[group].push_back(machine);
  std::vector<int>& groups = who.groups_of[machine];
  if (groups.empty()) ++who.grouped;
  groups.insert(std::upper_bound(groups.begin(), groups.end(), group), group);
}

int NewGroup(Grouping& work, Membership& who, int a, int b) {
  work.GroupTable.emplace_back();
  const int group = GroupCount(work);
  Join(work, who, group, a);
  Join(work, who, group, b);
  return group;
}

float Score(const Grouping& work, int x, int y) { return x < y ? work.PairScore(x, y) : work.PairScore(y, x); }

// The mean score of machine x with the members of a group, summed in
// position order. Groups are never empty: each starts with two machines.
float MeanScore(const Grouping& work, int x, const std::vector<int>& group) {
  float sum = 0;
  for (int m : group) sum += Score(work, x, m);
  return sum / static_cast<float>(group.size());
}

struct Best {
  float mean = 0;
  int group = 0;  // 0: no group qualified
};

// Exactly one machine of the pair is grouped: the other joins the lowest
// group with the largest mean above TH (and above 0), or the pair starts a
// group of its own. The group that changed.
int JoinOneMachine(Grouping& work, Membership& who, int a, int b, int ungrouped, float th) {
  Best best;
  for (int g = 1; g <= GroupCount(work); ++g) {
    const float mean = MeanScore(work, ungrouped, work.GroupTable[g]);
    if (mean > th && mean > best.mean) best = {mean, g};
  }
  if (best.group == 0) return NewGroup(work, who, a, b);
  Join(work, who, best.group, ungrouped);
  return best.group;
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
// joins, or each joins the other's group, or the pair starts a group; the
// groups changed, none when none of these is done. A side whose groups all
// give negative means has no group and is no candidate.
std::vector<int> JoinGroupedPair(Grouping& work, Membership& who, int a, int b, float th, float h) {
  const Best ba = BestOf(work, b, who.groups_of[a]);
  const Best bb = BestOf(work, a, who.groups_of[b]);
  const bool take_b = ba.mean > bb.mean;
  const Best candidate = take_b ? ba : bb;
  if (candidate.group != 0 && candidate.mean >= th) {
    Join(work, who, candidate.group, take_b ? b : a);
    return {candidate.group};
  }
  if (ba.group != 0 && bb.group != 0 && std::fabs(ba.mean - bb.mean) < h && ba.mean >= h && bb.mean >= h) {
    Join(work, who, ba.group, b);
    Join(work, who, bb.group, a);
    return {ba.group, bb.group};
  }
  if (ba.mean >= h || bb.mean >= h) return {NewGroup(work, who, a, b)};
  return {};
}

bool Shares(const std::vector<int>& groups_a, const std::vector<int>& groups_b) {
  for (int g : groups_a)
    if (In(groups_b, g)) return true;
  return false;
}

bool Contained(const Grouping& work, const Membership& who, int inner, int outer) {
  if (work.GroupTable[inner].size() > work.GroupTable[outer].size()) return false;
  for (int m : work.GroupTable[inner])
    if (!In(who.groups_of[m], outer)) return false;
  return true;
}

// Group `gone` leaves; the last group takes its number.
void RemoveGroup(Grouping& work, Membership& who, int gone) {
  const int last = GroupCount(work);
  for (int m : work.GroupTable[gone]) {
    std::vector<int>& groups = who.groups_of[m];
    groups.erase(std::lower_bound(groups.begin(), groups.end(), gone));
    if (groups.empty()) --who.grouped;
  }
  if (gone != last) {
    for (int m : work.GroupTable[last]) {
      std::vector<int>& groups = who.groups_of[m];
      groups.erase(std::lower_bound(groups.begin(), groups.end(), last));
      groups.insert(std::upper_bound(groups.begin(), groups.end(), gone), gone);
    }
    work.GroupTable[gone] = std::move(work.GroupTable[last]);
  }
  work.GroupTable.pop_back();
}

// Removes the first group, in group order, found contained in another, the
// others in order, as a search of every pair would; only pairs with a group
// of `changed` (ascending) are looked at, for no other group can be
// contained in another. Renumbers `changed` with the groups.
bool RemoveFirstContained(Grouping& work, Membership& who, std::vector<int>& changed) {
  const int count = GroupCount(work);
  for (int i = 1; i <= count; ++i) {
    const bool any = In(changed, i);
    const int candidates = any ? count : static_cast<int>(changed.size());
    for (int c = 0; c < candidates; ++c) {
      const int j = any ? c + 1 : changed[c];
      if (j == i || !Contained(work, who, i, j)) continue;
      RemoveGroup(work, who, i);
      const auto at = std::lower_bound(changed.begin(), changed.end(), i);
      if (at != changed.end() && *at == i) changed.erase(at);
      if (!changed.empty() && changed.back() == count && i != count) {
        changed.back() = i;
        std::sort(changed.begin(), changed.end());
      }
      return true;
    }
  }
  return false;
}

}  // namespace

bool RemoveContainedGroup(Grouping& work) {
  int machines = 0;
  for (const std::vector<int>& group : work.GroupTable)
    for (int m : group) machines = std::max(machines, m);
  Membership who = MembershipOf(work, machines);
  std::vector<int> every(static_cast<std::size_t>(GroupCount(work)));
  for (std::size_t g = 0; g < every.size(); ++g) every[g] = static_cast<int>(g) + 1;
  return RemoveFirstContained(work, who, every);
}

void GroupMachines(float percentage, int machines, Grouping& work) {
  work.GroupTable.assign(1, {});
  Membership who = MembershipOf(work, machines);
  const std::vector<PairEntry>& list = work.PairList;
  if (list.size() < 2) return;
  const float top = percentage * list[1].score;
  const float h = top / 2;
  for (std::size_t e = 1; e < list.size(); ++e) {
    const float v = list[e].score;
    const int a = list[e].first;
    const int b = list[e].second;
    const float th = percentage * v;
    const bool grouped_a = !who.groups_of[a].empty();
    const bool grouped_b = !who.groups_of[b].empty();
    std::vector<int> changed;
    if (!grouped_a && !grouped_b) {
      changed = {NewGroup(work, who, a, b)};
    } else if (!grouped_a || !grouped_b) {
      changed = {JoinOneMachine(work, who, a, b, grouped_a ? b : a, th)};
    } else if (!(h > v) && !Shares(who.groups_of[a], who.groups_of[b])) {
      changed = JoinGroupedPair(work, who, a, b, th, h);
    }
    // Groups left as they were hold no contained group and no new machine.
    if (changed.empty()) continue;
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    while (RemoveFirstContained(work, who, changed)) {
    }
    if (who.grouped == machines) return;
  }
}

void AssignComponents(const Incidence& matrix, Grouping& work) {
  const int count = GroupCount(work);
  const Membership who = MembershipOf(work, matrix.machines);
  work.ComponentGroup.assign(static_cast<std::size_t>(matrix.components) + 1, 0);
  std::vector<int> counter(static_cast<std::size_t>(count) + 1);
  for (int k = 1; k <= matrix.components; ++k) {
    std::fill(counter.begin(), counter.end(), 0);
    for (int m : matrix.machines_of[k])
      for (int g : who.groups_of[m]) ++counter[g];
    int best = 0;
    for (int g = 1; g <= count; ++g)
      if (best == 0 || counter[g] > counter[best]) best = g;
    work.ComponentGroup[k] = best;
  }
}

void FormGroups(const Incidence& matrix, float percentage, Grouping& work) {
  ScorePairs(matrix, work);
  ListPairs(matrix.machines, work);
  SortPairs(work);
  GroupMachines(percentage, matrix.machines, work);
  AssignComponents(matrix, work);
}

void FormGroups(const CellProblem& problem, Grouping& work) {
  FormGroups(IncidenceOf(problem), problem.Percentage, work);
}

}  // namespace cellform
