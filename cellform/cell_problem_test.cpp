/*
 * Checks where the table limit falls, and that the matrix is sized from rounded counts while the
 * entered reals stay as they were.
 */
#include "cellform/cell_problem.h"

#include <gtest/gtest.h>

namespace cellform {
namespace {

TEST(TableLimitError, EveryTableMustHoldItsEntries) {
  struct Case {
    float machines, components;
    bool fits;
  };
  // With M = 1 each component row takes two entries, so N = 8191 gives 8192 × 2 = 16384 and N =
  // 8192 is one row too many. 127.5 rounds to 128 and fails.
  const Case cases[] = {
      {0, 0, true},       {127, 127, true},  {128, 0, false},  {1, 8191, true},   {1, 8192, false},
      {0, 16383, true},   {0, 16384, false}, {-1, 0, false},   {0, -1, false},    {127.4f, 1, true},
      {127.5f, 1, false}, {2.5f, 1, true},   {-0.4f, 0, true}, {1e30f, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.machines << " x " << c.components);
    EXPECT_EQ(TableLimitError(c.machines, c.components).empty(), c.fits) << TableLimitError(c.machines, c.components);
  }
}

TEST(NewProblem, TablesAreSizedFromTheRoundedCounts) {
  const CellProblem problem = NewProblem(2.5f, 3.5f, 0.5f);  // halves go to the even number
  EXPECT_EQ(Machines(problem), 2);
  EXPECT_EQ(Components(problem), 4);
  // Components are the rows: 4 + 1, row 0 included.
  EXPECT_EQ(problem.MachineComponentMatrix.rows, 5);
  EXPECT_EQ(problem.MachineComponentMatrix.cols, 3);
  EXPECT_EQ(problem.MachineCount, 2.5f);  // kept as entered
}

}  // namespace
}  // namespace cellform
