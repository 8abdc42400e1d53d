/*
 * Runs the whole program on real files in scratch directories and judges a run by four things: its
 * exit status, the text on `out`, the text on `err`, and what the directory holds afterwards.
 * Expected reports come from `Solve` on the same problem in memory, so those tests check the
 * reading, the options and the deletion rather than the heuristic's numbers. Tests of exact costs
 * take the assignment out of the JSON text and sum its cost again from the input values. Error
 * cases compare the full message and a listing of the directory taken before the run, since a
 * failed run must leave every file in place.
 */
#include "facloc/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "facloc/improvement.h"
#include "facloc/json_report.h"
#include "facloc/problem_fixture.h"
#include "host/testing/not_plain_files.h"
#include "host/testing/scratch_dir.h"

namespace facloc {
namespace {

namespace fs = std::filesystem;

// Every file in the directory with its bytes.
std::map<std::string, std::string> Contents(const host::ScratchDir& dir) {
  // Keyed by name because a directory is iterated in no fixed order. Comparing two such maps
  // catches a file that is missing, added or changed in one check.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    files[name] = dir.Read(name);
  }
  return files;
}

// `Solve` goes through the same `RunHeuristic` and `PrintReport` as `RunProgram` but reads no
// files, so a difference points to the reading or to the handling of options.
std::string Report(const FacilityProblem& problem) {
  std::ostringstream out;
  Solve(problem, out);
  return out.str();
}

TEST(RunProgram, PrintsTheReportAndDeletesTheInputFiles) {
  struct Case {
    const char* what;
    FacilityProblem problem;
  };
  // A cost file brings a second pass and the phase line, and it is also one more file to delete,
  // so both kinds of problem are run.
  const Case cases[] = {
      {"without a cost file", MakeProblem({{0, 3}, {3, 0}}, {{0, 1}, {2, 0}})},
      {"with a cost file", MakeProblem({{0, 3}, {3, 0}}, {{0, 1}, {2, 0}}, {{1, 5}, {4, 2}})},
      {"a benchmark instance", Instance("nug12")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::ScratchDir dir;
    WriteInputFiles(dir, c.problem);
    // A file that is no input of the program: it must survive the deletion.
    dir.Write("notes.txt", {"kept"});
    std::ostringstream out, err;
    EXPECT_EQ(RunProgram(dir.path(), {}, out, err), 0);
    EXPECT_EQ(out.str(), Report(c.problem));
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(Contents(dir), (std::map<std::string, std::string>{{"notes.txt", "kept\r\n"}}));
  }
}

TEST(RunProgram, KeepDeletesNothingAndReportsTheSame) {
  const FacilityProblem problem = MakeProblem({{0, 3}, {3, 0}}, {{0, 1}, {2, 0}}, {{1, 5}, {4, 2}});
  host::ScratchDir dir;
  WriteInputFiles(dir, problem);
  const auto before = Contents(dir);
  std::ostringstream out, err;
  EXPECT_EQ(RunProgram(dir.path(), {.keep = true}, out, err), 0);
  EXPECT_EQ(out.str(), Report(problem));
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(Contents(dir), before);
}

TEST(RunProgram, KeepsEveryFileWhenOneCannotBeUsed) {
  const std::vector<std::string> four = {"1", "2", "3", "4"};
  struct Case {
    const char* what;
    std::map<std::string, std::vector<std::string>> files;
    const char* message;
  };
  // The messages also fix which complaint comes first. With 25 facilities dist.DAT holds 4 values
  // where 625 would be needed, yet the count in mac.DAT is what gets reported. The short flow file
  // has 3 values where 2 x 2 = 4 are due.
  const Case cases[] = {
      {"no distance file",
       {{"mac.DAT", {"2"}}, {"flow.DAT", four}, {"cost.DAT", four}},
       "facloc4: b:dist.DAT: cannot open: No such file or directory\n"},
      {"too many facilities",
       {{"mac.DAT", {"25"}}, {"dist.DAT", four}, {"flow.DAT", four}},
       "facloc4: b:mac.DAT: line 1: the number of facilities must be a whole number from 1 to 20, not 25\n"},
      {"short flow file",
       {{"mac.DAT", {"2"}}, {"dist.DAT", four}, {"flow.DAT", {"1", "2", "3"}}, {"cost.DAT", four}},
       "facloc4: b:flow.DAT: the file ends after line 3 with 3 of its 4 values\n"},
      {"bad cost",
       {{"mac.DAT", {"2"}}, {"dist.DAT", four}, {"flow.DAT", four}, {"cost.DAT", {"1 2", "3 y"}}},
       "facloc4: b:cost.DAT: line 2: \"y\" is not a number\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::ScratchDir dir;
    for (const auto& [name, lines] : c.files) dir.Write(name, lines);
    const auto before = Contents(dir);
    std::ostringstream out, err;
    EXPECT_EQ(RunProgram(dir.path(), {}, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), c.message);
    EXPECT_EQ(Contents(dir), before);
  }
}

TEST(RunProgram, RefusesWhatIsNotAFileAtOnceAndKeepsEveryFile) {
  const FacilityProblem problem = MakeProblem({{0, 3}, {3, 0}}, {{0, 1}, {2, 0}}, {{1, 5}, {4, 2}});
  for (const char* name : {"mac.DAT", "dist.DAT", "flow.DAT", "cost.DAT"}) {
    for (const host::SpecialFileCase& c : host::SpecialFileCases()) {
      SCOPED_TRACE(std::string(name) + " as " + c.what);
      host::ScratchDir dir;
      WriteInputFiles(dir, problem);
      // The plain file has to go first, so that the special one can take its name.
      fs::remove(dir.path() / name);
      host::MakeSpecialFile(dir.path() / name, c.kind);
      // `Contents` would read the bytes of each entry, which suits plain files only; hence another
      // kind of listing here.
      const auto before = host::Snapshot(dir.path());
      std::ostringstream out, err;
      int status = 0;
      // The limit makes a run fail that gives the right message only after waiting on the special
      // file. The status comes out through the capture, as the call itself returns the time.
      EXPECT_LT(host::SecondsTaken([&] { status = RunProgram(dir.path(), {}, out, err); }), 1.0);
      EXPECT_EQ(status, 1);
      EXPECT_EQ(out.str(), "");
      EXPECT_EQ(err.str(), std::string("facloc4: b:") + name + ": not a plain file\n");
      EXPECT_EQ(host::Snapshot(dir.path()), before);
    }
  }
}

TEST(RunProgram, KeepsTheFilesWhenTheReportCannotBeWritten) {
  host::ScratchDir dir;
  WriteInputFiles(dir, MakeProblem({{1}}, {{1}}));
  const auto before = Contents(dir);
  // A stream without a buffer is in the bad state from its construction, so the test of `out`
  // after the write fails. That test stands before the deletion in `RunProgram`, which is why the
  // files must still be there.
  std::ostream broken(nullptr);
  std::ostringstream err;
  EXPECT_EQ(RunProgram(dir.path(), {}, broken, err), 1);
  EXPECT_EQ(err.str(), "facloc4: the report could not be written; the input files are kept\n");
  EXPECT_EQ(Contents(dir), before);
}

// The text of a run in `dir` with these options, which must succeed.
std::string RunIn(const host::ScratchDir& dir, const Options& options) {
  // These are EXPECT checks because the ASSERT forms work only in functions that return void.
  // After a failure the caller still gets the text, which may be empty.
  std::ostringstream out, err;
  EXPECT_EQ(RunProgram(dir.path(), options, out, err), 0);
  EXPECT_EQ(err.str(), "");
  return out.str();
}

// The lines of `text` that start with `lead`.
std::vector<std::string> LinesStarting(const std::string& text, std::string_view lead) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(lead)) lines.push_back(line);
  return lines;
}

const FacilityProblem& WithCostFile() {
  // Built once, at the first call, from a fixed seed, so each test that uses it sees the same
  // seven facilities and may keep the reference.
  static const FacilityProblem problem = [] {
    std::mt19937 random(6);
    return RandomProblem(7, random);
  }();
  return problem;
}

TEST(RunProgram, ImproveAddsItsSectionAfterTheSameReport) {
  struct Case {
    const char* what;
    FacilityProblem problem;
  };
  const Case cases[] = {
      {"without a cost file", MakeProblem({{0, 3, 1}, {3, 0, 5}, {2, 5, 0}}, {{0, 1, 4}, {2, 0, 0}, {6, 1, 0}})},
      {"with a cost file", WithCostFile()},
      {"a benchmark instance", Instance("nug12")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string runs[2];
    // Each run needs its own directory, since a successful run deletes its input files. Two runs
    // must give the same bytes, so nothing that varies, such as a time, may enter the report.
    for (std::string& run : runs) {
      host::ScratchDir dir;
      WriteInputFiles(dir, c.problem);
      run = RunIn(dir, {.improve = true});
      EXPECT_TRUE(Contents(dir).empty());
    }
    EXPECT_EQ(runs[0], runs[1]);
    const std::string report = Report(c.problem);
    // Has to stop the test on failure: with a text shorter than the report, the `substr` below
    // would throw.
    ASSERT_EQ(runs[0].substr(0, report.size()), report);
    EXPECT_TRUE(runs[0].substr(report.size()).starts_with("\n\n\n     IMPROVED ASSIGNMENT : \n"));
  }
}

// Without moves the improved assignment is the report's own final one, and
// its full cost is the report's total.
TEST(RunProgram, ImprovedCostOfTheFinalAssignmentIsTheReportsTotal) {
  struct Case {
    const char* what;
    FacilityProblem problem;
  };
  const Case cases[] = {
      {"flows and distances on the diagonal, asymmetric, with costs", WithCostFile()},
      {"nug12", Instance("nug12")},
      {"chr12a", Instance("chr12a")},
      {"tai10b", Instance("tai10b")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::ScratchDir dir;
    WriteInputFiles(dir, c.problem);
    const std::vector<std::string> totals =
        LinesStarting(RunIn(dir, {.improve = true, .search = {.moves = 0}}), "     TOTAL COST IS :");
    // One total for each pass and one for the improvement: 2 + 1 with a cost file, 1 + 1 without.
    ASSERT_EQ(totals.size(), c.problem.HasCostFile ? 3u : 2u);
    // The last total but one belongs to the last pass, while the improvement starts from the
    // standing result. The two agree only where the first pass is not strictly cheaper than the
    // second, so another seed in `WithCostFile` could break this check.
    EXPECT_EQ(totals.back(), totals[totals.size() - 2]);
  }
}

TEST(RunProgram, QaplibReadsItsFileAndDeletesNothing) {
  host::ScratchDir dir;
  // Input files of a different problem lie beside the QAPLIB file. A run that read them instead
  // would print another report, and a run that deleted them would change the listing.
  WriteInputFiles(dir, MakeProblem({{0, 3}, {3, 0}}, {{0, 1}, {2, 0}}, {{1, 5}, {4, 2}}));
  std::filesystem::copy_file(TestData("nug12.dat"), dir.path() / "nug12.dat");
  const auto before = Contents(dir);
  const std::string expected = Report(Instance("nug12"));
  // The last name is absolute: joining it to the work directory with `/` gives the name itself, so
  // both ways of naming the file lead to the same one.
  for (const Options& options : {Options{.qaplib = "nug12.dat"}, Options{.keep = true, .qaplib = "nug12.dat"},
                                 Options{.qaplib = (dir.path() / "nug12.dat").string()}}) {
    EXPECT_EQ(RunIn(dir, options), expected);
    EXPECT_EQ(Contents(dir), before);
  }
}

TEST(RunProgram, QaplibAndJsonErrorsAreMessagesAndKeepEveryFile) {
  host::ScratchDir dir;
  // Two facilities need 2 x 4 = 8 values after the count, or 12 with costs. Seven are fewer than
  // 8, so the message counts against two matrices.
  dir.Write("bad.dat", {"2", "1 2 3 4 5 6 7"});
  WriteInputFiles(dir, MakeProblem({{0, 3}, {3, 0}}, {{0, 1}, {2, 0}}));
  const auto before = Contents(dir);
  struct Case {
    Options options;
    const char* message;
  };
  const Case cases[] = {
      {{.qaplib = "none.dat"}, "facloc4: none.dat: cannot open: No such file or directory\n"},
      {{.qaplib = "bad.dat", .json = true}, "facloc4: bad.dat: the file ends after line 2 with 7 of its 8 values\n"},
      // A name from the command line never reaches the terminal as commands.
      {{.qaplib = "\x1b[2Jnone\a.dat"}, "facloc4: \\x1b[2Jnone\\x07.dat: cannot open: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::ostringstream out, err;
    EXPECT_EQ(RunProgram(dir.path(), c.options, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), c.message);
    EXPECT_EQ(Contents(dir), before);
  }
  // Here every input file is missing, and the message names dist.DAT, the first one the reading
  // misses.
  host::ScratchDir empty;
  std::ostringstream out, err;
  EXPECT_EQ(RunProgram(empty.path(), {.json = true}, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "facloc4: b:dist.DAT: cannot open: No such file or directory\n");
}

TEST(RunProgram, JsonReplacesTheReport) {
  const FacilityProblem& problem = WithCostFile();
  // `StandingResult` returns a reference into the run, here a temporary that ends with this
  // statement, so the placement must be taken out within the same statement.
  const Placement P = ToPlacement(problem.N, StandingResult(RunHeuristic(problem)).P);
  const CostedAssignment standing{P, FullCost(Widen(problem), P)};
  // The default settings match those of the improving case below, which leaves `search` alone. The
  // comparison rests on the search giving the same result each time.
  const Improvement improvement = Improve(Widen(problem), standing.P, {});
  struct Case {
    Options options;
    const Improvement* improvement;
  };
  const Case cases[] = {
      {{.json = true}, nullptr},
      {{.improve = true, .json = true}, &improvement},
  };
  for (const Case& c : cases) {
    host::ScratchDir dir;
    WriteInputFiles(dir, problem);
    std::ostringstream expected;
    PrintJson(expected, problem.N, &standing, c.improvement);
    EXPECT_EQ(RunIn(dir, c.options), expected.str());
    EXPECT_TRUE(Contents(dir).empty());
  }
}

// Values at the single-precision limit are read, values beyond it refused
// with the file and line, in both forms.
TEST(RunProgram, RefusesValuesBeyondSinglePrecisionInEitherForm) {
  struct Case {
    const char* value;
    const char* refusal;  ///< nullptr: read
  };
  // The largest float is 3.4028234663852886e38. The first value lies slightly above it but still
  // rounds to it; 3.4028236e38 is past the halfway point, about 3.40282357e38, and would round to
  // infinity. 1e400 is too large even for a double.
  const Case cases[] = {
      {"3.4028235e38", nullptr},
      {"-3.4028234663852886e38", nullptr},
      {"3.4028236e38", "\"3.4028236e38\" is beyond the largest value, 3.4E+38"},
      {"-1e39", "\"-1e39\" is beyond the largest value, 3.4E+38"},
      {"1e400", "\"1e400\" is beyond the largest value, 3.4E+38"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    host::ScratchDir dir;
    dir.Write("mac.DAT", {"1"});
    dir.Write("dist.DAT", {c.value});
    dir.Write("flow.DAT", {"1"});
    dir.Write("one.dat", {"1", "1", c.value});
    const auto before = Contents(dir);
    for (const Options& options : {Options{}, Options{.qaplib = "one.dat"}}) {
      std::ostringstream out, err;
      // Only the QAPLIB name is taken from the loop; `keep` holds the input files in place through
      // a run that succeeds.
      const int status = RunProgram(dir.path(), {.keep = true, .qaplib = options.qaplib}, out, err);
      if (!c.refusal) {
        EXPECT_EQ(status, 0) << err.str();
        EXPECT_NE(out.str().find("TOTAL COST IS :"), std::string::npos);
        continue;
      }
      EXPECT_EQ(status, 1);
      EXPECT_EQ(out.str(), "");
      const std::string where = options.qaplib ? "one.dat: line 3: " : "b:dist.DAT: line 1: ";
      EXPECT_EQ(err.str(), "facloc4: " + where + c.refusal + "\n");
      EXPECT_EQ(Contents(dir), before);
    }
  }
}

// Values in range whose costs overflow the report's single precision stop
// the run with a message, whatever the output asked for: no infinity, no
// OPTIMAL beside a cost the report cannot state.
TEST(RunProgram, ACostBeyondTheReportsArithmeticIsAnError) {
  host::ScratchDir dir;
  // Each value fits single precision, but two of them add up to 6e38, beyond 3.4e38. As all
  // entries of a matrix are equal, every assignment costs 4 x 3e38 = 1.2e39, so no choice of
  // placement avoids the overflow.
  WriteInputFiles(dir, MakeProblem({{3e38f, 3e38f}, {3e38f, 3e38f}}, {{1, 1}, {1, 1}}));
  dir.Write("big.dat", {"2", "1 1 1 1", "3e38 3e38 3e38 3e38"});
  const auto before = Contents(dir);
  // The heuristic's costs are checked before any improvement and before the output form is chosen,
  // so all these options must end in the same message.
  for (const Options& options : {Options{}, Options{.improve = true}, Options{.improve = true, .json = true},
                                 Options{.qaplib = "big.dat"}, Options{.qaplib = "big.dat", .json = true}}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunProgram(dir.path(), options, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "facloc4: " + (options.qaplib ? *options.qaplib : std::string("the input files")) +
                             ": the costs are beyond the arithmetic of the report (single precision, up to "
                             "3.4E+38); no input file was deleted\n");
    EXPECT_EQ(Contents(dir), before);
  }
}

// The numbers of the improved result, taken from the JSON text.
struct ImprovedNumbers {
  // The leading 0 fills the unused place 0, so that `P[1]` is the location of facility 1, as in
  // the program's own placements.
  Placement P{0};
  double cost = 0;
};
// The text must hold an improved result, as both positions are counted from where `find` meets it.
ImprovedNumbers FromJson(const std::string& json) {
  ImprovedNumbers found;
  const std::string lead = "\"improved\": {\"assignment\": [";
  std::istringstream in(json.substr(json.find(lead) + lead.size()));
  for (int location = 0; in >> location;) {
    found.P.push_back(location);
    // In "3, 1]" the 3 is read, its comma dropped and the blank skipped by the next read. After
    // the 1 comes the bracket, on which the next read fails and ends the loop.
    if (in.peek() == ',') in.get();
  }
  // The search starts at the improved result to pass over the cost of a standing one before it.
  // The 8 is the length of the key with its quotes, colon and blank.
  found.cost = std::stod(json.substr(json.find("\"cost\": ", json.find("\"improved\"")) + 8));
  return found;
}

// Above 20 facilities, costs of tai100b's size (beyond 32 bits) and a third
// matrix of variable costs: the JSON's cost is the assignment's, summed
// afresh in 64-bit integers from the values in the file.
TEST(RunProgram, QaplibCostsOfSixtyFourBitsWithVariableCostsAreExact) {
  constexpr int kN = 25;
  std::mt19937 random(12);
  // The bounds keep the total at or below 625 x 9000 x 99000 + 25 x 1e9, about 5.8e11. That is far
  // past 32 bits but below 2^53, up to which a double holds every whole number.
  std::uniform_int_distribution<std::int64_t> flow(0, 9000), distance(0, 99000), cost(0, 1'000'000'000);
  std::vector<std::vector<std::int64_t>> tables[3];
  std::vector<std::string> lines = {std::to_string(kN)};
  for (int t = 0; t < 3; ++t) {
    // The tables go into the file in the order the reader fills them: flows, distances, variable
    // costs.
    for (int i = 0; i < kN; ++i) {
      std::vector<std::int64_t> row;
      std::string line;
      for (int j = 0; j < kN; ++j) {
        row.push_back(t == 0 ? flow(random) : t == 1 ? distance(random) : cost(random));
        line += std::to_string(row.back()) + " ";
      }
      tables[t].push_back(row);
      lines.push_back(line);
    }
  }
  host::ScratchDir dir;
  dir.Write("big.dat", lines);
  std::ostringstream out, err;
  ASSERT_EQ(
      RunProgram(dir.path(), {.search = {.moves = 2000, .workers = 2}, .qaplib = "big.dat", .json = true}, out, err), 0)
      << err.str();
  // With 25 facilities no heuristic pass runs, so there is no standing assignment and the improved
  // one follows the count directly.
  EXPECT_EQ(out.str().find("{\"n\": 25, \"improved\": "), 0u) << out.str();
  const ImprovedNumbers found = FromJson(out.str());
  ASSERT_EQ(found.P.size(), kN + 1u);
  std::int64_t sum = 0;
  for (int i = 0; i < kN; ++i) {
    // Locations in `P` count from 1 and the tables from 0, hence the shifts by one.
    for (int j = 0; j < kN; ++j) sum += tables[0][i][j] * tables[1][found.P[i + 1] - 1][found.P[j + 1] - 1];
    sum += tables[2][i][found.P[i + 1] - 1];
  }
  // Guards the test itself: with a smaller total, arithmetic in 32 bits could pass unnoticed.
  EXPECT_GT(sum, std::int64_t{1} << 32);
  EXPECT_EQ(found.cost, static_cast<double>(sum));
  EXPECT_EQ(static_cast<std::int64_t>(found.cost), sum);
}

// Above 20 facilities the report is the improvement alone, each facility on
// its line.
TEST(RunProgram, QaplibAboveTwentyFacilitiesReportsTheImprovementAlone) {
  // The smallest size above the heuristic's limit of 20.
  constexpr int kN = 21;
  std::vector<std::string> lines = {std::to_string(kN)};
  for (int t = 0; t < 2; ++t)
    for (int i = 1; i <= kN; ++i) {
      std::string line;
      for (int j = 1; j <= kN; ++j) line += std::to_string(t == 0 ? (i * j) % 7 : std::abs(i - j)) + " ";
      lines.push_back(line);
    }
  host::ScratchDir dir;
  dir.Write("line.dat", lines);
  const std::string report = RunIn(dir, {.search = {.moves = 500}, .qaplib = "line.dat"});
  EXPECT_TRUE(report.starts_with("\n\n\n     IMPROVED ASSIGNMENT : \n     FACILITY  1 :  LOCATION ")) << report;
  // This heading belongs to the report of a pass, and no pass ran.
  EXPECT_EQ(report.find("CURRENT ASSIGNMENT"), std::string::npos);
  EXPECT_NE(report.find("\n     FACILITY 21 :  LOCATION "), std::string::npos);
}

// --prove: OPTIMAL with the bound equal to the cost, and that cost the
// printed assignment's, summed afresh from the file's two matrices.
TEST(RunProgram, ProveGivesTheOptimumInTheJson) {
  host::ScratchDir dir;
  std::filesystem::copy_file(TestData("nug12.dat"), dir.path() / "nug12.dat");
  const std::string json =
      RunIn(dir, {.improve = true, .search = {.moves = 0, .prove = true}, .qaplib = "nug12.dat", .json = true});
  EXPECT_NE(json.find("\"cost\": 578, \"bound\": 578, \"gap_percent\": 0, \"optimal\": true"), std::string::npos)
      << json;
  std::ifstream file(TestData("nug12.dat"));
  int n = 0;
  file >> n;
  std::vector<std::int64_t> first(static_cast<std::size_t>(n) * n), second(first.size());
  // The matrices are read here with plain stream input, not through `ReadQaplibProblem`, so a
  // mistake in that reader cannot cancel out in the sum. Entry (i, j) lies at i * n + j.
  for (std::int64_t& value : first) file >> value;
  for (std::int64_t& value : second) file >> value;
  ASSERT_TRUE(file) << "nug12.dat";
  const ImprovedNumbers found = FromJson(json);
  ASSERT_EQ(found.P.size(), static_cast<std::size_t>(n) + 1);
  std::int64_t sum = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) sum += first[i * n + j] * second[(found.P[i + 1] - 1) * n + found.P[j + 1] - 1];
  EXPECT_EQ(sum, 578);
}

}  // namespace
}  // namespace facloc
