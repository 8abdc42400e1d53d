/*
 * Writes small files into a scratch directory, reads them with ReadQaplibProblem and checks either
 * the matrices or the error message. The first two tests go through Read, which also narrows the
 * result to single precision. The last calls the reader directly, because its cases include a path
 * that does not exist and a directory. Messages are compared whole, so a new wording, limit or
 * line count in the reader must be carried over here.
 */
#include "facloc/qaplib_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facloc/problem_fixture.h"
#include "host/testing/scratch_dir.h"

namespace facloc {
namespace {

// On failure `problem` stays untouched and the reason is in `err`. Lines that are meant to succeed
// need n up to 20, the limit of Narrow.
bool Read(const std::vector<std::string>& lines, FacilityProblem* problem, std::string* err) {
  host::ScratchDir dir;
  dir.Write("p.dat", lines);
  DoubleProblem exact;
  bool has_costs = false;
  if (!ReadQaplibProblem(dir.path() / "p.dat", "p.dat", &exact, &has_costs, err)) return false;
  *problem = Narrow(exact, has_costs);
  return true;
}

// The layouts all hold the same nine numbers, so one set of expectations serves them all. The last
// one writes n as 2.0 and ends in a line with only the control character 0x1A, which must not
// count as a value.
TEST(ReadQaplibProblem, TakesTheValuesWhereverTheLinesBreak) {
  // n = 2, A = 1 2 / 3 4 (the flows), B = 5 6 / 7 8 (the distances).
  const std::vector<std::string> layouts[] = {
      {"2", "", "1 2", "3 4", "", "5 6", "7 8"},   {"2 1 2 3 4 5 6 7 8"},
      {"  2", "1", "2 3", "4 5 6 7", "", "8", ""}, {"2,1,2,3,4", "\t5  6\t7 8   "},
      {"2.0", "1e0 2 3 4", "5 6 7 8", "\x1a"},
  };
  for (const auto& lines : layouts) {
    SCOPED_TRACE(lines.front());
    FacilityProblem problem;
    std::string err;
    ASSERT_TRUE(Read(lines, &problem, &err)) << err;
    EXPECT_EQ(problem.N, 2);
    EXPECT_EQ(problem.FacilityFlow, MakeMatrix({{1, 2}, {3, 4}}));
    EXPECT_EQ(problem.LocationDistance, MakeMatrix({{5, 6}, {7, 8}}));
    EXPECT_EQ(problem.VariableCost, Matrix{});
    EXPECT_FALSE(problem.HasCostFile);
  }
}

TEST(ReadQaplibProblem, NamesTheFileAndThePlaceOfAnError) {
  struct Case {
    std::vector<std::string> lines;
    const char* message;
  };
  // For n = 2, two matrices take 8 values and three take 12: 7 values are measured against 8, 9
  // against 12, and a 13th is reported at its own line. Empty lines count in line numbers.
  // 3.4028235e38 still rounds to the largest float, 3.4028236e38 no longer does.
  const Case cases[] = {
      {{}, "p.dat: the file holds no number of facilities"},
      {{"", "  "}, "p.dat: the file holds no number of facilities"},
      {{"1001"}, "p.dat: line 1: the number of facilities must be a whole number from 1 to 1000, not 1001"},
      {{"", "0 1 2"}, "p.dat: line 2: the number of facilities must be a whole number from 1 to 1000, not 0"},
      {{"1.5"}, "p.dat: line 1: the number of facilities must be a whole number from 1 to 1000, not 1.5"},
      {{"2", "1 2 3 4", "5 x 7 8"}, "p.dat: line 3: \"x\" is not a number"},
      {{"2", "1 2 3 4", "5 6 7"}, "p.dat: the file ends after line 3 with 7 of its 8 values"},
      {{"2", "1 2 3 4", "5 6 7 8 9"},
       "p.dat: the file ends after line 3 with 9 of its 12 values (the three 2 x 2 matrices)"},
      {{"2", "1 2 3 4", "5 6 7 8", "9 10 11 12 13"},
       "p.dat: line 4: a value after the 12 values of the three 2 x 2 matrices"},
      {{"2", "1 2 3 4", "5 6 7 8", "1 1 1 1", "", "0"},
       "p.dat: line 6: a value after the 12 values of the three 2 x 2 matrices"},
      {{"1", "3.4028235e38", "3.4028236e38"}, "p.dat: line 3: \"3.4028236e38\" is beyond the largest value, 3.4E+38"},
      {{"1", "-1e39", "1"}, "p.dat: line 2: \"-1e39\" is beyond the largest value, 3.4E+38"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    FacilityProblem problem;
    std::string err;
    EXPECT_FALSE(Read(c.lines, &problem, &err));
    EXPECT_EQ(err, c.message);
  }
}

TEST(ReadQaplibProblem, RefusesWhatIsNoFileOfItsOwn) {
  host::ScratchDir dir;
  std::filesystem::create_directory(dir.path() / "sub");
  // The first line alone is a complete problem with n = 1, so only the length of this second line,
  // blank as it is, can cause the refusal.
  const std::string big(std::size_t{1} << 20, ' ');
  dir.Write("big.dat", {"1 1 1", big});
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"gone.dat", "gone.dat: cannot open: No such file or directory"},
      {"sub", "sub: not a plain file"},
      {"big.dat", "big.dat: line 2 is longer than 65536 characters"},
  };
  for (const Case& c : cases) {
    DoubleProblem problem;
    bool has_costs = false;
    std::string err;
    EXPECT_FALSE(ReadQaplibProblem(dir.path() / c.name, c.name, &problem, &has_costs, &err));
    EXPECT_EQ(err, c.message);
  }
}

}  // namespace
}  // namespace facloc
