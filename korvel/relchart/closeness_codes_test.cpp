/*
 * Checks the path from pair flows to the drawn and saved chart, first step by step and then
 * through DeriveClosenessCodes as a whole. The banding tests build small plants from a flow list
 * and compare widths, floors and letters with values worked out by hand. The console tests feed
 * scripted keys to a Rig and inspect the screen, either at the end or at the moment a given key
 * was awaited. The last tests cover the editing offer, the saved files and a plant without pairs.
 */
#include "korvel/relchart/closeness_codes.h"

#include <gtest/gtest.h>

#include "console/testing/rig.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

using console::At;
using console::Cell;
using console::Rig;
using console::Text;
using console::TextScreen;

// A plant of n departments whose pairs, in the pair order, carry `flows`
// one way; the codes come from the given shares.
ProblemState Banded(int n, const std::vector<std::int32_t>& flows, std::array<real32, 5> shares) {
  ProblemState ps;
  ps.DeptCount = static_cast<int16>(n);
  std::size_t p = 0;
  // Only the upper half is filled, so folding the two directions leaves the given flows unchanged.
  // The list needs n(n-1)/2 entries, for n = 4 in the order (1,2), (1,3), (1,4), (2,3), (2,4),
  // (3,4).
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) ps.FlowMatrix[i][j] = flows[p++];
  ListPairFlows(ps, ps);
  ps.CodePercent = shares;
  AssignClosenessCodes(ps, ps);
  return ps;
}

// The codes of the pairs in the pair order, as one text.
std::string PairCodes(const ProblemState& ps) {
  std::string codes;
  for (int i = 1; i < ps.DeptCount; ++i)
    for (int j = i + 1; j <= ps.DeptCount; ++j) codes += ps.RelCode[i][j];
  return codes;
}

TEST(ListPairFlows, FoldsBothDirectionsAndOrdersByFlow) {
  ProblemState ps;
  ps.DeptCount = 3;
  ps.FlowMatrix[1][2] = 5;
  ps.FlowMatrix[2][1] = 3;
  ps.FlowMatrix[3][1] = 20;
  ps.FlowMatrix[2][3] = 1;
  ListPairFlows(ps, ps);
  EXPECT_EQ(ps.FlowMatrix[1][2], 8);
  EXPECT_EQ(ps.FlowMatrix[2][1], 8);
  EXPECT_EQ(ps.FlowMatrix[1][3], 20);
  EXPECT_EQ(ps.FlowMatrix[3][1], 20);
  // PairFlow stays in pair order: 5+3 for (1,2), 0+20 for (1,3), 1+0 for (2,3). PairOrder then
  // names the second pair first because 20 is the largest.
  EXPECT_EQ((std::vector<std::int32_t>{ps.PairFlow[1], ps.PairFlow[2], ps.PairFlow[3]}),
            (std::vector<std::int32_t>{8, 20, 1}));
  EXPECT_EQ((std::vector<int16>{ps.PairOrder[1], ps.PairOrder[2], ps.PairOrder[3]}), (std::vector<int16>{2, 1, 3}));
}

TEST(AssignClosenessCodes, DefaultBandsOverFlowsFromZeroToAHundred) {
  // Ten pairs: the two ends of the range and the flows on either side of each floor.
  const ProblemState ps = Banded(5, {0, 100, 86, 85, 66, 65, 36, 35, 16, 15}, kDefaultCodePercent);
  EXPECT_EQ(ps.BandWidth, (std::array<std::int32_t, 5>{15, 20, 30, 20, 15}));
  EXPECT_EQ(ps.BandFloor, (std::array<std::int32_t, 5>{85, 65, 35, 15, 0}));
  // Flows exactly on a floor belong to the band below it: 85 is E, 65 is I, 35 is O and 15 is U,
  // while one more in each case gives the higher letter.
  EXPECT_EQ(PairCodes(ps), "UAAEEIIOOU");
  EXPECT_EQ(ps.RelCode[2][1], "U");  // both halves
  EXPECT_EQ(ps.RelCode[5][4], "U");
  EXPECT_EQ(ps.RelCode[1][3], ps.RelCode[3][1]);
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(ps.RelCode[d][d], "S");
}

