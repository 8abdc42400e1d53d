/*
 * Checks the reader of published matrices on small written files, on one real file and on a table
 * of unusable ones. Uses turns a problem back into a machine list per component, so that expected
 * results can be written as plain lists. The failure cases start from a marked problem and check
 * both the message and that the marks are still there.
 */
#include "cellform/published_matrix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/testing/rig.h"

namespace cellform {
namespace {

using host::ScratchDir;

// The machines each component uses, components 1..N.
std::vector<std::vector<int>> Uses(const CellProblem& problem) {
  std::vector<std::vector<int>> uses;
  for (int k = 1; k <= Components(problem); ++k) {
    // The entry is added before the machines are looked at, so a component without machines keeps
    // its place as an empty list and component k stays at index k - 1.
    uses.emplace_back();
    for (int m = 1; m <= Machines(problem); ++m) {
      const float value = problem.MachineComponentMatrix(k, m);
      // The lists show only whether an entry is nonzero, so the values themselves are checked
      // here.
      EXPECT_TRUE(value == 0 || value == 1) << k << ", " << m;
      if (value != 0) uses.back().push_back(m);
    }
  }
  return uses;
}

// "3 5 1" puts machine 3 on parts 5 and 1, and the tabbed line puts machine 1 on parts 1 and 2.
// Component 1 therefore uses machines 1 and 3 although machine 3 is listed first, and components 3
// and 4 come out empty.
TEST(ReadPublishedMatrix, MachinesWithTheirPartsBecomeTheMatrix) {
  const ScratchDir dir;
  // Comments, blank lines, commas and tabs, machines out of order, machine 2
  // with no part, part 4 on no machine.
  dir.Write("small.txt", {"# Three machines, five parts", "  # m = 3 p = 5", "", "3 5", "3 5 1", "1\t1, 2",
                          "# machine 2 processes nothing", "2", "   "});
  CellProblem problem;
  std::string err;
  // The file was written as small.txt, so the upper-case name also checks that case is ignored.
  ASSERT_TRUE(ReadPublishedMatrix(dir.path(), "SMALL.TXT", &problem, &err)) << err;
  EXPECT_EQ(problem.MachineCount, 3);
  EXPECT_EQ(problem.ComponentCount, 5);
  EXPECT_EQ(problem.Percentage, 0);
  EXPECT_EQ(Uses(problem), (std::vector<std::vector<int>>{{1, 3}, {1}, {}, {}, {3}}));
}

TEST(ReadPublishedMatrix, APublishedFileWithAPartOnNoMachine) {
  CellProblem problem;
  std::string err;
  ASSERT_TRUE(ReadPublishedMatrix(CELLFORM_TESTDATA, "14x24_Askin_Subramanian(1987).txt", &problem, &err)) << err;
  EXPECT_EQ(problem.MachineCount, 14);
  EXPECT_EQ(problem.ComponentCount, 24);
  const std::vector<std::vector<int>> uses = Uses(problem);
  // The lists count from 0 and the parts from 1, hence the subtraction in each index.
  EXPECT_EQ(uses[22 - 1], std::vector<int>{});               // part 22 is on no machine's line
  EXPECT_EQ(uses[23 - 1], (std::vector<int>{4, 5, 13}));     // "4 2 3 17 19 20 23", "5 ... 23", "13 ... 23"
  // Machine 14 comes from the last line of the file, so this also shows that the reading goes on
  // to the end.
  EXPECT_EQ(uses[10 - 1], (std::vector<int>{6, 8, 9, 14}));  // the first part of "14 10 11 13 15", the last line
}

TEST(ReadPublishedMatrix, AFileThatCannotBeUsedIsNamedWithItsLine) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;  // written to "in.txt"
    const char* reason;
  };
  // Far longer than the excerpt a message quotes, so the expected text ends in dots.
  const std::string long_field(200, 'z');
  const Case cases[] = {
      {"only comments", {"# nothing", ""}, "in.txt: no line with the machine count and the part count"},
      {"three counts", {"2 3 4"}, "in.txt: line 1: the first line holds the machine count and the part count, no more"},
      {"one count", {"#", "2"}, "in.txt: line 2: the first line holds the machine count and the part count, no more"},
      {"not a number", {"2 2", "1 1", "2 x"}, "in.txt: line 3: \"x\" is not a whole number"},
      {"a fraction", {"2 2.5"}, "in.txt: line 1: \"2.5\" is not a whole number"},
      {"a long field",
       {"1 1", "1 " + long_field},
       "in.txt: line 2: \"zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...\" is not a whole number"},
      {"machine 0", {"2 2", "0 1"}, "in.txt: line 2: machine 0 is not one of 1..2"},
      {"machine m + 1", {"2 2", "3 1"}, "in.txt: line 2: machine 3 is not one of 1..2"},
      {"part 0", {"2 2", "1 0"}, "in.txt: line 2: part 0 is not one of 1..2"},
      {"part p + 1", {"2 2", "1 2 3"}, "in.txt: line 2: part 3 is not one of 1..2"},
      {"a machine twice", {"2 2", "1 1", "", "1 2"}, "in.txt: line 4: machine 1 has a line already (line 2)"},
      {"a machine missing", {"3 2", "1 1", "3 2"}, "in.txt: machine 2 has no line"},
      {"a file cut short", {"3 2", "1 1"}, "in.txt: machine 2 has no line"},
      {"too many machines", {"128 2"}, "in.txt: line 1: M = 128 and N = 2 do not fit the tables"},
      {"negative counts", {"-1 2"}, "in.txt: line 1: M = -1 and N = 2 do not fit the tables"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchDir dir;
    dir.Write("in.txt", c.lines);
    CellProblem problem = NewProblem(1, 1, 0.5f);
    // The reader writes no value but 1 into a matrix, so a 7 that is still there shows the old
    // problem was kept.
    problem.MachineComponentMatrix(1, 1) = 7;
    std::string err;
    EXPECT_FALSE(ReadPublishedMatrix(dir.path(), "in.txt", &problem, &err));
    EXPECT_EQ(err.rfind(c.reason, 0), 0u) << err;
    EXPECT_EQ(problem.MachineComponentMatrix(1, 1), 7);
    EXPECT_EQ(problem.Percentage, 0.5f);
  }
  // A file that does not exist fails on opening, before a line is read, so the whole message is
  // compared and has no line number.
  const ScratchDir dir;
  CellProblem problem;
  std::string err;
  EXPECT_FALSE(ReadPublishedMatrix(dir.path(), "missing.txt", &problem, &err));
  EXPECT_EQ(err, "missing.txt: cannot open: No such file or directory");
}

}  // namespace
}  // namespace cellform
