/*
 * Pins down the block construction cell by cell on small plants whose layouts can be worked out by
 * hand. A typical case builds a problem from a relationship chart, closeness totals and block
 * counts, sets the nodal diagram with its centre node, chooses a frame, and calls LayBlocks with
 * the same state as input and output. The results are then read from the grid, the laying order,
 * the retry count and the sweep path, all with indices starting at 1. Laying uses up the diagram
 * and fills the grid, so a case that lays twice in one state must restore both in between. The
 * last cases cover trimming, the no-room message and the clearing before a rebuild.
 */
#include "korvel/layout/block_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "console/testing/rig.h"
#include "korvel/layout/layout_fixture.h"

namespace korvel {
namespace {

using Cells = std::set<std::pair<int, int>>;
using Grid = std::vector<std::string>;

// Scans rows 1..22 and columns 1..50 rather than the frame in use, so a block laid beyond the
// frame is found too. The set is ordered by row, then column, so its first element is the leftmost
// cell of the top row.
Cells CellsOf(const ProblemState& ps, int d) {
  Cells cells;
  for (int r = 1; r <= 22; ++r)
    for (int c = 1; c <= 50; ++c)
      if (ps.LayoutGrid[r][c] == d) cells.insert({r, c});
  return cells;
}

// The grid in use, one character per block: the department's digit, or '.'.
Grid GridOf(const ProblemState& ps) {
  // Reads only the frame in use, so after a trim it shows the trimmed size. One character per
  // block works for departments 1 to 9 only.
  Grid rows;
  for (int r = 1; r <= ps.GridRows; ++r) {
    std::string row;
    for (int c = 1; c <= ps.GridCols; ++c) row += ps.LayoutGrid[r][c] ? char('0' + ps.LayoutGrid[r][c]) : '.';
    rows.push_back(row);
  }
  return rows;
}

void SetFrame(ProblemState& ps, int rows, int cols) {
  ps.GridRows = static_cast<int16>(rows);
  ps.GridCols = static_cast<int16>(cols);
  // Marks the frame as just chosen; LayBlocks clears the flag, as the dimension dialogue case
  // checks.
  ps.NewFrame = true;
}

// Departments 1 (the centre of a 3 × 3 diagram) and 2 on the given side of it.
ProblemState TwoDepartments(int blocks1, int blocks2, Side side) {
  // Both departments get total 4, and the pair is rated A. Department 1 sits in the centre node
  // (2, 2).
  ProblemState ps = fixtures::Problem({"A"}, {4, 4}, {blocks1, blocks2});
  std::vector<std::vector<int>> nodes = {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}};
  // Indexed by Side, whose values start at 1, so entry 0 is only a filler. The pairs count from 0:
  // Right = 3 gives {1, 2}, which is node (2, 3) of the diagram.
  const int at[5][2] = {{}, {0, 1}, {1, 0}, {1, 2}, {2, 1}};  // by side
  nodes[at[side][0]][at[side][1]] = 2;
  fixtures::SetDiagram(ps, nodes, 2, 2);
  SetFrame(ps, kStandardRows, kStandardCols);
  return ps;
}

TEST(LayBlocks, OneDepartmentStartsInTheMiddle) {
  struct Case {
    int blocks;
    Cells cells;
  };
  // The middle of 16 × 38 is (16 / 2, 38 / 2) = (8, 19).
  const Case cases[] = {
      {1, {{8, 19}}},
      // Right, down, then left along row 9.
      {5, {{8, 19}, {8, 20}, {9, 20}, {9, 19}, {9, 18}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocks);
    ProblemState ps = fixtures::Problem({}, {0}, {c.blocks});
    fixtures::SetDiagram(ps, {{1}}, 1, 1);
    SetFrame(ps, kStandardRows, kStandardCols);
    ASSERT_TRUE(LayBlocks(ps, ps));
    EXPECT_EQ(CellsOf(ps, 1), c.cells);
    EXPECT_EQ(ps.RetryCount, 0);
  }
}

TEST(LayBlocks, ANeighbourStartsOnItsSideOfTheFirstBlock) {
  // Department 1 holds (8, 19), (8, 20), (9, 20), (9, 19), (9, 18).
  struct Case {
    Side side;
    std::pair<int, int> first;
  };
  // The scan begins at department 1's first block, not at its edge. To the right it passes (8, 19)
  // and (8, 20), both held by 1, and stops at (8, 21); downwards it passes (8, 19) and (9, 19) and
  // stops at (10, 19).
  const Case cases[] = {
      {Above, {7, 19}},   // up column 19 from row 8
      {Left, {8, 18}},    // left along row 8 from column 19
      {Right, {8, 21}},   // right along row 8: the first cell right of 1
      {Below, {10, 19}},  // down column 19 from row 8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    ProblemState ps = TwoDepartments(5, 1, c.side);
    ASSERT_TRUE(LayBlocks(ps, ps));
    EXPECT_EQ(CellsOf(ps, 2), Cells{c.first});
    EXPECT_EQ(ps.NeighbourSide[2], c.side);
  }
}

TEST(LayBlocks, ARightHandNeighbourGrowsFromItsFirstBlock) {
  ProblemState ps = TwoDepartments(5, 3, Right);
  ASSERT_TRUE(LayBlocks(ps, ps));
  // The spiral starts afresh at the neighbour's own first block: right to (8, 22), then down to
  // (9, 22), where the three blocks are used up.
  EXPECT_EQ(CellsOf(ps, 2), (Cells{{8, 21}, {8, 22}, {9, 22}}));
}

TEST(LayBlocks, NeighboursGoInOrderOfTheirClosenessTotals) {
  // 3 (total 9) above 1 is laid before 2 (total 5) left of it, so 3 gets
  // the cell above 1 that 2's scan would otherwise not reach first.
  ProblemState ps = fixtures::Problem({"AE", "U"}, {7, 5, 9}, {1, 1, 1});
  // Department 1 is at node (2, 2), 3 at (1, 2) above it and 2 at (2, 1) to its left.
  fixtures::SetDiagram(ps, {{0, 3, 0}, {2, 1, 0}, {0, 0, 0}}, 2, 2);
  SetFrame(ps, kStandardRows, kStandardCols);
  ASSERT_TRUE(LayBlocks(ps, ps));
  // LayOrder counts from 1 and its first entry is the centre department, so the neighbours begin
  // at entry 2. Total 9 goes before total 5 although 3 is the higher department number.
  EXPECT_EQ(ps.LayOrder[2], 3);
  EXPECT_EQ(ps.LayOrder[3], 2);
  EXPECT_EQ(CellsOf(ps, 3), (Cells{{7, 19}}));
  EXPECT_EQ(CellsOf(ps, 2), (Cells{{8, 18}}));
}

TEST(LayBlocks, ADepartmentInACornerPocketFailsAndStartsTheRetry) {
  // A 3 × 4 frame; 1 in the middle (2, 2), 2 above it, 3 left of it.
  // First attempt: 1 takes (2,2) (2,3) (3,3) (3,2); 2 takes row 1 from
  // (1,2) leftwards; 3 starts at (2,1) in the pocket (2,1)-(3,1), which
  // holds 2 of its 3 blocks. The retry lays 3 first from (2,3), the first
  // cell of the sweep path, then 1 to its right, then 2 above 1.
  ProblemState ps = fixtures::Problem({"AE", "U"}, {7, 4, 3}, {4, 3, 3});
  // The blocks need 4 + 3 + 3 = 10 of the 12 cells, so a failure here comes from the shape of the
  // space left, not from its size.
  fixtures::SetDiagram(ps, {{0, 2, 0}, {3, 1, 0}, {0, 0, 0}}, 2, 2);
  SetFrame(ps, 3, 4);
  ASSERT_TRUE(LayBlocks(ps, ps));
  EXPECT_EQ(ps.RetryCount, 1);
  EXPECT_EQ(ps.LayOrder[1], 3);
  // Department 3 holds (2,3), (2,4) and (3,4); 1 holds (2,2) and the first three cells of row 3; 2
  // holds the rest of row 1 from column 2. The two empty cells are (1,1) and (2,1).
  EXPECT_EQ(GridOf(ps), (Grid{".222", ".133", "1113"}));
  // Expanded departments leave the diagram; its copy keeps them.
  EXPECT_EQ(ps.NodalDiagram[2][1], 0);
  // Department 2 is the last to be laid and still stands in the diagram at node (1, 2), while 3
  // and 1 have been taken out.
  EXPECT_EQ(ps.NodalDiagram[2][2], 0);
  EXPECT_EQ(ps.NodalDiagram[1][2], 2);
  EXPECT_EQ(ps.NodalCopy[2][1], 3);
}

TEST(LayBlocks, ASpiralDoesNotReturnToACellItPassed) {
  // A 2 × 3 frame: 1 of one block at (1, 2); 2 starts left of it at (1, 1)
  // and its spiral passes (2, 2) before it holds (2, 1): 2 of 3 blocks.
  ProblemState ps = TwoDepartments(1, 3, Left);
  // Replaces the standard frame that TwoDepartments set. The middle is then (1, 2), because 3 / 2
  // = 1.5 rounds to the even 2.
  SetFrame(ps, 2, 3);
  ASSERT_TRUE(LayBlocks(ps, ps));
  EXPECT_EQ(ps.RetryCount, 1);
  // In the second attempt 2 gets (1,3), (2,3) and (2,2), which are in one piece, and 1 gets (1,2).
  // Column 1 stays empty.
  EXPECT_EQ(GridOf(ps), (Grid{".12", ".22"}));
}

TEST(LayBlocks, StandardFrameRebuildsTheSweepPathAroundEveryStart) {
  // Two failed attempts. The first retry starts at (8, 20), entry 1 of the
  // path around (8, 19); the second at entry 2 of the path around (8, 20),
  // (9, 21), where a path kept from the first start would give (9, 20).
  ProblemState ps = fixtures::Problem({"AE", "U"}, {7, 4, 3}, {18, 64, 77});
  // The blocks come to 18 + 64 + 77 = 159 of 608 cells, so both failures come from pockets that
  // are too small, not from a full frame.
  fixtures::SetDiagram(ps, {{0, 0, 0}, {2, 1, 0}, {0, 3, 0}}, 2, 2);
  SetFrame(ps, kStandardRows, kStandardCols);
  ASSERT_TRUE(LayBlocks(ps, ps));
  EXPECT_EQ(ps.RetryCount, 2);
  // FirstBlockRow and FirstBlockCol are indexed by department number, not by place in the laying
  // order, so the leading department is looked up first.
  const int first = ps.LayOrder[1];
  EXPECT_EQ(first, 2);
  EXPECT_EQ(ps.FirstBlockRow[first], 9);
  EXPECT_EQ(ps.FirstBlockCol[first], 21);
}

TEST(LayBlocks, TheSweepPathListsEveryOtherCellNearestRingsFirst) {
  ProblemState ps = fixtures::Problem({}, {0}, {1});
  fixtures::SetDiagram(ps, {{1}}, 1, 1);
  // One state goes through frames of different sizes, so a path left over from a larger frame
  // would show up as cells outside a smaller one.
  for (const auto& [rows, cols] : {std::pair{16, 38}, {10, 38}, {9, 37}, {2, 3}}) {
    SCOPED_TRACE(testing::Message() << rows << " x " << cols);
    SetFrame(ps, rows, cols);
    // The previous round left its block in the grid and may have changed the diagram; both must be
    // as new before the next laying.
    ps.LayoutGrid = {};
    ps.NodalDiagram = ps.NodalCopy;
    ASSERT_TRUE(LayBlocks(ps, ps));
    ASSERT_EQ(CellsOf(ps, 1).size(), 1u);
    const auto start = *CellsOf(ps, 1).begin();
    Cells path;
    // Entries run from 1 to rows × cols - 1, the start itself being left out. The set drops
    // duplicates, so the full size proves the entries distinct: 2 × 3 must give 5. With the range
    // check and the missing start, the path visits every other cell exactly once.
    for (int k = 1; k < rows * cols; ++k) path.insert({ps.SweepRow[k], ps.SweepCol[k]});
    EXPECT_EQ(static_cast<int>(path.size()), rows * cols - 1);
    EXPECT_FALSE(path.count(start));
    for (const auto& [r, c] : path) {
      EXPECT_TRUE(r >= 1 && r <= rows && c >= 1 && c <= cols);
    }
  }
  SetFrame(ps, kStandardRows, kStandardCols);
  ps.LayoutGrid = {};
  ps.NodalDiagram = ps.NodalCopy;
  ASSERT_TRUE(LayBlocks(ps, ps));
  // Right, down, twice left, twice up, twice right: the first eight entries close the ring around
  // (8, 19). The ninth, (7, 21), opens the next ring.
  const std::pair<int, int> ring[] = {{8, 20}, {9, 20}, {9, 19}, {9, 18}, {8, 18}, {7, 18}, {7, 19}, {7, 20}, {7, 21}};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(std::pair(int{ps.SweepRow[k]}, int{ps.SweepCol[k]}), ring[k - 1]) << k;
}

TEST(LayBlocks, AFrameFromTheDimensionDialogueStartsInItsMiddle) {
  struct Case {
    int rows;
    std::pair<int, int> start;
  };
  // 10 / 2 gives row 5. For 9 rows a start in row 5 would mean that the half was rounded up
  // instead of to the even 4.
  const Case cases[] = {{10, {5, 19}}, {9, {4, 19}}};  // 4.5 rounds to even
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    ProblemState ps = fixtures::Problem({"A"}, {4, 4}, {150, 100});
    fixtures::SetDiagram(ps, {{0, 0, 0}, {0, 1, 2}, {0, 0, 0}}, 2, 2);
    SetFrame(ps, c.rows, 38);
    ASSERT_TRUE(LayBlocks(ps, ps));
    EXPECT_EQ(ps.LayoutGrid[c.start.first][c.start.second], 1);
    EXPECT_EQ(CellsOf(ps, 1).size(), 150u);
    EXPECT_EQ(CellsOf(ps, 2).size(), 100u);
    // CellsOf looks down to row 22, so blocks that spilled below a frame of 9 or 10 rows would be
    // caught here.
    for (int d : {1, 2})
      for (const auto& [r, col] : CellsOf(ps, d)) EXPECT_LE(r, c.rows);
    EXPECT_FALSE(ps.NewFrame);
  }
}

TEST(LayBlocks, AFrameOfOneRowOrColumnStartsInsideIt) {
  // Half of 1 rounds to 0, a cell outside the frame that the trim never sees.
  struct Case {
    int rows, cols;
    std::vector<int> blocks;
    std::vector<std::vector<int>> nodes;
    std::pair<int, int> start;
  };
  // Only a half that rounds to 0 is raised to 1. The other side follows the usual rounding: 5 / 2
  // = 2.5 gives 2, and 38 / 2 gives 19. In the 5 × 1 frame, 1 sits in row 2, which leaves rows 3
  // to 5 for the three blocks of 2.
  const Case cases[] = {
      {1, 5, {2, 2}, {{1, 2}, {0, 0}}, {1, 2}},
      {1, 38, {1, 1}, {{1, 2}, {0, 0}}, {1, 19}},
      {5, 1, {1, 3}, {{1, 0}, {2, 0}}, {2, 1}},
      {1, 1, {1}, {{1}}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols);
    const bool two = c.blocks.size() == 2;
    ProblemState ps = two ? fixtures::Problem({"A"}, {4, 4}, c.blocks) : fixtures::Problem({}, {0}, c.blocks);
    fixtures::SetDiagram(ps, c.nodes, 1, 1);
    SetFrame(ps, c.rows, c.cols);
    ASSERT_TRUE(LayBlocks(ps, ps));
    EXPECT_EQ(ps.RetryCount, 0);
    EXPECT_EQ(ps.LayoutGrid[c.start.first][c.start.second], 1);
    for (int d = 1; d <= ps.DeptCount; ++d) {
      SCOPED_TRACE(d);
      EXPECT_EQ(static_cast<int>(CellsOf(ps, d).size()), ps.BlockCount[d]);
      for (const auto& [r, col] : CellsOf(ps, d)) EXPECT_TRUE(r <= c.rows && col <= c.cols) << r << "," << col;
    }
    // CellsOf starts at row 1 and column 1, so row 0 and column 0 need this separate look.
    for (int i = 0; i <= 50; ++i) EXPECT_EQ(ps.LayoutGrid[0][i], 0) << i;
    for (int i = 0; i <= 22; ++i) EXPECT_EQ(ps.LayoutGrid[i][0], 0) << i;
  }
}

TEST(LayBlocks, AFixedDiagramStartsFromItsMiddleRow) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> nodes;
    int first;
  };
  // With 3 rows the middle row is 2, and in {2, 3, 0} the last department is 3. With 4 rows it is
  // 3, and {0, 4, 0, 3} gives 3 again, the gap before it making no difference. When the middle row
  // is empty, 4 is the first department met from the top.
  const Case cases[] = {
      {"last of row 2 below S = 4", {{1, 0, 0}, {2, 3, 0}, {0, 0, 4}}, 3},
      {"last of row 3 from S = 4", {{1, 0, 0, 0}, {2, 0, 0, 0}, {0, 4, 0, 3}, {0, 0, 0, 0}}, 3},
      {"an empty row: the first department in reading order", {{0, 4, 0}, {0, 0, 0}, {1, 2, 3}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProblemState ps = fixtures::Problem({"UUU", "UU", "U"}, {0, 0, 0, 0}, {1, 1, 1, 1});
    fixtures::SetDiagram(ps, c.nodes, 2, 2);
    SetFrame(ps, kStandardRows, kStandardCols);
    ps.FixedStart = true;
    ASSERT_TRUE(LayBlocks(ps, ps));
    EXPECT_EQ(ps.LayOrder[1], c.first);
    EXPECT_EQ(ps.LayoutGrid[8][19], c.first);
    // The flag serves one laying only; LayBlocks resets it.
    EXPECT_FALSE(ps.FixedStart);
  }
}

TEST(LayBlocks, AnEmptyCentreStartsFromTheFirstDepartmentOfTheDiagram) {
  ProblemState ps = fixtures::Problem({"A"}, {4, 4}, {1, 1});
  // The centre node (2, 2) is empty. In reading order 2 at node (2, 3) comes before 1 at node (3,
  // 3), so 2 takes the middle cell (8, 19) and 1 goes below it.
  fixtures::SetDiagram(ps, {{0, 0, 0}, {0, 0, 2}, {0, 0, 1}}, 2, 2);
  SetFrame(ps, kStandardRows, kStandardCols);
  ASSERT_TRUE(LayBlocks(ps, ps));
  EXPECT_EQ(ps.LayOrder[1], 2);
  EXPECT_EQ(CellsOf(ps, 1), (Cells{{9, 19}}));
}

TEST(LayBlocks, DepartmentsTheExpansionNeverReachesFollowOnTheSweepPath) {
  // 3 and 2 touch neither 1 nor each other on the diagram. 1 holds five
  // cells round (8, 19); the path's first empty cells are then (8, 18) and
  // (7, 18), taken in ascending department order.
  ProblemState ps = fixtures::Problem({"UU", "U"}, {0, 0, 0}, {5, 1, 1});
  // Departments 3 and 2 are in the corner nodes (1, 1) and (1, 3). They meet 1 only diagonally,
  // which does not make them neighbours. Department 1's other four cells are the first four path
  // entries, so the fifth and sixth are free.
  fixtures::SetDiagram(ps, {{3, 0, 2}, {0, 1, 0}, {0, 0, 0}}, 2, 2);
  SetFrame(ps, kStandardRows, kStandardCols);
  ASSERT_TRUE(LayBlocks(ps, ps));
  EXPECT_EQ(CellsOf(ps, 2), (Cells{{8, 18}}));
  EXPECT_EQ(CellsOf(ps, 3), (Cells{{7, 18}}));
  EXPECT_EQ(ps.LaidCount, 3);
}

TEST(LayBlocks, NoRoomLeavesAnEmptyGridAndTheWholeDiagram) {
  struct Case {
    const char* what;
    int rows, cols;
    std::vector<int> blocks;
    int attempts;
  };
  // The expected attempts equal the cells of the frame, since each cell serves once as the start:
  // 2 × 3 = 6, 2 × 2 = 4, 16 × 38 = 608. In the second case 1 fills all four cells and nothing is
  // left for 2.
  const Case cases[] = {
      {"more blocks than the frame holds", 2, 3, {7}, 6},
      {"a full grid leaves a neighbour no first block", 2, 2, {4, 1}, 4},
      {"the standard frame", 16, 38, {609}, 608},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool two = c.blocks.size() == 2;
    ProblemState ps = two ? fixtures::Problem({"A"}, {4, 4}, c.blocks) : fixtures::Problem({}, {0}, c.blocks);
    fixtures::SetDiagram(ps, two ? std::vector<std::vector<int>>{{1, 2}, {0, 0}} : std::vector<std::vector<int>>{{1}},
                         1, 1);
    SetFrame(ps, c.rows, c.cols);
    EXPECT_FALSE(LayBlocks(ps, ps));
    EXPECT_EQ(ps.RetryCount, c.attempts);
    EXPECT_FALSE(ps.RetryPending);
    EXPECT_TRUE(CellsOf(ps, 1).empty());
    // The diagram has to come back whole after the last failure, so that the same problem can be
    // laid again in a larger frame.
    EXPECT_EQ(ps.NodalDiagram, ps.NodalCopy);
  }
}

TEST(TrimLayout, MovesTheOccupiedRectangleToTheCorner) {
  ProblemState ps;
  ps.GridRows = kStandardRows;
  ps.GridCols = kStandardCols;
  // The occupied rectangle is rows 5 to 7 and columns 10 to 12, so everything moves up 4 and left
  // 9: (5, 10) becomes (1, 1) and (7, 12) becomes (3, 3). Empty cells inside the rectangle move
  // along with it.
  ps.LayoutGrid[5][10] = 1;
  ps.LayoutGrid[5][11] = 1;
  ps.LayoutGrid[6][11] = 2;
  ps.LayoutGrid[7][12] = 3;
  ps.LayoutGrid[16][38] = 0;
  TrimLayout(ps);
  EXPECT_EQ(ps.GridRows, 3);
  EXPECT_EQ(ps.GridCols, 3);
  EXPECT_EQ(GridOf(ps), (Grid{"11.", ".2.", "..3"}));
  // CellsOf also searches outside the new 3 × 3 size, so a block left behind at its old place
  // would fail here.
  EXPECT_EQ(CellsOf(ps, 1), (Cells{{1, 1}, {1, 2}}));
  EXPECT_EQ(CellsOf(ps, 3), (Cells{{3, 3}}));
}

TEST(TrimLayout, AOneBlockLayoutBecomesOneByOne) {
  ProblemState ps = fixtures::Problem({}, {0}, {1});
  fixtures::SetDiagram(ps, {{1}}, 1, 1);
  SetFrame(ps, kStandardRows, kStandardCols);
  ASSERT_TRUE(LayBlocks(ps, ps));
  TrimLayout(ps);
  EXPECT_EQ(ps.GridRows, 1);
  EXPECT_EQ(ps.GridCols, 1);
  EXPECT_EQ(CellsOf(ps, 1), (Cells{{1, 1}}));
}

TEST(LayBlocks, MachineShop) {
  // Worked by hand for the first two: 4 from the middle takes rows 7..10 ×
  // columns 17..21; 2, its neighbour of highest total, to the right from
  // (8, 22). Every department gets its blocks in one piece.
  ProblemState ps = fixtures::MachineShop();
  // Department 4 is in the centre node (3, 3), with 2 to its right, 1 below, 7 above and 6 to its
  // left.
  fixtures::SetDiagram(ps, {{0, 0, 0, 0}, {0, 8, 7, 0}, {9, 6, 4, 2}, {10, 5, 3, 1}}, 3, 3);
  SetFrame(ps, kStandardRows, kStandardCols);
  ASSERT_TRUE(LayBlocks(ps, ps));
  EXPECT_EQ(ps.RetryCount, 0);
  Cells four;
  for (int r = 7; r <= 10; ++r)
    for (int c = 17; c <= 21; ++c) four.insert({r, c});
  EXPECT_EQ(CellsOf(ps, 4), four);
  EXPECT_EQ(CellsOf(ps, 2), (Cells{{6, 22},
                                   {6, 23},
                                   {6, 24},
                                   {6, 25},
                                   {7, 22},
                                   {7, 23},
                                   {7, 24},
                                   {8, 22},
                                   {8, 23},
                                   {8, 24},
                                   {9, 22},
                                   {9, 23},
                                   {9, 24},
                                   {10, 22},
                                   {10, 23},
                                   {10, 24}}));
  for (int d = 1; d <= 10; ++d) {
    SCOPED_TRACE(d);
    const Cells cells = CellsOf(ps, d);
    EXPECT_EQ(static_cast<int>(cells.size()), ps.BlockCount[d]);
    // Grows outward from one cell, stepping only across shared edges. A cell joins the next
    // frontier only when it is newly inserted, so the loop ends, and `reached` equals `cells` only
    // if the department is one piece.
    Cells reached = {*cells.begin()}, frontier = reached;  // one connected piece
    while (!frontier.empty()) {
      Cells next;
      for (const auto& [r, c] : frontier)
        for (const auto& n : {std::pair{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}})
          if (cells.count(n) && reached.insert(n).second) next.insert(n);
      frontier = next;
    }
    EXPECT_EQ(reached, cells);
  }
}

TEST(BuildLayout, NoRoomTellsTheUserToIncreaseTheDimension) {
  console::Rig rig("\r");
  // One block more than the 608 cells of the standard frame. BuildLayout sets that frame itself,
  // so none is chosen here.
  ProblemState ps = fixtures::Problem({}, {0}, {609});
  fixtures::SetDiagram(ps, {{1}}, 1, 1);
  console::MoveCursor(rig.con, 24, 1);
  bool built = true;
  ASSERT_TRUE(rig.Run([&] { built = BuildLayout(ps, rig.con); }));
  EXPECT_FALSE(built);
  EXPECT_EQ(console::Text(rig.AtKey(0), 24), " *****  NOT POSSIBLE, INCREASE YOUR DIMENSION *****?");
  EXPECT_EQ(rig.Final().row, 24);  // the cursor stays on the line
  EXPECT_EQ(ps.GridRows, kStandardRows);
  EXPECT_EQ(ps.GridCols, kStandardCols);
}

TEST(BuildLayout, SilentNoRoomAsksNothing) {
  // With no keys scripted, a question would leave Run unfinished and fail the assertion.
  console::Rig rig("");
  ProblemState ps = fixtures::Problem({}, {0}, {609});
  fixtures::SetDiagram(ps, {{1}}, 1, 1);
  ps.IterationMode = true;
  ps.ShowIterations = false;
  ASSERT_TRUE(rig.Run([&] { EXPECT_FALSE(BuildLayout(ps, rig.con)); }));
  EXPECT_EQ(console::Text(rig.Final(), 1), "");
}

TEST(ClearForRebuild, EmptiesTheGridAndTheLayingOrder) {
  ProblemState ps = fixtures::MachineShop();
  // The far corner of the area to be cleared, well outside the standard 16 × 38 frame.
  ps.LayoutGrid[20][40] = 3;
  ps.LayoutGrid[1][1] = 4;
  ps.LayOrder[10] = 7;
  ClearForRebuild(ps, ps);
  // Compared with a freshly constructed state, so any cell or entry left over makes the case fail.
  EXPECT_EQ(ps.LayoutGrid, ProblemState{}.LayoutGrid);
  EXPECT_EQ(ps.LayOrder, ProblemState{}.LayOrder);
}

}  // namespace
}  // namespace korvel