TEST(AssignClosenessCodes, BandWidthsRoundTheSinglePrecisionShares) {
  struct Case {
    std::vector<std::int32_t> flows;  // three pairs; the range is the largest
    std::array<real32, 5> shares;
    std::array<std::int32_t, 5> widths;
  };
  // Each width is its share times the range, rounded on its own. A range of 10 gives 2.5 and a
  // range of 6 gives 1.5, and both end as 2 because halves go to the even neighbour.
  const Case cases[] = {
      {{0, 10, 5}, {0.25f, 0.25f, 0.25f, 0.25f, 0}, {2, 2, 2, 2, 0}},  // 2.5 to even
      {{0, 6, 5}, {0.25f, 0.25f, 0.25f, 0.25f, 0}, {2, 2, 2, 2, 0}},   // 1.5 to even
      // 0.15 held as a float is a little above 0.15: 30 of it is above 4.5.
      {{0, 30, 5}, kDefaultCodePercent, {5, 6, 9, 6, 5}},
      {{-20, 20, 0}, kDefaultCodePercent, {6, 8, 12, 8, 6}},                             // negative flows
      {{0, 1000000, 3}, kDefaultCodePercent, {150000, 200000, 300000, 200000, 150000}},  // beyond 16 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.flows));
    const ProblemState ps = Banded(3, c.flows, c.shares);
    EXPECT_EQ(ps.BandWidth, c.widths);
  }
}

// With no spread the range and all widths are 0, so the floors stay at the common flow. No flow
// lies above its floor, and the search runs through to U.
TEST(AssignClosenessCodes, EqualFlowsAreAllU) {
  for (std::int32_t flow : {0, 50}) {
    const ProblemState ps = Banded(4, std::vector<std::int32_t>(6, flow), kDefaultCodePercent);
    EXPECT_EQ(ps.BandFloor, (std::array<std::int32_t, 5>{flow, flow, flow, flow, flow}));
    EXPECT_EQ(PairCodes(ps), "UUUUUU");
  }
}

TEST(AssignClosenessCodes, TheSavedPlant) {
  // 1->2->3->4 at 100 a day and 1->2->4->3 at 40.
  const ProblemState ps = Banded(4, {140, 0, 0, 100, 40, 140}, kDefaultCodePercent);
  // The range is 140, so the widths are 21, 28, 42, 28 and 21, taken off 140 in turn. The flow of
  // 100 lies above 91 and is E; 40 lies between 21 and 49 and is O.
  EXPECT_EQ(ps.BandFloor, (std::array<std::int32_t, 5>{119, 91, 49, 21, 0}));
  EXPECT_EQ(PairCodes(ps), "AUUEOA");
}

TEST(AskCodePercent, DefaultsOrFiveTypedShares) {
  const std::array<real32, 5> kTyped = {0.1f, 0.2f, 0.3f, 0.2f, 0.1f};
  struct Case {
    const char* keys;
    std::array<real32, 5> shares;
    const char* message;  // shown on the way, or ""
  };
  // The refusals restart at different points: an unusable answer repeats the question for the same
  // letter, while a sum above 1 goes back to A. In the sum case the first four shares make 0.85
  // and the fifth, .25, brings them to 1.10, so five new shares follow.
  const Case cases[] = {
      {"n\r", kDefaultCodePercent, ""},
      {"N\r", kDefaultCodePercent, ""},
      {"x\rn\r", kDefaultCodePercent, "Type Y for Yes, N for No?"},
      {"x\rq\ry\r.1\r.2\r.3\r.2\r.1\r", kTyped, "Type Y for Yes, N for No?"},
      {"y\r.15\r.20\r.30\r.20\r.15\r", kDefaultCodePercent, ""},  // the float sum is exactly 1
      {"Y\r.1\r.2\r.3\r.2\r.1\r", kTyped, ""},
      {"y\r1\r.1\r.2\r.3\r.2\r.1\r", kTyped, "Equal or greater than one!, try again"},
      {"y\r.15\r.20\r.30\r.20\r.25\r.1\r.2\r.3\r.2\r.1\r", kTyped, " Sum greater than one!, try again"},
      {"y\r0.125\r.1\r.2\r.3\r.2\r.1\r", kTyped, "too long/invalid"},
      {"y\r.125\r.2\r.3\r.2\r.1\r", {0.125f, 0.2f, 0.3f, 0.2f, 0.1f}, ""},
      {"y\r-.1\r.2\r.3\r.2\r.1\r", {-0.1f, 0.2f, 0.3f, 0.2f, 0.1f}, ""},  // negative shares are taken
      {"y\rx\r.2\r.3\r.2\r.1\r", {0, 0.2f, 0.3f, 0.2f, 0.1f}, ""},        // a non-number counts 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    ProblemState ps;
    ASSERT_TRUE(rig.Run([&] { AskCodePercent(ps, rig.con); }));
    EXPECT_EQ(ps.CodePercent, c.shares);
    // The row of a message depends on the keys before it, so the whole screen is searched. An
    // empty message is found in any text, which lets the cases without one pass.
    std::string all;
    for (int row = 1; row <= console::kRows; ++row) all += Text(rig.Final(), row) + "\n";
    EXPECT_NE(all.find(c.message), std::string::npos) << all;
  }
}

