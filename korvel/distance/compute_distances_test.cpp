/*
 * Pins the numbers behind the computed distances, from a department's centre to the dialogue that
 * stores and saves them. Layouts are drawn as strings, one character a block, with digits for
 * departments and dots for empty blocks; centres are counted in blocks from the top left corner of
 * the grid. The first tests call FindCentre and DistancesFromCentres directly on a ProblemState.
 * The later ones go through Asked, which feeds typed keys to ComputeDistances and then compares
 * the screen, the state and the files in the rig's directory.
 */
#include "korvel/distance/compute_distances.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/testing/rig.h"
#include "korvel/layout/layout_fixture.h"

namespace korvel {
namespace {

using console::Rig;
using console::Text;
using fixtures::DrawGrid;

ProblemState Layout(int depts, const std::vector<std::string>& grid) {
  ProblemState ps;
  ps.DeptCount = static_cast<int16>(depts);
  DrawGrid(ps, grid);
  return ps;
}

TEST(FindCentre, MiddlesOfTheFirstLongestRowAndColumnRuns) {
  struct Case {
    const char* what;
    std::vector<std::string> grid;
    int dept;
    // Column first, then row, the reverse of LayoutGrid's [row][column] order.
    DeptCentre centre;
  };
  // A run from column a to column b has its middle at (a - 1 + b) / 2. In 1121111 department 1 has
  // runs over columns 1 to 2 and 4 to 7; the longer one gives (3 + 7) / 2 = 5.
  const Case cases[] = {
      {"a rectangle", {"111222", "111222"}, 1, {1.5, 1}},
      {"its neighbour", {"111222", "111222"}, 2, {4.5, 1}},
      {"a single block", {"..", ".1"}, 1, {1.5, 1.5}},
      {"an L: column from row 3, row from column 1", {"1...", "1...", "1111", "1...", "11.."}, 1, {2, 2.5}},
      {"equal row runs: row 2 wins", {".....", "11...", ".....", ".....", "...11"}, 1, {1, 1.5}},
      {"equal column runs: column 1 wins", {"1.", "1.", ".1", ".1"}, 1, {0.5, 1}},
      {"a run broken by another department", {"1121111"}, 1, {5, 0.5}},
      {"a department without blocks", {"12"}, 3, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProblemState ps = Layout(3, c.grid);
    const DeptCentre centre = FindCentre(ps, c.dept);
    EXPECT_EQ(centre.col, c.centre.col);
    EXPECT_EQ(centre.row, c.centre.row);
  }
}

TEST(FindCentre, RunsEndAtTheEdgeOfTheGridInUse) {
  // Blocks left beyond GridRows and GridCols do not lengthen the runs.
  ProblemState ps = Layout(1, {"1111", "1..."});
  // Counted in, these two blocks would stretch the runs to 5 columns and 3 rows and move the
  // centre from (2, 1) to (2.5, 1.5).
  ps.LayoutGrid[1][5] = 1;
  ps.LayoutGrid[3][1] = 1;
  EXPECT_EQ(FindCentre(ps, 1), (DeptCentre{2, 1}));

  // The largest grid: the last row and the last column full.
  std::vector<std::string> grid(22, std::string(49, '.') + "1");
  // Row 22 is now the one run of 50 columns and column 50 the one run of 22 rows, hence the centre
  // (50 / 2, 22 / 2).
  grid.back() = std::string(50, '1');
  ps = Layout(1, grid);
  EXPECT_EQ(FindCentre(ps, 1), (DeptCentre{25, 11}));
}

TEST(DistancesFromCentres, SideTimesTheCentreDistanceRoundedHalfToEven) {
  struct Case {
    const char* what;
    int depts;
    std::vector<std::string> grid;
    int16 side;
    std::vector<int> pairs;  // (1, 2), (1, 3), (2, 3)
  };
  // In 122.3 the centres lie at columns 0.5, 2 and 4.5, so 15-foot blocks give 1.5 × 15 = 22.5 and
  // 2.5 × 15 = 37.5, one tie for each direction of rounding to even. A department without blocks
  // has the centre (0, 0), so .2 measures 1.5 + 0.5 = 2 blocks, or 16 feet.
  const Case cases[] = {
      {"two rectangles side by side", 2, {"111222", "111222"}, 20, {60}},
      {"touching single blocks", 2, {"12"}, 10, {10}},
      {"halves: 22.5 down to 22, 37.5 up to 38", 3, {"122.3"}, 15, {22, 60, 38}},
      {"an L against a block", 2, {"1..", "1..", "1112"}, 10, {30}},  // (1.5, 1.5) and (3.5, 2.5)
      {"a department without blocks from the corner", 2, {".2"}, 8, {16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProblemState ps = Layout(c.depts, c.grid);
    // The same state is passed for both parameters, so the grid comes from ps and the results are
    // read back from it.
    DistancesFromCentres(ps, ps, c.side);
    std::vector<int> got;
    for (int i = 1; i < c.depts; ++i)
      for (int j = i + 1; j <= c.depts; ++j) {
        // The matrix has to be symmetric; the list compared below takes the upper half alone.
        EXPECT_EQ(ps.DistanceMatrix[j][i], ps.DistanceMatrix[i][j]);
        got.push_back(ps.DistanceMatrix[i][j]);
      }
    EXPECT_EQ(got, c.pairs);
  }
}

TEST(DistancesFromCentres, OneDepartmentHasNoPairs) {
  ProblemState ps = Layout(1, {"11", "11"});
  DistancesFromCentres(ps, ps, 20);
  // Comparing with a fresh state's matrix covers the diagonal as well as the pairs.
  EXPECT_EQ(ps.DistanceMatrix, ProblemState{}.DistanceMatrix);
}

// Departments 1 and 2 three blocks apart, the question asked in the text
// area the modification menu leaves.
struct Asked {
  Rig rig;
  ProblemState ps = Layout(2, {"111222", "111222"});
  explicit Asked(const std::string& keys) : rig(keys) {
    console::SetTextWindow(rig.con, 20, 25);
    console::ClearTextWindow(rig.con);
  }
  // ps is captured by reference, so a test may replace or adjust it between construction and this
  // call.
  bool Run() {
    return rig.Run([&] { ComputeDistances(ps, rig.con); });
  }
};

TEST(ComputeDistances, AsksTheBlockSideUntilItIsOneTo999Feet) {
  struct Case {
    const char* answers;
    const char* message;  // under the first answer
    int side;
  };
  // The 1000 is refused for its fourth character and the 0 for being under one foot; the 20 that
  // follows is then taken. An accepted first answer leaves row 21 blank.
  const Case cases[] = {
      {"20\r", "", 20},
      {"999\r", "", 999},
      {"1000\r20\r", "too long / invalid", 20},
      {"0\r20\r", "too small / invalid", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    Asked asked(c.answers);
    ASSERT_TRUE(asked.Run());
    EXPECT_EQ(Text(asked.rig.AtKey(0), 20), "Size of one side of the square block (feet)?");
    EXPECT_EQ(Text(asked.rig.After(1), 21), c.message);
    EXPECT_EQ(asked.ps.DistanceBlockSide, c.side);
    EXPECT_EQ(asked.ps.DistanceMatrix[1][2], 3 * c.side);
    // The dialogue was given rows 20 to 25 and has to hand back the full screen.
    EXPECT_EQ(asked.rig.Final().window_top, 1);
    EXPECT_EQ(asked.rig.Final().window_bottom, 25);
  }
}

TEST(ComputeDistances, TheIterationKeepsTheLastSideOfTheRunWithoutAsking) {
  // With no keys to read, the side can come only from the state: 30 feet × 3 blocks = 90.
  Asked asked("");
  asked.ps.IterationMode = true;
  asked.ps.ShowIterations = false;
  asked.ps.DistanceBlockSide = 30;
  ASSERT_TRUE(asked.Run());
  EXPECT_EQ(asked.ps.DistanceMatrix[1][2], 90);
  EXPECT_EQ(Text(asked.rig.Final(), 20), "");
}

TEST(ComputeDistances, WritesThePairsToTheDataDirectoryWhenSaving) {
  struct Case {
    const char* save_input;
    bool written;
  };
  const Case cases[] = {{"Y", true}, {"y", true}, {"N", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save_input);
    Asked asked("15\r");
    asked.ps = Layout(3, {"122.3"});
    asked.ps.SaveInput = c.save_input;
    ASSERT_TRUE(asked.Run());
    // One pair a line in the order (1, 2), (1, 3), (2, 3), each number between blanks and closed
    // by CR LF.
    EXPECT_EQ(asked.rig.dir.Read("DATA/KRV_DIST.DAT"), c.written ? " 22 \r\n 60 \r\n 38 \r\n" : "");
    EXPECT_FALSE(std::filesystem::exists(asked.rig.dir.path() / "KRV_DIST.DAT"));
  }
}

TEST(ComputeDistances, OneDepartmentWritesAnEmptyFile) {
  Asked asked("20\r");
  asked.ps = Layout(1, {"11"});
  asked.ps.SaveInput = "Y";
  ASSERT_TRUE(asked.Run());
  // Existence is checked on its own because the unsaved cases above also read back as an empty
  // string.
  EXPECT_TRUE(std::filesystem::exists(asked.rig.dir.path() / "DATA" / "KRV_DIST.DAT"));
  EXPECT_EQ(asked.rig.dir.Read("DATA/KRV_DIST.DAT"), "");
}

TEST(ComputeDistances, AFileThatCannotBeWrittenIsToldAndWaitedOn) {
  // The second Enter answers the pause after the error message.
  Asked asked("20\r\r");
  // A directory under the file's own name makes the write fail.
  std::filesystem::create_directories(asked.rig.dir.path() / "DATA" / "KRV_DIST.DAT");
  asked.ps.SaveInput = "Y";
  ASSERT_TRUE(asked.Run());
  // Only the start of the message is compared; the reason that follows it is left open.
  EXPECT_EQ(Text(asked.rig.After(1), 21).rfind("FILE ERROR: A:\\DATA\\KRV_DIST.DAT: ", 0), 0u);
  EXPECT_EQ(asked.ps.DistanceMatrix[1][2], 60);
}

}  // namespace
}  // namespace korvel
