/*
 * Checks the report's text, nearly everywhere to the character. The NumberLines and CostField
 * tests call the formatters alone, the Report tests run Solve on problems small enough to work out
 * by hand, and the PrintImprovement tests pass in made-up results. Expected reports are put
 * together from lines by QuietPass, PhaseTwoHeader and Joined, then turned into text by Text. A
 * change of layout therefore has to be made in these helpers as well as in the written-out cases.
 */
#include "facloc/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "facloc/full_cost.h"
#include "facloc/problem_fixture.h"
#include "facloc/program.h"

namespace facloc {
namespace {

using Lines = std::vector<std::string>;

// Every line gets a line end, the last one too, so an empty string in the list stands for a blank
// line.
std::string Text(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Runs the computation as well as the printing, so a Report test also fails when a pass takes
// another course.
std::string Report(const FacilityProblem& problem) {
  std::ostringstream out;
  Solve(problem, out);
  return out.str();
}

// Facility i goes to location n + 1 - i; index 0 and the entries past n stay 0. The expected
// reports of the problems without costs below show this same order.
Assignment Reversed(int n) {
  Assignment p{};
  for (int i = 1; i <= n; ++i) p[i] = n + 1 - i;
  return p;
}

// A problem of n facilities with every distance and flow 0.
FacilityProblem Idle(int n, Rows costs = {}) {
  // N is set by hand, since empty rows give no size to take it from.
  FacilityProblem problem = MakeProblem({}, {}, costs);
  problem.N = n;
  return problem;
}

TEST(NumberLines, ElevenOnTheFirstLineThenTen) {
  struct Case {
    int n;
    Lines assignment;  // 13 blanks, then " -- " between numbers
  };
  // 11 numbers just fill the first line, which then has no closing separator. The 12th moves to a
  // second line that opens with one. 20 numbers make 11 and 9, one short of a full second line, so
  // that line is closed again.
  const Case cases[] = {
      {1, {"               1 -- "}},
      {5, {"               5 --   4 --   3 --   2 --   1 -- "}},
      {11, {"              11 --  10 --   9 --   8 --   7 --   6 --   5 --   4 --   3 --   2 --   1"}},
      {12, {"              12 --  11 --  10 --   9 --   8 --   7 --   6 --   5 --   4 --   3 --   2", " --   1 -- "}},
      {20,
       {"              20 --  19 --  18 --  17 --  16 --  15 --  14 --  13 --  12 --  11 --  10",
        " --   9 --   8 --   7 --   6 --   5 --   4 --   3 --   2 --   1 -- "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(NumberLines(std::string(13, ' '), " -- ", Reversed(c.n), c.n), c.assignment);
  }
  // A shorter separator and another lead change the widths but not where the line breaks.
  EXPECT_EQ(NumberLines("     LOCATION :", " --", Reversed(12), 12),
            (Lines{"     LOCATION : 12 -- 11 -- 10 --  9 --  8 --  7 --  6 --  5 --  4 --  3 --  2", " --  1 --"}));
}

TEST(CostField, TenColumnsWithTwoDecimals) {
  struct Case {
    float cost;
    const char* text;
  };
  // 1234567.50 fills the 10 columns exactly, so the same amount with a minus sign takes 11. A
  // negative amount that rounds to zero is printed without its sign.
  const Case cases[] = {
      {0, "      0.00"},
      {.5f, "      0.50"},
      {12.345f, "     12.35"},  // the float is a little above 12.345
      {-3.25f, "     -3.25"},
      {-.001f, "      0.00"},
      {1234567.5f, "1234567.50"},
      {20000000, "20000000.00"},  // wider than its field: printed whole
      {-1234567.5f, "-1234567.50"},
  };
  for (const Case& c : cases) EXPECT_EQ(CostField(c.cost), c.text) << c.cost;
}

// The blocks of one pass that starts from `start` and ends there.
Lines QuietPass(const Lines& assignment, const Lines& facility, const Lines& location, const std::string& cost) {
  // With no exchange there is one evaluation, so the same cost stands in both places. `cost` must
  // come padded to its 10 columns, as it is appended unchanged.
  Lines lines = {"", "", "CURRENT ASSIGNMENT : "};
  lines.insert(lines.end(), assignment.begin(), assignment.end());
  lines.push_back("     ASSOCIATED COST = " + cost);
  lines.insert(lines.end(), {"", "", "", "     FINAL ASSIGNMENT IS : "});
  lines.insert(lines.end(), facility.begin(), facility.end());
  lines.insert(lines.end(), location.begin(), location.end());
  lines.insert(lines.end(), {"", "", "", "     TOTAL COST IS :" + cost});
  return lines;
}

// The leading empty string is the line end that opens the header and sets it off from the first
// pass.
Lines PhaseTwoHeader(const Lines& start) {
  Lines lines = {"", "   PHASE 2: START WITH MINIMUM COST", "", "     INITIAL ASSIGNMENT :"};
  lines.insert(lines.end(), start.begin(), start.end());
  return lines;
}

// Nothing is put between the parts, as each block begins with its own blank lines.
Lines Joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// In the tests that expect this line both passes end at the same cost, so they also fix that a tie
// goes to phase 2.
const Lines kPhaseLineTwo = {"", "               THE SOLUTION IS DETERMINED BY PHASE NO.  2"};

TEST(Report, OneFacilityWithACostFile) {
  // TC = F(1,1)·D(1,1) + V(1,1) = 4 × 2.5 + 1.25.
  const Lines assignment = {"               1 -- "};
  const Lines pass = QuietPass(assignment, {"     FACILITY :  1 --"}, {"     LOCATION :  1 --"}, "     11.25");
  // The rows are given as distances, flows, costs. A single facility has nothing to exchange with,
  // so both passes print the same blocks.
  EXPECT_EQ(Report(MakeProblem({{2.5}}, {{4}}, {{1.25}})),
            Text(Joined({pass, PhaseTwoHeader(assignment), pass, kPhaseLineTwo})));
}

TEST(Report, FiveFacilitiesWithAnExchange) {
  // Five locations on a line, a flow of 10 from facility 1 to 5, and
  // facility 1 at location 2 costing 35: of the two exchanges that save 30
  // of flow cost, only (2, 5) is not outweighed.
  Rows line = {{0, 1, 2, 3, 4}, {1, 0, 1, 2, 3}, {2, 1, 0, 1, 2}, {3, 2, 1, 0, 1}, {4, 3, 2, 1, 0}};
  Rows flow = {{0, 0, 0, 0, 10}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
  Rows costs = {{0, 35, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
  const Lines start = {"               5 --   4 --   3 --   2 --   1 -- "};
  // At the start facility 1 is at location 5 and facility 5 at 1, which costs 10 × 4 = 40.
  // Exchanging 2 and 5 brings facility 5 to location 4, at 10 × 1 = 10. Exchanging 1 and 4 would
  // shorten the distance as much, but adds 35 and ends at 45. Two facilities cannot be closer than
  // 1, so the pass stops after its second evaluation.
  const Lines pass = {
      "",
      "",
      "CURRENT ASSIGNMENT : ",
      "               5 --   4 --   3 --   2 --   1 -- ",
      "     ASSOCIATED COST =      40.00",
      "",
      "",
      "CURRENT ASSIGNMENT : ",
      "               5 --   1 --   3 --   2 --   4 -- ",
      "     ASSOCIATED COST =      10.00",
      "",
      "",
      "",
      "     FINAL ASSIGNMENT IS : ",
      "     FACILITY :  1 --  2 --  3 --  4 --  5 --",
      "     LOCATION :  5 --  1 --  3 --  2 --  4 --",
      "",
      "",
      "",
      "     TOTAL COST IS :     10.00",
  };
  EXPECT_EQ(Report(MakeProblem(line, flow, costs)), Text(Joined({pass, PhaseTwoHeader(start), pass, kPhaseLineTwo})));
}

TEST(Report, ElevenFacilitiesFillTheFirstLine) {
  const Lines pass =
      QuietPass({"              11 --  10 --   9 --   8 --   7 --   6 --   5 --   4 --   3 --   2 --   1"},
                {"     FACILITY :  1 --  2 --  3 --  4 --  5 --  6 --  7 --  8 --  9 -- 10 -- 11"},
                {"     LOCATION : 11 -- 10 --  9 --  8 --  7 --  6 --  5 --  4 --  3 --  2 --  1"}, "      0.00");
  // Without a cost file there is one pass, and neither the header of phase 2 nor the phase line
  // follows.
  EXPECT_EQ(Report(Idle(11)), Text(pass));
}

TEST(Report, TwelveFacilitiesWithACostFileContinueOnASecondLine) {
  // Costs 1 on the diagonal and 2 elsewhere: the start is 1, 2, ..., 12.
  Rows costs = {
      {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2},
      {2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2},
      {2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2},
      {2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}};
  const Lines assignment = {
      "               1 --   2 --   3 --   4 --   5 --   6 --   7 --   8 --   9 --  10 --  11",
      " --  12 -- ",
  };
  // Facility i is at location i, so the facility row and the location row hold the same numbers
  // and can share these strings.
  const Lines numbers = {"  1 --  2 --  3 --  4 --  5 --  6 --  7 --  8 --  9 -- 10 -- 11", " -- 12 --"};
  // Twelve diagonal costs of 1 make 12.00. An exchange would move two facilities to cost 2 each,
  // so none pays.
  const Lines pass = QuietPass(assignment, {"     FACILITY :" + numbers[0], numbers[1]},
                               {"     LOCATION :" + numbers[0], numbers[1]}, "     12.00");
  EXPECT_EQ(Report(Idle(12, costs)), Text(Joined({pass, PhaseTwoHeader(assignment), pass, kPhaseLineTwo})));
}

TEST(Report, TwentyFacilities) {
  const Lines pass =
      QuietPass({"              20 --  19 --  18 --  17 --  16 --  15 --  14 --  13 --  12 --  11 --  10",
                 " --   9 --   8 --   7 --   6 --   5 --   4 --   3 --   2 --   1 -- "},
                {"     FACILITY :  1 --  2 --  3 --  4 --  5 --  6 --  7 --  8 --  9 -- 10 -- 11",
                 " -- 12 -- 13 -- 14 -- 15 -- 16 -- 17 -- 18 -- 19 -- 20 --"},
                {"     LOCATION : 20 -- 19 -- 18 -- 17 -- 16 -- 15 -- 14 -- 13 -- 12 -- 11 -- 10",
                 " --  9 --  8 --  7 --  6 --  5 --  4 --  3 --  2 --  1 --"},
                "      0.00");
  EXPECT_EQ(Report(Idle(20)), Text(pass));
}

TEST(Report, CostWiderThanItsFieldIsPrintedWhole) {
  const Lines pass =
      QuietPass({"               1 -- "}, {"     FACILITY :  1 --"}, {"     LOCATION :  1 --"}, "20000000.00");
  // The cost is 2 × 10000000, whose text takes 11 columns; no digit may be lost and the text
  // before it stays in place.
  EXPECT_EQ(Report(MakeProblem({{10000000}}, {{2}})), Text(pass));
}

TEST(Report, BenchmarkCostsBeyondTenColumns) {
  // tai12b's costs run to some 4·10^7, past the 24 bits of a float.
  const FacilityProblem problem = Instance("tai12b");
  // The pass is run a second time here because the report gives only text, while FullCost needs
  // the final assignment.
  const PassRecord record = RunPass(problem);
  const Evaluation& final_one = record.evaluations.back();
  std::istringstream report(Report(problem));
  std::string line, total;
  while (std::getline(report, line))
    if (line.rfind("     TOTAL COST IS :", 0) == 0) total = line.substr(20);
  // 11 characters are 8 digits, the point and 2 decimals. The check must stop the test on failure,
  // since std::stod throws on an empty string.
  ASSERT_EQ(total.size(), 11u) << total;
  // The tolerance is relative: at 4·10^7 it allows 40, where neighbouring floats are 4 apart, so
  // rounding in single precision passes and a wrong cost does not.
  EXPECT_NEAR(std::stod(total), FullCost(problem, final_one.P), 1e-6 * FullCost(problem, final_one.P));
}

TEST(PrintImprovement, ShowsTheAssignmentItsCostTheBoundAndTheGapOrOptimal) {
  const std::string head =
      "\n\n\n     IMPROVED ASSIGNMENT : \n"
      "     FACILITY :  1 --  2 --  3 --\n"
      "     LOCATION :  2 --  1 --  3 --\n"
      "\n\n\n     TOTAL COST IS :     12.50\n";
  struct Case {
    double bound, gap_percent;
    bool optimal, proof_cut;
    std::string tail;
  };
  // The gap of 2.5 is 20 % of the cost 12.5, not of the bound 10. It is passed in ready-made, as
  // PrintImprovement computes nothing. The second case differs from the first only in the cut
  // proof, which must add just its one line.
  const Case cases[] = {
      {10, 20, false, false,
       "     LOWER BOUND IS :     10.00\n     GAP IS :     20.00 %\n"
       "     (AT MOST; A LARGE GAP AT LARGE N IS MOSTLY THE BOUND'S WEAKNESS)\n"},
      {10, 20, false, true,
       "     LOWER BOUND IS :     10.00\n     GAP IS :     20.00 %\n"
       "     (AT MOST; A LARGE GAP AT LARGE N IS MOSTLY THE BOUND'S WEAKNESS)\n"
       "     THE PROOF RAN OUT OF TIME; THE BOUND IS THE BEST IT REACHED\n"},
      {12.5, 0, true, false, "     LOWER BOUND IS :     12.50\n     OPTIMAL\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    PrintImprovement(out, 3, {MakePlacement({2, 1, 3}), 12.5, c.bound, c.gap_percent, c.optimal, c.proof_cut});
    EXPECT_EQ(out.str(), head + c.tail);
  }
}

// From 11 facilities on, two rows of locations would pass 80 columns: a
// line for each facility instead, the numbers aligned.
TEST(PrintImprovement, GivesEachFacilityALineWhereTwoRowsWouldWrap) {
  // 10 is the last size printed in two rows, 11 the first with a line for each facility, and 256
  // needs numbers of three digits.
  for (const int n : {10, 11, 256}) {
    SCOPED_TRACE(n);
    Improvement improvement{Identity(n), 1, 1, 0, true};
    // Starts at index 1, so that the unused entry 0 keeps its place.
    std::reverse(improvement.P.begin() + 1, improvement.P.end());
    std::ostringstream out;
    PrintImprovement(out, n, improvement);
    std::istringstream lines(out.str());
    int facility_lines = 0;
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(line.size(), 79u) << line;
      // This beginning also matches the single heading row of the two-row form, hence the count of
      // 1 for n = 10.
      facility_lines += line.starts_with("     FACILITY ");
    }
    EXPECT_EQ(facility_lines, n <= 10 ? 1 : n);
  }
  std::ostringstream out;
  PrintImprovement(out, 11, {MakePlacement({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}), 1, 1, 0, true});
  // Numbers of one digit are padded to the two digits of 11, so the colons line up.
  EXPECT_NE(out.str().find("\n     FACILITY  1 :  LOCATION 11\n     FACILITY  2 :  LOCATION 10\n"), std::string::npos);
  // The two line ends after it show that facility 11 is the last line before the blank lines of
  // the total.
  EXPECT_NE(out.str().find("\n     FACILITY 11 :  LOCATION  1\n\n"), std::string::npos);
}

}  // namespace
}  // namespace facloc