TEST(AskCodePercent, AsksBelowItsExplanation) {
  Rig rig("y\r");
  ProblemState ps;
  // The keys end while the share for A is still being asked, so the run is expected not to finish
  // and the screen shows that open question.
  EXPECT_FALSE(rig.Run([&] { AskCodePercent(ps, rig.con); }));
  const TextScreen& screen = rig.Final();
  EXPECT_EQ(Text(screen, 1), "Assuming a Normally distributed RELationship code system,");
  EXPECT_EQ(Text(screen, 2), "these percentages are used to assign the codes to the");
  EXPECT_EQ(Text(screen, 3), "production rates, A: 0.15, E: 0.20, I: 0.30, O: 0.20, U: 0.15");
  EXPECT_EQ(Text(screen, 5), " Do you wish to change them (Y/N)? y");
  EXPECT_EQ(Text(screen, 6), "");
  EXPECT_EQ(Text(screen, 7), "What is your percentage for A?");
}

TEST(DrawRelChart, NumbersAlongBothEdgesAndColouredCodes) {
  Rig rig("");
  ProblemState ps = SavedPlant();
  // Drawing prints RelCode as it stands and adds no diagonal of its own, so the test supplies the
  // "S" cells.
  for (int d = 1; d <= 4; ++d) ps.RelCode[d][d] = "S";
  // Changes one half only: row 4 shows X while row 6 still shows O for (4, 2), so the two halves
  // are drawn independently.
  ps.RelCode[2][4] = "X";
  DrawRelChart(ps, rig.con);
  const TextScreen& screen = rig.Final();
  EXPECT_EQ(Text(screen, 1), "     1  2  3  4");
  EXPECT_EQ(Text(screen, 2), "");
  EXPECT_EQ(Text(screen, 3), " 1   S  A  U  U");
  EXPECT_EQ(Text(screen, 4), " 2   A  S  E  X");
  EXPECT_EQ(Text(screen, 6), " 4   U  O  A  S");
  // The colour numbers are those the drawing leaves in the cells: 14 for Yellow, 7 for White and 6
  // for Brown.
  EXPECT_EQ(At(screen, 3, 6), (Cell{'S', 14, 0, false}));
  EXPECT_EQ(At(screen, 3, 9), (Cell{'A', 7, 0, false}));
  EXPECT_EQ(At(screen, 3, 12), (Cell{'U', 6, 0, false}));
  EXPECT_EQ(At(screen, 4, 15), (Cell{'X', 7, 0, false}));
}

TEST(DrawRelChart, TwoDigitDepartmentsKeepTheColumns) {
  Rig rig("");
  ProblemState ps;
  ps.DeptCount = 20;
  for (int i = 1; i <= 20; ++i)
    for (int j = 1; j <= 20; ++j) ps.RelCode[i][j] = i == j ? "S" : "O";
  DrawRelChart(ps, rig.con);
  const TextScreen& screen = rig.Final();
  EXPECT_EQ(Text(screen, 1, 59), "19 20");  // department 20 ends at column 63
  // A two-digit row number must not push the codes aside: the first still stands in column 6 and
  // the second in column 9.
  EXPECT_EQ(Text(screen, 12).substr(0, 9), " 10  O  O");
  EXPECT_EQ(At(screen, 12, 33).ch, 'S');  // (10, 10) at column 3 * 10 + 3
  EXPECT_EQ(At(screen, 22, 63).ch, 'S');
}

