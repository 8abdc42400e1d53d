#include "korvel/layout/nodal_placement.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/testing/rig.h"
#include "korvel/layout/layout_fixture.h"

namespace korvel {
namespace {

using Diagram = std::vector<std::vector<int>>;

Diagram DiagramOf(const ProblemState& ps) {
  Diagram nodes(ps.NodalSize, std::vector<int>(ps.NodalSize));
  for (int i = 1; i <= ps.NodalSize; ++i)
    for (int j = 1; j <= ps.NodalSize; ++j) nodes[i - 1][j - 1] = ps.NodalDiagram[i][j];
  return nodes;
}

std::vector<int> PlacementOf(const ProblemState& ps) {
  return {ps.PlacementOrder.begin() + 1, ps.PlacementOrder.begin() + 1 + ps.PlacedCount};
}

TEST(ComputeNodalSize, SmallestSquareAndItsCentre) {
  struct Case {
    int depts, size, centre;
  };
  const Case cases[] = {{1, 1, 1},  {2, 2, 2},  {4, 2, 2},  {5, 3, 2}, {9, 3, 2},
                        {10, 4, 3}, {16, 4, 3}, {17, 5, 3}, {20, 5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depts);
    ProblemState ps;
    ps.DeptCount = static_cast<int16>(c.depts);
    ComputeNodalSize(ps, ps);
    EXPECT_EQ(ps.NodalSize, c.size);
    EXPECT_EQ(ps.NodalCentre[0], c.centre);
    EXPECT_EQ(ps.NodalCentre[1], c.centre);
  }
}

TEST(SizeNodalDiagram, SavesOnlyTheFirstComputationAfterAYes) {
  console::Rig rig("");
  ProblemState ps;
  ps.DeptCount = 10;
  ps.SaveNodalSize = true;
  ASSERT_TRUE(rig.Run([&] { SizeNodalDiagram(ps, rig.con); }));
  EXPECT_EQ(rig.dir.Read("DATA/LS.DAT"), " 4 \r\n");
  EXPECT_FALSE(ps.SaveNodalSize);
  ps.DeptCount = 20;
  ASSERT_TRUE(rig.Run([&] { SizeNodalDiagram(ps, rig.con); }));
  EXPECT_EQ(ps.NodalSize, 5);
  EXPECT_EQ(rig.dir.Read("DATA/LS.DAT"), " 4 \r\n");
}

TEST(SizeNodalDiagram, AFailedSaveIsReportedAndTheSizeKept) {
  console::Rig rig("\r");
  std::filesystem::create_directory(rig.dir.path() / "DATA");
  std::filesystem::create_directory(rig.dir.path() / "DATA" / "LS.DAT");  // a directory in the file's place
  ProblemState ps;
  ps.DeptCount = 7;
  ps.SaveNodalSize = true;
  ASSERT_TRUE(rig.Run([&] { SizeNodalDiagram(ps, rig.con); }));
  EXPECT_EQ(ps.NodalSize, 3);
  EXPECT_NE(console::Text(rig.AtKey(0), 1).find("A:\\DATA\\LS.DAT"), std::string::npos);
}

TEST(PickCentre, HighestValueWinsAndTiesGoToTheFirst) {
  ProblemState ps;
  ps.SelectValue = {0, 3, 7, 7, -999, 2};
  PickCentre(ps, 5);
  EXPECT_EQ(ps.CurrentCentre, 2);
  EXPECT_EQ(ps.CentreCount, 1);
  ps.SelectFromPlaced = true;  // now among the placed, in their order
  ps.PlacementOrder = {0, 5, 3, 2};
  PickCentre(ps, 3);
  EXPECT_EQ(ps.CurrentCentre, 3);
  EXPECT_EQ(ps.CentreCount, 2);
}

TEST(FindRelated, HigherDepartmentsFirstThenLower) {
  ProblemState ps = fixtures::MachineShop();
  struct Case {
    int value, dept;
    std::vector<int> found;
  };
  const Case cases[] = {
      {0, 9, {3, 4}}, {4, 9, {10}}, {4, 4, {3}}, {3, 5, {8, 3}}, {2, 4, {5, 8, 2}}, {-1, 7, {9}}, {4, 6, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " around " << c.dept);
    FindRelated(ps, ps, c.value, c.dept);
    const std::vector<int> found(ps.Candidates.begin() + 1, ps.Candidates.begin() + 1 + ps.CandidateCount);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(ps.AnyFound, !c.found.empty());
  }
  FindRelated(ps, ps, 4, 7);  // 7's only A is 8
  EXPECT_EQ(ps.CandidateCount, 1);
  FindRelated(ps, ps, 20, 7);
  EXPECT_EQ(ps.CandidateCount, 0);
  EXPECT_FALSE(ps.AnyFound);
}

// One department at (r, c) of an otherwise empty diagram of side s, and a
// candidate 2 with the given relation to it.
ProblemState OnePlaced(int s, int r, int c, char relation) {
  ProblemState ps = fixtures::Problem({std::string(1, relation) + "U", "U"}, {0, 0, 0}, {1, 1, 1});
  ps.NodalSize = static_cast<int16>(s);
  ps.NodalDiagram[r][c] = 1;
  ps.PlacementOrder[1] = 1;
  ps.PlacedCount = 1;
  ps.Candidates[1] = 2;
  return ps;
}

TEST(PlaceCandidates, NodeOfLeastCostWithTiesToTheLastScanned) {
  struct Case {
    const char* what;
    char relation;
    Diagram expected;
  };
  const Case cases[] = {
      // Every node at distance 1 costs 0; below is scanned last.
      {"an A pulls next to it", 'A', {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 2, 0}}},
      // Each step of distance lowers the cost by 1: the far corner is cheapest.
      {"an X pushes to the far corner", 'X', {{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}}},
      // Cost 0 everywhere: the bottom-right node.
      {"a U goes bottom-right", 'U', {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProblemState ps = OnePlaced(4, 3, 3, c.relation);
    PlaceCandidates(ps, ps, 1);
    EXPECT_EQ(DiagramOf(ps), c.expected);
    EXPECT_EQ(PlacementOf(ps), (std::vector<int>{1, 2}));
    EXPECT_TRUE(ps.SelectFromPlaced);
  }
}

TEST(PlaceCandidates, SkipsPlacedAndEmptyCandidates) {
  ProblemState ps = OnePlaced(2, 1, 1, 'A');
  ps.NodalDiagram[2][2] = 3;  // (1, 2) and (2, 1) cost the same: the later wins
  ps.PlacementOrder[2] = 3;
  ps.PlacedCount = 2;
  ps.Candidates = {0, 1, 0, 3, 2};
  PlaceCandidates(ps, ps, 4);
  EXPECT_EQ(DiagramOf(ps), (Diagram{{1, 0}, {2, 3}}));
  EXPECT_EQ(PlacementOf(ps), (std::vector<int>{1, 3, 2}));
}

TEST(PlaceDepartments, MachineShop) {
  // Worked by hand: 4 (first of the three totals of 14) at the centre; its
  // only A, 3, below it; in the same pass the A pairs 1-2, 5-6, 7-8 and
  // 9-10 are placed by the departments still missing.
  ProblemState ps = fixtures::MachineShop();
  ComputeNodalSize(ps, ps);
  PlaceDepartments(ps, ps);
  EXPECT_EQ(DiagramOf(ps), (Diagram{{0, 0, 0, 0}, {0, 8, 7, 0}, {9, 6, 4, 2}, {10, 5, 3, 1}}));
  EXPECT_EQ(PlacementOf(ps), (std::vector<int>{4, 3, 1, 2, 5, 6, 7, 8, 9, 10}));
  // 62 selections: 2 in pass A, 1 + 9 in each later one; the count goes
  // back to 20 whenever the log would pass its slot 22.
  EXPECT_EQ(ps.CentreCount, 23);
}

TEST(PlaceDepartments, WithoutAnAFirstTheCentreWaitsForALaterPass) {
  // Codes 1-2 E, 1-3 I, 2-3 O; totals 5, 4, 3. Pass A places nothing;
  // pass E puts 2 beside 1 (the last of the equal nodes), pass I puts 3
  // where it is nearer 1 than 2.
  ProblemState ps = fixtures::Problem({"EI", "O"}, {5, 4, 3}, {1, 1, 1});
  ComputeNodalSize(ps, ps);
  PlaceDepartments(ps, ps);
  EXPECT_EQ(DiagramOf(ps), (Diagram{{0, 3}, {2, 1}}));
  EXPECT_EQ(PlacementOf(ps), (std::vector<int>{1, 2, 3}));
}

TEST(PlaceDepartments, ACentreOfOnePassStaysUsedInTheLaterOnes) {
  // The chart of the test above. Pass I's expansion logs 1 and 2 as
  // centres (slots 4 and 5); in pass O its first round therefore picks 3,
  // not 2 of the higher total (slot 8). Slots of the selection that opens
  // each pass are never written and hold 0.
  ProblemState ps = fixtures::Problem({"EI", "O"}, {5, 4, 3}, {1, 1, 1});
  ComputeNodalSize(ps, ps);
  PlaceDepartments(ps, ps);
  EXPECT_EQ(std::vector<int>(ps.CentreLog.begin() + 1, ps.CentreLog.begin() + 18),
            (std::vector<int>{0, 1, 0, 1, 2, 0, 1, 3, 0, 1, 1, 0, 1, 1, 0, 1, 1}));
  EXPECT_EQ(ps.CentreCount, 18);
}

TEST(PlaceDepartments, ATieForTheHighestTotalGoesToTheLowerNumber) {
  // 2 and 3 share the highest total; 2 takes the centre of the 2 × 2 diagram.
  ProblemState ps = fixtures::Problem({"OO", "A"}, {2, 5, 5}, {1, 1, 1});
  ComputeNodalSize(ps, ps);
  PlaceDepartments(ps, ps);
  EXPECT_EQ(ps.PlacementOrder[1], 2);
  EXPECT_EQ(ps.NodalDiagram[2][2], 2);
}

TEST(PlaceDepartments, AllUnrelatedFillFromTheBottomRight) {
  ProblemState ps = fixtures::Problem({"UUUU", "UUU", "UU", "U"}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1});
  ComputeNodalSize(ps, ps);
  PlaceDepartments(ps, ps);
  EXPECT_EQ(DiagramOf(ps), (Diagram{{0, 0, 0}, {0, 1, 5}, {4, 3, 2}}));
}

TEST(PlaceDepartments, OneDepartmentSitsOnItsOneNode) {
  ProblemState ps = fixtures::Problem({}, {0}, {5});
  ComputeNodalSize(ps, ps);
  PlaceDepartments(ps, ps);
  EXPECT_EQ(DiagramOf(ps), (Diagram{{1}}));
  EXPECT_EQ(ps.PlacedCount, 1);
}

TEST(PlaceDepartments, PlacesTheOthersAroundFixedDepartments) {
  // The machine shop placed once, then the user fixed 9 top-left and 4
  // bottom-right, as the fixing dialogue leaves them.
  ProblemState ps = fixtures::MachineShop();
  ComputeNodalSize(ps, ps);
  PlaceDepartments(ps, ps);
  ps.NodalDiagram = {};
  ps.NodalDiagram[1][1] = 9;
  ps.NodalDiagram[4][4] = 4;
  ps.PlacementOrder[1] = ps.Candidates[1] = 9;
  ps.PlacementOrder[2] = ps.Candidates[2] = 4;
  ps.PlacedCount = 2;
  ps.FixPending = true;
  PlaceDepartments(ps, ps);
  EXPECT_FALSE(ps.FixPending);
  EXPECT_EQ(ps.NodalDiagram[1][1], 9);
  EXPECT_EQ(ps.NodalDiagram[4][4], 4);
  EXPECT_EQ(ps.PlacedCount, 10);
  std::vector<int> seen(11);
  for (const auto& row : DiagramOf(ps))
    for (int d : row) ++seen[d];
  for (int d = 1; d <= 10; ++d) EXPECT_EQ(seen[d], 1) << d;
}

// After a recall nothing was placed in the problem yet: the fixing dialogue
// leaves only its own departments, FixPending on and FirstPlaced off.
ProblemState RecalledAndFixed(const std::vector<std::string>& chart, const std::vector<int>& totals,
                              const Diagram& fixed) {
  ProblemState ps = fixtures::Problem(chart, totals, std::vector<int>(totals.size(), 1));
  ComputeNodalSize(ps, ps);
  for (int i = 1; i <= ps.NodalSize; ++i)
    for (int j = 1; j <= ps.NodalSize; ++j)
      if (const int d = fixed[i - 1][j - 1]) {
        ps.NodalDiagram[i][j] = static_cast<int16>(d);
        ++ps.PlacedCount;
        ps.PlacementOrder[ps.PlacedCount] = ps.Candidates[ps.PlacedCount] = static_cast<int16>(d);
      }
  ps.FixPending = true;
  return ps;
}

TEST(PlaceDepartments, TheFirstDepartmentNeverTakesAFixedCentre) {
  // 2 fixed on the centre. Pass A's expansion picks its centre among
  // departments 1..1 (no search has placed anything yet), and pass E would
  // put that 1 on the centre node over 2. It takes its best free node
  // instead (all cost 0: the last, (2, 1)), and 3 joins 2 by its E.
  ProblemState ps = RecalledAndFixed({"UU", "E"}, {0, 3, 3}, {{0, 0}, {0, 2}});
  PlaceDepartments(ps, ps);
  EXPECT_EQ(DiagramOf(ps), (Diagram{{0, 3}, {1, 2}}));
  EXPECT_EQ(PlacementOf(ps), (std::vector<int>{2, 1, 3}));
}

TEST(PlaceDepartments, ADepartmentThePassesLeaveOutStillGetsANode) {
  // No department fixed. 3's relations are all A; when pass A looks for it
  // among the missing, its third candidate slot is the one that holds it,
  // so only 4 is placed. No later pass has a code of 3's, so 3 gets the
  // last free node at the end.
  ProblemState ps = RecalledAndFixed({"AAX", "AO", "A"}, {7, 9, 12, 4}, {{0, 0}, {0, 0}});
  PlaceDepartments(ps, ps);
  EXPECT_EQ(DiagramOf(ps), (Diagram{{3, 4}, {1, 2}}));
  EXPECT_EQ(PlacementOf(ps), (std::vector<int>{2, 1, 4, 3}));
}

}  // namespace
}  // namespace korvel
