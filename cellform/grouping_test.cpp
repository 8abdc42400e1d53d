#include "cellform/grouping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cellform/matrix_fixture.h"
#include "cellform/pair_sort.h"

namespace cellform {
namespace {

using fixtures::FromPublished;
using fixtures::FromUses;
using fixtures::Rows;
using Groups = std::vector<std::vector<int>>;

// Each case is traced by hand from the pair scores; the comment names the
// rule that decides it.
TEST(FormGroups, HandTracedProblems) {
  struct Case {
    const char* what;
    int machines;
    float percentage;
    std::vector<Rows> rows;
    Groups groups;
    std::vector<int> component_groups;  // components 1..N
  };
  const Case cases[] = {
      {"no two machines share a component", 3, 0.5f, {{1, {1}}, {1, {2}}, {1, {3}}}, {}, {0, 0, 0}},
      {"a single machine", 1, 0.5f, {{2, {1}}}, {}, {0, 0}},
      {"two disjoint blocks", 4, 0.5f, {{2, {1, 2}}, {2, {3, 4}}}, {{1, 2}, {3, 4}}, {1, 1, 2, 2}},
      // (1,3) = 1: the mean 1 of machine 3 with group 1 exceeds TH = .5.
      {"an ungrouped machine joins the group", 3, 0.5f, {{1, {1, 2, 3}}, {1, {1, 2}}}, {{1, 2, 3}}, {1, 1}},
      // TH = 1.5 is above the mean 1: machine 1 now belongs to two groups.
      {"no group is good enough", 3, 1.5f, {{1, {1, 2, 3}}, {1, {1, 2}}}, {{1, 2}, {1, 3}}, {1, 1}},
      // TH = 1 equals the mean: not enough either.
      {"a mean equal to TH is not enough", 3, 1.0f, {{1, {1, 2, 3}}, {1, {1, 2}}}, {{1, 2}, {1, 3}}, {1, 1}},
      // Pair (1,4): groups 1 and 2 both give machine 4 the mean 1.
      {"the lower of two equal groups takes the machine",
       4,
       0.7f,
       {{1, {1, 2}}, {1, {1, 3, 4}}, {1, {}}, {1, {2, 4}}},
       {{1, 2, 4}, {1, 3}},
       {1, 1, 1, 1}},
      // Pair (2,3): Ba = Bb = 1 = TH, so machine 2 joins machine 3's group.
      {"both grouped: the candidate joins",
       5,
       0.5f,
       {{4, {1, 2}}, {4, {3, 4}}, {2, {2, 3}}, {1, {5}}},
       {{1, 2}, {3, 4, 2}},
       {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1}},
      // Pair (2,3): Ba = Bb = 2 < TH = 3, both >= H = 2.
      {"both grouped: each joins the other's group",
       5,
       1.0f,
       {{1, {1, 3}}, {1, {2, 4}}, {3, {2, 3}}, {4, {1, 2}}, {4, {3, 4}}, {1, {5}}},
       {{1, 2, 3}, {3, 4, 2}},
       {1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1}},
      // Pair (2,3): Ba = 2 >= H, Bb = 1.5 < H.
      {"both grouped: the pair starts a group",
       5,
       1.0f,
       {{1, {1, 3}}, {3, {2, 3}}, {4, {1, 2}}, {4, {3, 4}}, {1, {5}}},
       {{1, 2}, {3, 4}, {2, 3}},
       {1, 3, 3, 3, 1, 1, 1, 1, 2, 2, 2, 2, 1}},
      // Pair (2,3): Ba = Bb = 1.5, both below H = 2.
      {"both grouped, both means below H",
       5,
       1.0f,
       {{3, {2, 3}}, {4, {1, 2}}, {4, {3, 4}}, {1, {5}}},
       {{1, 2}, {3, 4}},
       {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1}},
      // Pair (2,3) scores 1 < H = 1.5; handled, machine 2 would join group 2.
      {"a pair below H is skipped",
       5,
       0.5f,
       {{6, {1, 2}}, {6, {3, 4}}, {1, {2, 3}}, {1, {5}}},
       {{1, 2}, {3, 4}},
       {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1}},
      // As "each joins the other's group" without machine 5: all four are
      // grouped after two pairs, so pair (2,3) is never handled.
      {"the grouping stops once every machine is grouped",
       4,
       1.0f,
       {{1, {1, 3}}, {1, {2, 4}}, {3, {2, 3}}, {4, {1, 2}}, {4, {3, 4}}},
       {{1, 2}, {3, 4}},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2}},
      // Pair (2,4): groups 1 and 3 both give machine 4 the mean 1; group 3
      // wins, then group 1 = (1 2) is contained in (1 4 2) and goes.
      {"the later of two equal groups wins for a grouped pair",
       5,
       1.5f,
       {{1, {2, 3}}, {1, {}}, {1, {3, 4}}, {1, {1, 2, 4}}},
       {{2, 3, 4}, {1, 4, 2}},
       {1, 1, 1, 2}},
      // Pair (1,4) makes (4 5 2 1), which contains both (1 2) and (1 5).
      {"two groups contained after one pair both go",
       5,
       1.0f,
       {{1, {1, 2}}, {1, {1, 5}}, {1, {1, 2, 4, 5}}, {1, {4, 5}}},
       {{4, 5, 2, 1}},
       {1, 1, 1, 1}},
      // Component 7 uses machines 4 and 5, one in group 2 and one in group 3;
      // component 8 uses none.
      {"equal split and no machine",
       6,
       0.5f,
       {{2, {1, 2}}, {2, {3, 4}}, {2, {5, 6}}, {1, {4, 5}}, {1, {}}},
       {{1, 2}, {3, 4}, {5, 6}},
       {1, 1, 2, 2, 3, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CellProblem problem = FromUses(c.machines, c.percentage, c.rows);
    Grouping work;
    FormGroups(problem, work);
    EXPECT_EQ(Groups(work.GroupTable.begin() + 1, work.GroupTable.end()), c.groups);
    EXPECT_EQ(std::vector<int>(work.ComponentGroup.begin() + 1, work.ComponentGroup.end()), c.component_groups);
  }
}

TEST(FormGroups, GroupsWithOnlyNegativeMeansAreNoCandidates) {
  // Components 12 and 13 make S(1,3) = S(2,4) = -10. With P = 0 (TH = H = 0)
  // pair (2,3) finds both sides' means at -3.5, so neither side has a group
  // to offer, and the pair starts a group of its own.
  CellProblem problem = FromUses(5, 0, {{4, {1, 2}}, {4, {3, 4}}, {3, {2, 3}}, {1, {1, 3}}, {1, {2, 4}}, {1, {5}}});
  problem.MachineComponentMatrix(12, 3) = -10;
  problem.MachineComponentMatrix(13, 4) = -10;
  Grouping work;
  FormGroups(problem, work);
  EXPECT_EQ(Groups(work.GroupTable.begin() + 1, work.GroupTable.end()), (Groups{{1, 2}, {3, 4}, {2, 3}}));
  EXPECT_EQ(std::vector<int>(work.ComponentGroup.begin() + 1, work.ComponentGroup.end()),
            (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 1, 1, 1}));
}

TEST(FormGroups, PublishedInstanceTracedByHand) {
  // Parts 1..7 on machines 1..5; S(1,4) = 3, S(2,3) = S(3,5) = 2, S(2,5) = 1.
  struct Case {
    float percentage;
    Groups groups;
    std::vector<int> component_groups;
  };
  const Case cases[] = {
      {0.5f, {{1, 4}, {2, 3, 5}}, {2, 1, 2, 1, 1, 1, 2}},       // machine 5 joins (2 3): mean 1.5 > 1
      {1.0f, {{1, 4}, {2, 3}, {3, 5}}, {2, 1, 2, 1, 1, 1, 3}},  // 1.5 < TH = 2: a group (3 5)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percentage);
    Grouping work;
    FormGroups(FromPublished("5x7_King_Nakornchai(1982)[Figure-1a].txt", c.percentage), work);
    EXPECT_EQ(Groups(work.GroupTable.begin() + 1, work.GroupTable.end()), c.groups);
    EXPECT_EQ(std::vector<int>(work.ComponentGroup.begin() + 1, work.ComponentGroup.end()), c.component_groups);
  }
}

TEST(ScorePairs, AddsTheSecondMachinesValueOfEachSharedComponent) {
  CellProblem problem = NewProblem(3, 3, 1);
  RealTable& a = problem.MachineComponentMatrix;
  a(1, 1) = 2, a(1, 2) = 3;                   // S(1,2) gains 3, not 2 or 6
  a(2, 1) = 1, a(2, 2) = 0.5f, a(2, 3) = -4;  // S(1,2) gains .5, S(1,3) and S(2,3) -4
  a(3, 2) = 0, a(3, 3) = 7;                   // machine 2 unused: nothing
  Grouping work;
  ScorePairs(IncidenceOf(problem), work);
  EXPECT_EQ(work.PairScore(1, 2), 3.5f);
  EXPECT_EQ(work.PairScore(1, 3), -4.0f);
  EXPECT_EQ(work.PairScore(2, 3), -4.0f);
  ListPairs(3, work);
  EXPECT_EQ(work.PairList, (std::vector<PairEntry>{{}, {3.5f, 1, 2}}));  // only positive scores
}

TEST(SortPairs, EqualScoresFollowTheExchangeOrder) {
  Grouping work;
  work.PairList = {{}, {2, 1, 2}, {1, 1, 3}, {2, 1, 4}, {3, 2, 3}};
  SortPairs(work);
  // The fourth pair, the third, the first, the second.
  EXPECT_EQ(work.PairList, (std::vector<PairEntry>{{}, {3, 2, 3}, {2, 1, 4}, {2, 1, 2}, {1, 1, 3}}));
}

TEST(RemoveContainedGroup, MovesTheLastGroupIntoTheFirstContainedOne) {
  struct Case {
    const char* what;
    Groups before;
    bool removed;
    Groups after;
  };
  const Case cases[] = {
      {"first of two contained", {{1, 2}, {3, 4}, {2, 3, 4, 1}}, true, {{2, 3, 4, 1}, {3, 4}}},
      {"the last group is dropped", {{1, 2, 3}, {9, 8}, {2, 3}}, true, {{1, 2, 3}, {9, 8}}},
      {"equal groups: the first goes", {{1, 2}, {2, 1}}, true, {{2, 1}}},
      {"a larger group is never contained", {{1, 2, 3}, {1, 2}}, true, {{1, 2, 3}}},
      {"overlap only", {{1, 2}, {2, 3}, {3, 1}}, false, {{1, 2}, {2, 3}, {3, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Grouping work;
    work.GroupTable = {{}};
    work.GroupTable.insert(work.GroupTable.end(), c.before.begin(), c.before.end());
    EXPECT_EQ(RemoveContainedGroup(work), c.removed);
    EXPECT_EQ(Groups(work.GroupTable.begin() + 1, work.GroupTable.end()), c.after);
  }
}

TEST(FormGroups, ARunDependsOnlyOnTheCurrentMatrix) {
  CellProblem problem = FromPublished("20x20_Mosier_Taube(1985b).txt", 0.5f);
  Grouping work;
  FormGroups(problem, work);
  const Grouping first = work;
  FormGroups(problem, work);
  EXPECT_EQ(work.GroupTable, first.GroupTable);
  EXPECT_EQ(work.ComponentGroup, first.ComponentGroup);
  EXPECT_EQ(work.PairList, first.PairList);

  // After a correction, the same workspace gives what a fresh one gives.
  problem.MachineComponentMatrix(1, 1) = problem.MachineComponentMatrix(1, 1) == 0 ? 1.0f : 0.0f;
  FormGroups(problem, work);
  Grouping fresh;
  FormGroups(problem, fresh);
  EXPECT_EQ(work.GroupTable, fresh.GroupTable);
  EXPECT_EQ(work.ComponentGroup, fresh.ComponentGroup);
}

// What must hold for any matrix: groups of distinct machines, none inside
// another, and each component in a group that holds most of its machines.
TEST(FormGroups, PublishedInstancesGiveSoundGroups) {
  const char* files[] = {"14x24_Askin_Subramanian(1987).txt", "20x20_Mosier_Taube(1985b).txt",
                         "40x100_Chandrasekharan_Rajagopalan(1987).txt", "50x150_Zolfaghari_Liang(1997).txt"};
  for (const char* file : files)
    for (float percentage : {0.3f, 0.5f, 0.8f, 1.0f}) {
      SCOPED_TRACE(std::string(file) + " P=" + std::to_string(percentage));
      const CellProblem problem = FromPublished(file, percentage);
      Grouping work;
      FormGroups(problem, work);
      const int count = GroupCount(work);
      ASSERT_GT(count, 0);
      for (int g = 1; g <= count; ++g) {
        std::vector<int> members = work.GroupTable[g];
        ASSERT_GE(members.size(), 2u);
        std::sort(members.begin(), members.end());
        EXPECT_EQ(std::adjacent_find(members.begin(), members.end()), members.end()) << "group " << g;
        EXPECT_GE(members.front(), 1);
        EXPECT_LE(members.back(), Machines(problem));
        for (int h = 1; h <= count; ++h) {
          if (h == g) continue;
          const std::vector<int>& other = work.GroupTable[h];
          const bool inside = std::all_of(members.begin(), members.end(), [&](int m) {
            return std::find(other.begin(), other.end(), m) != other.end();
          });
          EXPECT_FALSE(inside) << "group " << g << " inside group " << h;
        }
      }
      for (int k = 1; k <= Components(problem); ++k) {
        auto held = [&](int g) {
          int n = 0;
          for (int m : work.GroupTable[g]) n += problem.MachineComponentMatrix(k, m) != 0;
          return n;
        };
        const int chosen = work.ComponentGroup[k];
        ASSERT_GE(chosen, 1);
        ASSERT_LE(chosen, count);
        for (int g = 1; g < chosen; ++g) EXPECT_LT(held(g), held(chosen)) << "component " << k;
        for (int g = chosen + 1; g <= count; ++g) EXPECT_LE(held(g), held(chosen)) << "component " << k;
      }
    }
}

}  // namespace
}  // namespace cellform