TEST(DeriveClosenessCodes, ChangeQuestionTakesOneKeyAndBeepsOtherwise) {
  // The keys in order: n and Enter keep the default shares, z is refused with a beep, Y opens the
  // editor and q ends it. AtKey counts them from 0.
  Rig rig("n\rzYq");
  ProblemState ps;
  ps.DeptCount = 2;
  ps.FlowMatrix[1][2] = 5;
  ASSERT_TRUE(rig.Run([&] { DeriveClosenessCodes(ps, rig.con); }));
  EXPECT_EQ(rig.sounds().size(), 1u);
  EXPECT_TRUE(rig.sounds()[0].beep);
  const TextScreen& asked = rig.AtKey(2);  // the z
  EXPECT_EQ(Text(asked, 24), "Do you wish to change any of the above codes (Y/N) ?");
  EXPECT_EQ(At(asked, 24, 1), (Cell{'D', 1, 2, false}));
  EXPECT_EQ(Text(asked, 3), " 1   S  U");    // a single pair is the whole range
  const TextScreen& editing = rig.AtKey(4);  // the q
  EXPECT_EQ(Text(editing, 24), "NOTE: turn the Caps Lock and Num Lock keys off -> Press -> q / Q <- to end");
  EXPECT_EQ(At(editing, 25, 1).bg, 2);  // the band was cleared in its colours
  EXPECT_TRUE(editing.cursor_shown);
}

TEST(DeriveClosenessCodes, SavesTheItemsAndTheChartWhenAsked) {
  // Default shares, then a single n that declines the change, so the saved chart is exactly the
  // derived one.
  Rig rig("n\rn");
  ProblemState ps = SavedPlant();
  ps.SaveInput = "y";
  // Emptied so that the codes checked below can only come from the derivation, not from the
  // fixture.
  ps.RelCode = {};
  // The flows as the two routings leave them, one way.
  ps.FlowMatrix[1][2] = 140;
  ps.FlowMatrix[2][3] = 100;
  // Departments 3 and 4 have flow both ways, so the files match only if 100 and 40 are folded into
  // 140.
  ps.FlowMatrix[3][4] = 100;
  ps.FlowMatrix[4][3] = 40;
  ps.FlowMatrix[2][4] = 40;
  ASSERT_TRUE(rig.Run([&] { DeriveClosenessCodes(ps, rig.con); }));
  EXPECT_EQ(ps.RelCode[4][2], "O");
  EXPECT_EQ(ps.RelCode[4][4], "S");
  // A separate copy of the saved plant serves as the reference for the files written under the
  // rig's own directory.
  host::ScratchDir fixture;
  CopySavedPlant(fixture.path());
  for (const char* file : {"KRV_ITEM.DAT", "KRV_CNTI.DAT", "KRV_INUM.DAT", "KRV_IATT.DAT", "KRV_SREL.DAT"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(rig.dir.Read(std::string("DATA/") + file), fixture.Read(std::string("DATA/") + file));
  }
  EXPECT_EQ(rig.Final().pen, (Cell{' ', 7, 0, false}));
}

TEST(DeriveClosenessCodes, ASingleDepartmentHasOnlyItsDiagonal) {
  // One key is enough because it answers the change question; the question about the shares would
  // have needed its own answer first.
  Rig rig("n");
  ProblemState ps;
  ps.DeptCount = 1;
  ASSERT_TRUE(rig.Run([&] { DeriveClosenessCodes(ps, rig.con); }));  // no shares asked
  EXPECT_EQ(ps.RelCode[1][1], "S");
  // The chart is already complete when the first key is awaited, since drawing comes before the
  // change question.
  EXPECT_EQ(Text(rig.AtKey(0), 1), "     1");
  EXPECT_EQ(Text(rig.AtKey(0), 3), " 1   S");
}

}  // namespace
}  // namespace korvel
