/*
 * Checks reading and deleting against real files in a scratch directory. Most tests run a table of
 * cases, each pairing file contents with the expected matrix or the exact message, so a change in
 * wording, line counting or the order of checks shows here. Read writes the files of one case and
 * calls ReadProblem; tests that need odd bytes, other names or missing files set up the directory
 * themselves.
 */
#include "facloc/input_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "facloc/problem_fixture.h"
#include "host/testing/not_plain_files.h"
#include "host/testing/scratch_dir.h"

namespace facloc {
namespace {

// The lines of each file. `with_cost` tells an absent cost file, which means zero costs, from one
// that exists but holds no lines, which is an error.
struct Files {
  std::vector<std::string> mac = {}, dist = {}, flow = {}, cost = {};
  bool with_cost = true;
};

bool Read(const Files& files, FacilityProblem* problem, std::string* err) {
  host::ScratchDir dir;
  dir.Write("mac.DAT", files.mac);
  dir.Write("dist.DAT", files.dist);
  dir.Write("flow.DAT", files.flow);
  if (files.with_cost) dir.Write("cost.DAT", files.cost);
  return ReadProblem(dir.path(), problem, err);
}

TEST(ReadProblem, TakesTheFirstValueOfEachDistanceAndFlowLine) {
  FacilityProblem problem;
  std::string err;
  // The blank distance line is skipped and the 9s are ignored. The x after 6 does no harm because
  // reading stops at the first value. 1.5E1 is 15, and 2D0 is 2, with D accepted as an exponent
  // letter.
  ASSERT_TRUE(Read({.mac = {" 2 "},
                    .dist = {"1 9", "", "2, 9", "  3 9 9", "4"},
                    .flow = {"5,7", "6 x", "1.5E1", "2D0"},
                    .with_cost = false},
                   &problem, &err))
      << err;
  EXPECT_EQ(problem.N, 2);
  EXPECT_EQ(problem.LocationDistance, MakeMatrix({{1, 2}, {3, 4}}));
  EXPECT_EQ(problem.FacilityFlow, MakeMatrix({{5, 6}, {15, 2}}));
  EXPECT_FALSE(problem.HasCostFile);
  EXPECT_EQ(problem.VariableCost, Matrix{});
}

TEST(ReadProblem, TakesACarriageReturnAloneForALineEnd) {
  host::ScratchDir dir;
  // Binary mode keeps the line ends exactly as written. In flow.DAT the two carriage returns in a
  // row leave a blank line, and the later values end in CR LF, LF and CR. The 5 in cost.DAT lies
  // beyond the second row and is dropped.
  for (const auto& [name, bytes] : {std::pair{"mac.DAT", "2\r"},
                                    {"dist.DAT", "1 9\r2\r3\r4"},
                                    {"flow.DAT", "5\r\r6\r\n7\n8\r"},
                                    {"cost.DAT", "1 2\r3 4 5\r"}})
    std::ofstream(dir.path() / name, std::ios::binary) << bytes;
  FacilityProblem problem;
  std::string err;
  ASSERT_TRUE(ReadProblem(dir.path(), &problem, &err)) << err;
  EXPECT_EQ(problem.LocationDistance, MakeMatrix({{1, 2}, {3, 4}}));
  EXPECT_EQ(problem.FacilityFlow, MakeMatrix({{5, 6}, {7, 8}}));
  EXPECT_EQ(problem.VariableCost, MakeMatrix({{1, 2}, {3, 4}}));
}

TEST(ReadProblem, TakesACostRowPerReadFromANewLine) {
  struct Case {
    const char* what;
    std::vector<std::string> cost;
    Matrix expected;
  };
  // In the last case row 1 gathers 1 and 2, passes the blank line and takes 3. Row 2 fills up from
  // "4 5 6 7" and drops the 7, so row 3 starts at 8 and finishes with 9 and 10 from the line
  // after.
  const Case cases[] = {
      {"a row per line", {"1 2 3", "4 5 6", "7 8 9"}, MakeMatrix({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}})},
      // Row 1 takes three values and the rest of its line is passed over.
      {"the whole matrix on one line, then rows 2 and 3",
       {"1 2 3 4 5 6 7 8 9", "10 11 12", "13 14 15"},
       MakeMatrix({{1, 2, 3}, {10, 11, 12}, {13, 14, 15}})},
      {"rows running over lines",
       {"1 2", "", "3", "4 5 6 7", "8", "9,10"},
       MakeMatrix({{1, 2, 3}, {4, 5, 6}, {8, 9, 10}})},
  };
  // Distances and flows take one value per line, so a problem of size 3 needs nine lines for each.
  const std::vector<std::string> nine = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FacilityProblem problem;
    std::string err;
    ASSERT_TRUE(Read({.mac = {"3"}, .dist = nine, .flow = nine, .cost = c.cost}, &problem, &err)) << err;
    EXPECT_TRUE(problem.HasCostFile);
    EXPECT_EQ(problem.VariableCost, c.expected);
  }
}

