/*
 * Drives RunBatch through the real option parser, in scratch or test data directories, and checks
 * the exit status, both streams and the files left behind. Batch puts "--batch" before the
 * arguments, parses them, runs only when parsing produced Options, and returns the result as an
 * Outcome. Several tests compare the whole of standard output, so the wording and order of the
 * summary lines are held fixed. Two tests of refused or failed runs compare snapshots of the
 * directory from before and after, which shows that no file was added, changed or removed.
 */
#include "cellform/batch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "cellform/cell_files.h"
#include "cellform/matrix_fixture.h"
#include "cellform/program.h"
#include "console/testing/rig.h"
#include "host/testing/not_plain_files.h"

namespace cellform {
namespace {

using console::Rig;
using host::ScratchDir;

struct Outcome {
  int status = -1;
  std::string out, err;
};

// A batch run from the command line `args`, in `dir`.
Outcome Batch(const std::filesystem::path& dir, std::vector<const char*> args) {
  // The first of `args` follows "--batch" directly: "PLANT.DAT" becomes its operand, while
  // "--matrix" leaves it without one. The vector is a copy, so a caller's table of cases is not
  // changed.
  args.insert(args.begin(), "--batch");
  std::ostringstream out, err;
  const std::variant<Options, int> options = ReadOptions(args, out, err);
  // An int in place of Options means that parsing ended the run; its status and messages are
  // returned as the outcome, and RunBatch is not called.
  if (const int* status = std::get_if<int>(&options)) return {*status, out.str(), err.str()};
  const int status = RunBatch(std::get<Options>(options), dir, out, err);
  return {status, out.str(), err.str()};
}

// The directory must be absolute: the test that uses this runs in a scratch directory, where a
// relative name would be looked up instead.
std::string Testdata(const char* file) { return std::string(CELLFORM_TESTDATA) + "/" + file; }

// The same matrix goes three ways: through the menu, through a batch run on a data file, and
// through a batch run on the published matrix. The three reports must agree byte for byte, and the
// two batch runs must also print the same summary.
TEST(RunBatch, WritesTheReportTheMenusRunWrites) {
  struct Case {
    const char* matrix;
    const char* percentage;  // as typed
  };
  // The same spelling is typed at the dialogue and given to --percentage, so blank, padded,
  // exponent and above-1 forms must be read alike by both.
  const Case cases[] = {
      {"5x7_King_Nakornchai(1982)[Figure-1a].txt", ".5"},
      {"5x7_King_Nakornchai(1982)[Figure-1a].txt", "1"},
      {"14x24_Askin_Subramanian(1987).txt", "0.5"},  // part 22 on no machine
      {"14x24_Askin_Subramanian(1987).txt", ""},     // blank is 0
      {"20x20_Mosier_Taube(1985b).txt", " .3 "},
      {"20x20_Mosier_Taube(1985b).txt", "6.5"},
      {"40x100_Chandrasekharan_Rajagopalan(1987).txt", "5E-1"},
      {"50x150_Zolfaghari_Liang(1997).txt", ".8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.matrix) + " P=" + c.percentage);
    // The menu reads the matrix from a data file as SAVE CHANGES writes it.
    Rig rig(std::string(" 1\rPLANT.DAT\rn\r6\r") + c.percentage + "\r5\rMENU.OUT\r7\r");
    std::string err;
    // The file has to exist before the dialogue runs, because the keys queued in the rig name it.
    // None of the cases types the stored 0.25, so if --percentage failed to replace it the two
    // summaries would disagree on the percentage line.
    ASSERT_TRUE(WriteCellDataFile(rig.dir.path(), "PLANT.DAT", fixtures::FromPublished(c.matrix, 0.25f), &err));
    ASSERT_TRUE(rig.Run([&] { RunProgram(rig.con); }));
    const std::string menu = rig.dir.Read("MENU.OUT");
    // Keeps the comparisons below from passing on two empty texts.
    ASSERT_FALSE(menu.empty());

    const std::string published = Testdata(c.matrix);
    const Outcome from_data = Batch(rig.dir.path(), {"PLANT.DAT", "--percentage", c.percentage, "--report", "a.out"});
    // "--report=b.out" here and "--report", "a.out" above cover both ways of giving an option its
    // value.
    const Outcome from_matrix =
        Batch(rig.dir.path(), {"--matrix", published.c_str(), "--percentage", c.percentage, "--report=b.out"});
    ASSERT_EQ(from_data.status, 0) << from_data.err;
    ASSERT_EQ(from_matrix.status, 0) << from_matrix.err;
    EXPECT_EQ(rig.dir.Read("a.out"), menu);
    EXPECT_EQ(rig.dir.Read("b.out"), menu);
    EXPECT_EQ(from_data.out, from_matrix.out);
  }
}

// The stored percentage 1 gives 3 groups and .5 on the command line gives 2, so the test shows
// that the override reaches the grouping and not just the printed line.
TEST(RunBatch, TakesTheDataFilesPercentageUnlessGivenOne) {
  const ScratchDir dir;
  std::string err;
  ASSERT_TRUE(WriteCellDataFile(dir.path(), "king.dat",
                                fixtures::FromPublished("5x7_King_Nakornchai(1982)[Figure-1a].txt", 1), &err));
  // Written as king.dat and asked for as KING.DAT, so this run also needs a lookup that ignores
  // letter case.
  const Outcome own = Batch(dir.path(), {"KING.DAT"});
  ASSERT_EQ(own.status, 0) << own.err;
  EXPECT_NE(own.out.find("percentage: 1\ngroups: 3\n"), std::string::npos) << own.out;
  const Outcome given = Batch(dir.path(), {"king.dat", "--percentage", ".5"});
  EXPECT_NE(given.out.find("percentage: 0.5\ngroups: 2\n"), std::string::npos) << given.out;
  // Three records of five bytes, each a blank, a digit, a blank, CR and LF: 5 machines, 7
  // components and the stored percentage 1.
  EXPECT_EQ(dir.Read("king.dat").substr(0, 15), " 5 \r\n 7 \r\n 1 \r\n");  // the file is left as it was
}

// Efficacy is 14 / (14 + 3) = 0.8235. Efficiency is the mean of 14/17 inside the cells and 18/18
// outside them, 0.9118. No machine stands in two groups, so the figures for disjoint cells repeat
// the first ones.
TEST(RunBatch, PrintsTheGroupsAndTheirFigures) {
  const Outcome run =
      Batch(CELLFORM_TESTDATA, {"--matrix", "5x7_King_Nakornchai(1982)[Figure-1a].txt", "--percentage", ".5"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Cells (1 4) x (2 4 5 6) and (2 3 5) x (1 3 7) hold all 14 operations and
  // 3 voids; 18 zeros lie outside them.
  EXPECT_EQ(run.out,
            "machines: 5\n"
            "components: 7\n"
            "percentage: 0.5\n"
            "groups: 2\n"
            "group 1 machines: 1 4\n"
            "group 1 components: 2 4 5 6\n"
            "group 2 machines: 2 3 5\n"
            "group 2 components: 1 3 7\n"
            "operations: 14\n"
            "exceptional elements: 0\n"
            "voids: 3\n"
            "grouping efficacy: 0.8235\n"
            "grouping efficiency: 0.9118\n"
            "machines in several groups: none\n"
            "components with no machine in their group: none\n"
            "groups, disjoint cells: 2\n"
            "group 1 machines, disjoint cells: 1 4\n"
            "group 2 machines, disjoint cells: 2 3 5\n"
            "exceptional elements, disjoint cells: 0\n"
            "voids, disjoint cells: 3\n"
            "grouping efficacy, disjoint cells: 0.8235\n"
            "grouping efficiency, disjoint cells: 0.9118\n"
            "components with no machine in their group, disjoint cells: none\n");
}

TEST(RunBatch, ReorderDrawsTheCellsOnTheDiagonal) {
  const Outcome run = Batch(
      CELLFORM_TESTDATA, {"--matrix", "5x7_King_Nakornchai(1982)[Figure-1a].txt", "--percentage", ".5", "--reorder"});
  ASSERT_EQ(run.status, 0) << run.err;
  // No summary line is empty, so the first pair of newlines is the separator; the + 2 below skips
  // both of them.
  const std::size_t picture = run.out.find("\n\n");
  ASSERT_NE(picture, std::string::npos);
  // The border in the middle is the bottom of the first cell and the top of the second in one
  // line, and the two share the corner where they meet.
  EXPECT_EQ(run.out.substr(picture + 2),
            "machines (rows) by components (columns), in the order of the disjoint cells:\n"
            "   2456 137\n"
            "  +----+\n"
            "1 |1111|...\n"
            "4 |11.1|...\n"
            "  +----+---+\n"
            "2  ....|11.|\n"
            "3  ....|111|\n"
            "5  ....|1.1|\n"
            "       +---+\n");
}

TEST(RunBatch, AMachineInTwoGroupsAndOneInNone) {
  // Machines 1-3 share component 1, machines 1-2 component 2, machine 4 none.
  // With P = 1.5 machine 3 does not join (1 2) and forms (1 3): machine 1
  // stands in both groups and both components go to group 1. Machine 3's
  // operation for component 1 is the one exceptional element.
  const ScratchDir dir;
  std::string err;
  ASSERT_TRUE(
      WriteCellDataFile(dir.path(), "two.dat", fixtures::FromUses(4, 1.5f, {{1, {1, 2, 3}}, {1, {1, 2}}}), &err));
  // The picture holds two edge shapes. Group 2 has machine 3 but no component, so its frame closes
  // on itself with no column between the bars; machine 4 is in no group and gets an unframed row
  // at the end.
  const Outcome run = Batch(dir.path(), {"two.dat", "--reorder"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Four of the 5 operations fill the cell (1 2) x (1 2), so efficacy is 4 / 5 = 0.8000. Of the 4
  // entries outside, 3 are zero, so efficiency is the mean of 4/4 and 3/4, 0.8750. Taking machine
  // 1 out of group 2 changes neither figure, because that group has no components.
  EXPECT_EQ(run.out,
            "machines: 4\n"
            "components: 2\n"
            "percentage: 1.5\n"
            "groups: 2\n"
            "group 1 machines: 1 2\n"
            "group 1 components: 1 2\n"
            "group 2 machines: 1 3\n"
            "group 2 components: none\n"
            "operations: 5\n"
            "exceptional elements: 1\n"
            "voids: 0\n"
            "grouping efficacy: 0.8000\n"
            "grouping efficiency: 0.8750\n"
            "machines in several groups: 1\n"
            "components with no machine in their group: none\n"
            "groups, disjoint cells: 2\n"
            "group 1 machines, disjoint cells: 1 2\n"
            "group 2 machines, disjoint cells: 3\n"
            "exceptional elements, disjoint cells: 1\n"
            "voids, disjoint cells: 0\n"
            "grouping efficacy, disjoint cells: 0.8000\n"
            "grouping efficiency, disjoint cells: 0.8750\n"
            "components with no machine in their group, disjoint cells: none\n"
            "\n"
            "machines (rows) by components (columns), in the order of the disjoint cells:\n"
            "   12\n"
            "  +--+\n"
            "1*|11|\n"
            "2 |11|\n"
            "  +--++\n"
            "3  1.||\n"
            "     ++\n"
            "4  ..\n"
            "* stands in several groups; shown in the one whose components use it most\n");
}

TEST(RunBatch, WritesNoFileItWasNotAskedFor) {
  const ScratchDir dir;
  // Two machines and one part, then a row for each machine: its number and the parts it works on.
  dir.Write("in.txt", {"2 1", "1 1", "2 1"});
  const Outcome run = Batch(dir.path(), {"--matrix", "in.txt", "--percentage", ".5"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    files.push_back(entry.path().filename().string());
  // The input must be the only entry: no output under a default name and no temporary file may
  // remain.
  EXPECT_EQ(files, std::vector<std::string>{"in.txt"});
}

TEST(RunBatch, ReplacesAnOlderReportAndWritesThePicture) {
  const ScratchDir dir;
  dir.Write("in.txt", {"2 1", "1 1", "2 1"});
  // The option below says old.out; the existing file must be found whatever its letter case and
  // replaced under its own spelling, or the read of OLD.OUT would still give the earlier text.
  dir.Write("OLD.OUT", {"an earlier report"});
  const Outcome run =
      Batch(dir.path(), {"--matrix", "in.txt", "--percentage", ".5", "--report", "old.out", "--svg", "cells.svg"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Read("OLD.OUT"),
            "\r\nMACHINES ASSIGNED TO GROUP 1 \r\n\r\n 1  2 \r\nCOMPONENTS ASSIGNED TO GROUP 1 \r\n 1 \r\n");
  const std::string svg = dir.Read("cells.svg");
  // rfind from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
  // Eight bytes are the six of the closing tag and the CR LF after it.
  EXPECT_EQ(svg.substr(svg.size() - 8), "</svg>\r\n");
}

TEST(RunBatch, AFileThatCannotBeUsedIsNamedAndNothingIsPrinted) {
  struct Case {
    const char* what;
    std::vector<const char*> args;
    // Null where the system's reason is left open; then only the name at the start and ": cannot
    // write" are checked.
    const char* err;
  };
  const Case cases[] = {
      {"missing data file", {"none.dat"}, "cellform: none.dat: cannot open: No such file or directory\n"},
      {"missing matrix",
       {"--matrix", "none.txt", "--percentage", "1"},
       "cellform: none.txt: cannot open: No such file or directory\n"},
      {"bad matrix line",
       {"--matrix", "bad.txt", "--percentage", "1"},
       "cellform: bad.txt: line 3: part 4 is not one of 1..3\n"},
      {"short data file", {"short.dat"}, "cellform: short.dat: the file ends before all values are read\n"},
      {"report in no directory", {"--matrix", "good.txt", "--percentage", "1", "--report", "nodir/r.out"}, nullptr},
      {"picture in no directory", {"--matrix", "good.txt", "--percentage", "1", "--svg", "nodir/p.svg"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchDir dir;
    dir.Write("bad.txt", {"# two machines", "2 3", "1 1 4"});
    dir.Write("good.txt", {"2 1", "1 1", "2 1"});
    // Two machines by two components need four entries, and only three are given.
    dir.Write("short.dat", {"2", "2", ".5", "1 1 0"});
    const Outcome run = Batch(dir.path(), c.args);
    EXPECT_EQ(run.status, 1);
    // Holds for the output failures too: the summary is not printed until the files have been
    // accepted.
    EXPECT_EQ(run.out, "");
    if (c.err) {
      EXPECT_EQ(run.err, c.err);
    } else {
      EXPECT_EQ(run.err.rfind("cellform: nodir/", 0), 0u) << run.err;
      EXPECT_NE(run.err.find(": cannot write"), std::string::npos) << run.err;
    }
  }
}

TEST(RunBatch, AnOutputThatIsTheInputOrAnotherOutputIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    std::vector<const char*> args;
    const char* refusal;
  };
  // Sameness depends on the file reached, not on the spelling: other letter case, a detour through
  // sub/.. and a symbolic link all count. The last case shows that two outputs clash even when
  // their file does not exist yet.
  const Case cases[] = {
      {{"plant.dat", "--report", "plant.dat"}, "options '--batch' and '--report' name the same file"},
      {{"plant.dat", "--svg", "./sub/../PLANT.DAT"}, "options '--batch' and '--svg' name the same file"},
      {{"--matrix", "in.txt", "--percentage", "1", "--report", "link"},
       "options '--matrix' and '--report' name the same file"},
      {{"plant.dat", "--report", "old.out", "--svg", "OLD.OUT"}, "options '--report' and '--svg' name the same file"},
      {{"plant.dat", "--report", "new.out", "--svg", "sub/../new.out"},
       "options '--report' and '--svg' name the same file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    const ScratchDir dir;
    dir.Write("PLANT.DAT", {"2", "1", ".5", "1 1"});
    dir.Write("in.txt", {"2 1", "1 1", "2 1"});
    dir.Write("OLD.OUT", {"an earlier report"});
    // The cases that go through sub/.. need this directory, and the one that names `link` needs
    // the symlink below, whose target is relative to the link's own directory.
    std::filesystem::create_directory(dir.path() / "sub");
    std::filesystem::create_symlink("in.txt", dir.path() / "link");
    const std::map<std::string, std::string> before = host::Snapshot(dir.path());
    const Outcome run = Batch(dir.path(), c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Only the first line is compared in full; the usage text follows it on the same stream.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), std::string("cellform: ") + c.refusal);
    EXPECT_NE(run.err.find("\nUsage: cellform"), std::string::npos);
    EXPECT_EQ(host::Snapshot(dir.path()), before);
  }
}

TEST(RunBatch, WritesEveryFileOrNoneAndNamesTheOneThatFailed) {
  struct Case {
    const char* what;
    std::vector<const char*> args;
    bool out_fails;
    const char* err;
  };
  // In the first three cases the report could be written by itself, so an old.out that is
  // unchanged afterwards shows it was held back until the other outputs had succeeded.
  const Case cases[] = {
      {"a picture in no folder",
       {"in.txt", "--report", "old.out", "--svg", "no/x.svg"},
       false,
       "cellform: no/x.svg: cannot write: No such file or directory\n"},
      {"a picture into a full device",
       {"in.txt", "--report", "old.out", "--svg", "/dev/full"},
       false,
       "cellform: /dev/full: cannot write: No space left on device\n"},
      {"standard output",
       {"in.txt", "--report", "old.out", "--svg", "x.svg"},
       true,
       "cellform: standard output cannot be written\n"},
      {"a trailing slash", {"in.txt", "--report", "out/"}, false, "cellform: out/: cannot write: Is a directory\n"},
      {"a folder", {"in.txt", "--svg", "sub"}, false, "cellform: sub: is a directory, not a file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchDir dir;
    // Here in.txt has the form of a data file, not of a published matrix: machines, components,
    // percentage, then the entries. It brings its own percentage, so the cases give none.
    dir.Write("in.txt", {"2", "1", ".5", "1 1"});
    dir.Write("old.out", {"an earlier report"});
    std::filesystem::create_directory(dir.path() / "sub");
    const std::map<std::string, std::string> before = host::Snapshot(dir.path());
    std::vector<const char*> args = c.args;
    // Batch is not used because the stream has to be broken between parsing and the run.
    args.insert(args.begin(), "--batch");
    std::ostringstream out, err;
    const Options options = std::get<Options>(ReadOptions(args, out, err));
    // With badbit set, insertions write nothing, so `out` stays empty and RunBatch meets the
    // failure when it tests the stream after its flush.
    if (c.out_fails) out.setstate(std::ios::badbit);
    EXPECT_EQ(RunBatch(options, dir.path(), out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), c.err);
    EXPECT_EQ(host::Snapshot(dir.path()), before);
  }
}

TEST(RunBatch, ANameWithControlCharactersIsShownPrintable) {
  const ScratchDir dir;
  // The name holds an escape byte and a bell. In the literal the hex escape ends at "[", which is
  // not a hex digit; the message must show both bytes as backslash codes.
  const Outcome run = Batch(dir.path(), {"\x1b[2Jin\a.dat"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "cellform: \\x1b[2Jin\\x07.dat: cannot open: No such file or directory\n");
}

TEST(RunBatch, AnAbsoluteNameIsTakenFromTheRoot) {
  const ScratchDir dir, elsewhere;
  dir.Write("in.txt", {"2 1", "1 1", "2 1"});
  const std::string input = (dir.path() / "in.txt").string();
  const std::string report = (dir.path() / "r.out").string();
  // The run works in `elsewhere` while the names lead into `dir`, so it succeeds only if absolute
  // names are not looked up under the working directory.
  const Outcome run =
      Batch(elsewhere.path(), {"--matrix", input.c_str(), "--percentage", "1", "--report", report.c_str()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(dir.Read("r.out"), "");
  // The message must repeat the absolute name in full, as it was given.
  const std::string missing = (dir.path() / "none.txt").string();
  EXPECT_EQ(Batch(elsewhere.path(), {"--matrix", missing.c_str(), "--percentage", "1"}).err,
            "cellform: " + missing + ": cannot open: No such file or directory\n");
}

}  // namespace
}  // namespace cellform