TEST(ReadProblem, MatchesFileNamesWhateverTheirCase) {
  host::ScratchDir dir;
  dir.Write("MAC.DAT", {"1"});
  dir.Write("Dist.dat", {"2"});
  dir.Write("flow.dat", {"3"});
  dir.Write("COST.dat", {"4"});
  FacilityProblem problem;
  std::string err;
  ASSERT_TRUE(ReadProblem(dir.path(), &problem, &err)) << err;
  EXPECT_EQ(problem.LocationDistance[1][1], 2);
  EXPECT_EQ(problem.FacilityFlow[1][1], 3);
  EXPECT_EQ(problem.VariableCost[1][1], 4);
  // Deletion has to find the files under the same differing names as reading did.
  EXPECT_TRUE(RemoveInputFiles(dir.path(), true, &err)) << err;
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(RemoveInputFiles, DeletesAllOrSaysWhichWentAndWhichStay) {
  struct Case {
    const char* what;
    bool cost_gone;       // the cost file went after it was read
    bool flow_directory;  // a directory with something in it stands for the flow file
    std::vector<std::string> left;
    const char* message;
  };
  // Files go in the order mac, dist, flow, cost. A failure at the flow file therefore comes after
  // two deletions and leaves the cost file untouched.
  const Case cases[] = {
      {"every file can go", false, false, {}, ""},
      // Checked before any goes: nothing is deleted.
      {"one cannot be deleted",
       true,
       false,
       {"dist.DAT", "flow.DAT", "mac.DAT"},
       "b:cost.DAT: cannot delete: No such file or directory; no input file was deleted"},
      // Passes the check, then fails: the rest stay.
      {"one fails after the check",
       false,
       true,
       {"cost.DAT", "flow.DAT", "flow.DAT/inside"},
       "b:flow.DAT: cannot delete: Directory not empty; b:mac.DAT and b:dist.DAT deleted, b:flow.DAT and "
       "b:cost.DAT kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::ScratchDir dir;
    for (const char* name : {"mac.DAT", "dist.DAT", "flow.DAT", "cost.DAT"}) dir.Write(name, {"1"});
    if (c.cost_gone) std::filesystem::remove(dir.path() / "cost.DAT");
    if (c.flow_directory) {
      // A directory that is not empty gets through the check beforehand but cannot be removed,
      // which brings about a failure halfway.
      std::filesystem::remove(dir.path() / "flow.DAT");
      std::filesystem::create_directories(dir.path() / "flow.DAT" / "inside");
    }
    std::string err;
    // A case that leaves no files is the one that must succeed, so `left` gives the expected
    // result as well.
    EXPECT_EQ(RemoveInputFiles(dir.path(), true, &err), c.left.empty());
    EXPECT_EQ(err, c.message);
    // The names are compared in the order Snapshot gives them, so the lists in the cases must keep
    // to it.
    std::vector<std::string> left;
    for (const auto& [name, bytes] : host::Snapshot(dir.path())) left.push_back(name);
    EXPECT_EQ(left, c.left);
  }
}

TEST(ReadProblem, NamesTheFileAndLineOfWhatItCannotUse) {
  // Exactly enough lines for N = 2, so files built from it raise no error of their own and the
  // message comes from the file under test.
  const std::vector<std::string> four = {"1", "2", "3", "4"};
  struct Case {
    const char* what;
    Files files;
    const char* message;
  };
  const Case cases[] = {
      {"no number of facilities",
       {.mac = {"", " "}, .dist = four, .flow = four, .with_cost = false},
       "b:mac.DAT: the file holds no number of facilities"},
      {"too many facilities",
       {.mac = {"21"}, .dist = four, .flow = four, .with_cost = false},
       "b:mac.DAT: line 1: the number of facilities must be a whole number from 1 to 20, not 21"},
      {"no facilities",
       {.mac = {"", "0"}, .dist = four, .flow = four, .with_cost = false},
       "b:mac.DAT: line 2: the number of facilities must be a whole number from 1 to 20, not 0"},
      {"a part of a facility",
       {.mac = {"2.5"}, .dist = four, .flow = four, .with_cost = false},
       "b:mac.DAT: line 1: the number of facilities must be a whole number from 1 to 20, not 2.5"},
      {"a count that is no number",
       {.mac = {"two"}, .dist = four, .flow = four, .with_cost = false},
       "b:mac.DAT: line 1: \"two\" is not a number"},
      {"distances end early",
       {.mac = {"2"}, .dist = {"1", "", "2 2 2", "3"}, .flow = four, .with_cost = false},
       "b:dist.DAT: the file ends after line 4 with 3 of its 4 values"},
      {"a flow that is no number",
       {.mac = {"2"}, .dist = four, .flow = {"1", "2", "x3", "4"}, .with_cost = false},
       "b:flow.DAT: line 3: \"x3\" is not a number"},
      // The message goes to the terminal, which must not take the file's bytes as commands.
      {"a distance holding control characters",
       {.mac = {"2"}, .dist = {"1", "\x1b[31m2\x07", "3", "4"}, .flow = four, .with_cost = false},
       "b:dist.DAT: line 2: \"\\x1b[31m2\\x07\" is not a number"},
      // A junk line is quoted only in part, so the message stays one line.
      {"a line of junk",
       {.mac = {"2"}, .dist = four, .flow = {"1", std::string(60000, 'j'), "3", "4"}, .with_cost = false},
       "b:flow.DAT: line 2: \"jjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjj...\" is not a number"},
      {"a line longer than any file holds",
       {.mac = {"2"}, .dist = four, .flow = four, .cost = {"1 2", std::string(1 << 20, '3')}},
       "b:cost.DAT: line 2 is longer than 65536 characters"},
      {"costs end early in a row",
       {.mac = {"2"}, .dist = four, .flow = four, .cost = {"1 2 3", "4"}},
       "b:cost.DAT: the file ends after line 2 with 3 of its 4 values"},
      {"an empty cost file",
       {.mac = {"2"}, .dist = four, .flow = four, .cost = {}},
       "b:cost.DAT: the file ends after line 0 with 0 of its 4 values"},
      {"a cost that is no number",
       {.mac = {"2"}, .dist = four, .flow = four, .cost = {"1 2", "3 4..5"}},
       "b:cost.DAT: line 2: \"4..5\" is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FacilityProblem problem;
    std::string err;
    EXPECT_FALSE(Read(c.files, &problem, &err));
    EXPECT_EQ(err, c.message);
  }
}

TEST(ReadProblem, ReportsTheFirstMissingRequiredFile) {
  struct Case {
    std::vector<std::string> present;
    const char* message;
  };
  // Each case lacks exactly one required file. The cost file is absent from the first and third
  // cases as well, and the message must not mention it.
  const Case cases[] = {
      {{"mac.DAT", "flow.DAT"}, "b:dist.DAT: cannot open: No such file or directory"},
      {{"mac.DAT", "dist.DAT", "cost.DAT"}, "b:flow.DAT: cannot open: No such file or directory"},
      {{"dist.DAT", "flow.DAT"}, "b:mac.DAT: cannot open: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    host::ScratchDir dir;
    for (const std::string& name : c.present) dir.Write(name, {"1"});
    FacilityProblem problem;
    std::string err;
    EXPECT_FALSE(ReadProblem(dir.path(), &problem, &err));
    EXPECT_EQ(err, c.message);
  }
}

}  // namespace
}  // namespace facloc
