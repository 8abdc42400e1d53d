/*
 * Saves and loads problems and reports in scratch directories and compares the exact bytes, values
 * and reasons. The round trip fixes the number format and line ends, and the refusal cases check
 * that neither the caller's problem nor the files on disk change when something fails. Reports are
 * made from groups that FormGroups finds, so their layout is checked on real results. Each test,
 * or each case in a loop, has its own directory and depends on no other.
 */
#include "cellform/cell_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cellform/matrix_fixture.h"
#include "console/testing/rig.h"
#include "host/line_reader.h"
#include "host/testing/not_plain_files.h"

namespace cellform {
namespace {

using host::ScratchDir;

// The floats are compared exactly, without a tolerance: a saved value must read back as the same
// number.
void ExpectSameProblem(const CellProblem& got, const CellProblem& want) {
  EXPECT_EQ(got.MachineCount, want.MachineCount);
  EXPECT_EQ(got.ComponentCount, want.ComponentCount);
  EXPECT_EQ(got.Percentage, want.Percentage);
  EXPECT_EQ(got.MachineComponentMatrix.cells, want.MachineComponentMatrix.cells);
}

TEST(CellDataFile, ASavedProblemReadsBackTheSame) {
  const ScratchDir dir;
  CellProblem problem = NewProblem(3, 2, 0.75f);
  // Picked for the forms a number can take in the file: whole, zero, a fraction without a leading
  // 0, negative, seven digits and an exponent.
  const float values[] = {1, 0, .5f, -3, 1234567, 1e-08f};
  // Fills component by component: i = 4 goes to component 2, machine 2, and puts 1234567 there.
  for (int i = 0; i < 6; ++i) problem.MachineComponentMatrix(1 + i / 3, 1 + i % 3) = values[i];
  std::string err;
  ASSERT_TRUE(WriteCellDataFile(dir.path(), "a:PLANT.DAT", problem, &err)) << err;
  // The drive prefix is not part of the file's name on disk, and the file is found again below
  // under a lower-case name.
  EXPECT_EQ(dir.Read("PLANT.DAT"), " 3 \r\n 2 \r\n .75 \r\n 1  0  .5 \r\n-3  1234567  1E-08 \r\n");
  CellProblem read;
  ASSERT_TRUE(ReadCellDataFile(dir.path(), "plant.dat", &read, &err)) << err;
  ExpectSameProblem(read, problem);
}

// With no components there are no matrix rows, so only the three counts are written.
TEST(CellDataFile, AnEmptyProblemIsThreeZeros) {
  const ScratchDir dir;
  std::string err;
  ASSERT_TRUE(WriteCellDataFile(dir.path(), "none", CellProblem{}, &err)) << err;
  EXPECT_EQ(dir.Read("none"), " 0 \r\n 0 \r\n 0 \r\n");
}

TEST(CellDataFile, ValuesMaySpreadOverLinesAndCommas) {
  const ScratchDir dir;
  // The counts 2 and 2 ask for four matrix values. The blank line is skipped, a comma followed by
  // a blank separates only once, and reading stops before the words at the end.
  dir.Write("free.txt", {"2", "2, .5", "1 0", "", "0,1", "these extra words are never read"});
  CellProblem read;
  std::string err;
  ASSERT_TRUE(ReadCellDataFile(dir.path(), "free.txt", &read, &err)) << err;
  CellProblem want = NewProblem(2, 2, 0.5f);
  want.MachineComponentMatrix(1, 1) = 1;
  want.MachineComponentMatrix(2, 2) = 1;
  ExpectSameProblem(read, want);
}

TEST(CellDataFile, AFileThatCannotBeUsedLeavesTheProblemAlone) {
  struct Case {
    const char* what;
    const char* name;
    std::vector<std::string> lines;  // written to "in.dat"
    const char* reason;
  };
  // The files with counts out of range hold no matrix values. Their reason is the table limit and
  // not the end of the file, which shows that the counts are checked before the matrix is read.
  const Case cases[] = {
      {"missing", "nothing.dat", {}, "nothing.dat: cannot open"},
      {"no name", "  ", {}, "no file name given"},
      {"a directory", "sub", {}, "sub: is a directory"},
      {"short matrix", "in.dat", {"2", "2", "1", "1 0 1"}, "in.dat: the file ends before all values are read"},
      {"short counts", "in.dat", {"2", "2"}, "in.dat: the file ends before all values are read"},
      {"not a number", "in.dat", {"2", "2", "1", "1 0", "x 1"}, "in.dat: line 5 holds \"x\", which is not a number"},
      {"too many machines", "in.dat", {"128", "1", "1"}, "in.dat: M = 128 and N = 1 do not fit the tables"},
      {"too many cells", "in.dat", {"1", "8192", "1"}, "in.dat: M = 1 and N = 8192 do not fit the tables"},
      {"negative", "in.dat", {"-1", "3", "1"}, "in.dat: M = -1 and N = 3 do not fit the tables"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchDir dir;
    std::filesystem::create_directory(dir.path() / "sub");
    // Cases without lines name something other than in.dat, so it is not created for them.
    if (!c.lines.empty()) dir.Write("in.dat", c.lines);
    CellProblem problem = NewProblem(1, 1, 0.5f);
    // A recognisable value to look for after the failure. The short matrix and the bad number fail
    // only after some values have been read, so a partly filled result would show here.
    problem.MachineComponentMatrix(1, 1) = 7;
    std::string err;
    EXPECT_FALSE(ReadCellDataFile(dir.path(), c.name, &problem, &err));
    // Searching backwards from position 0 tests for a prefix, so the reason may go on with further
    // detail.
    EXPECT_EQ(err.rfind(c.reason, 0), 0u) << err;
    EXPECT_EQ(problem.MachineComponentMatrix(1, 1), 7);
    EXPECT_EQ(problem.MachineCount, 1);
  }
}

TEST(CellDataFile, WhatIsNotAFileIsRefusedAtOnceAndKept) {
  for (const host::SpecialFileCase& c : host::SpecialFileCases()) {
    SCOPED_TRACE(c.what);
    const ScratchDir dir;
    host::MakeSpecialFile(dir.path() / "in.dat", c.kind);
    // Compared again at the end to show that the refused read left the directory as it was.
    const auto before = host::Snapshot(dir.path());
    CellProblem problem = NewProblem(1, 1, 0.5f);
    std::string err;
    // Opening some special files, a FIFO for one, can block until another process opens the other
    // end, so a slow refusal counts as a failure too.
    EXPECT_LT(host::SecondsTaken([&] { EXPECT_FALSE(ReadCellDataFile(dir.path(), "IN.DAT", &problem, &err)); }), 1.0);
    // A directory is turned away while the name is resolved, the other kinds when the reader opens
    // them, hence the two reasons.
    EXPECT_EQ(err, c.kind == host::SpecialFile::Directory ? "IN.DAT: is a directory, not a file"
                                                          : "IN.DAT: not a plain file");
    EXPECT_EQ(problem.MachineCount, 1);
    EXPECT_EQ(host::Snapshot(dir.path()), before);
  }
}

TEST(CellDataFile, ValuesEndAtACarriageReturnAloneAndTakeNoOverlongLine) {
  const ScratchDir dir;
  // Read as M = 1, N = 2, P = .5, then 1 for the first component and 0 for the second. Binary mode
  // keeps the carriage returns as written.
  std::ofstream(dir.path() / "cr.dat", std::ios::binary) << "1\r2\r.5\r1\r0\r";
  CellProblem read;
  std::string err;
  ASSERT_TRUE(ReadCellDataFile(dir.path(), "cr.dat", &read, &err)) << err;
  EXPECT_EQ(read.MachineComponentMatrix(1, 1), 1);
  EXPECT_EQ(read.MachineComponentMatrix(2, 1), 0);
  dir.Write("long.dat", {"1", "1", "1", std::string(host::kMaxLineLength + 1, '1')});
  EXPECT_FALSE(ReadCellDataFile(dir.path(), "long.dat", &read, &err));
  EXPECT_EQ(err, "long.dat: line 4 is longer than 65536 characters");
}

TEST(CellDataFile, AFailedWriteNamesTheFileAndCreatesNothing) {
  const ScratchDir dir;
  std::string err;
  EXPECT_FALSE(WriteCellDataFile(dir.path(), "A:\\NODIR\\X.DAT", CellProblem{}, &err));
  EXPECT_EQ(err.rfind("A:\\NODIR\\X.DAT: cannot write", 0), 0u) << err;
  // The missing folder must not be created along the way either.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(CellDataFile, ASaveFollowsALinkAndRefusesAFolder) {
  const ScratchDir dir;
  dir.Write("kept.dat", {"old"});
  // The link's target is relative, so it resolves inside the scratch directory. The save has to
  // change kept.dat and leave the link in place.
  std::filesystem::create_symlink("kept.dat", dir.path() / "plant.dat");
  std::filesystem::create_directory(dir.path() / "folder");
  std::string err;
  ASSERT_TRUE(WriteCellDataFile(dir.path(), "PLANT.DAT", CellProblem{}, &err)) << err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "plant.dat"));
  EXPECT_EQ(dir.Read("kept.dat"), " 0 \r\n 0 \r\n 0 \r\n");
  struct Case {
    const char* name;
    const char* err;
  };
  // The existing folder is refused while the name is resolved. The other names pass that check,
  // since none of them is a directory on disk, and fail in the write with the system's reason.
  const Case refused[] = {
      {"folder", "folder: is a directory, not a file"},
      {"out/", "out/: cannot write: Is a directory"},
      {"out\\", "out\\: cannot write: Is a directory"},
      {"kept.dat/", "kept.dat/: cannot write: Not a directory"},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(WriteCellDataFile(dir.path(), c.name, CellProblem{}, &err));
    EXPECT_EQ(err, c.err);
  }
  // Still the content of the save through the link: none of the refused writes reached it.
  EXPECT_EQ(dir.Read("kept.dat"), " 0 \r\n 0 \r\n 0 \r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "folder"));
}

TEST(GroupReport, LayoutForAPublishedInstance) {
  const ScratchDir dir;
  Grouping work;
  FormGroups(fixtures::FromPublished("5x7_King_Nakornchai(1982)[Figure-1a].txt", 0.5f), work);
  std::string err;
  ASSERT_TRUE(WriteGroupReport(dir.path(), "GROUPS.OUT", work, &err)) << err;
  // A group's machines share one line, while its components take a line each. The blank line
  // before each heading also opens the file.
  EXPECT_EQ(dir.Read("GROUPS.OUT"),
            "\r\n"
            "MACHINES ASSIGNED TO GROUP 1 \r\n"
            "\r\n"
            " 1  4 \r\n"
            "COMPONENTS ASSIGNED TO GROUP 1 \r\n"
            " 2 \r\n"
            " 4 \r\n"
            " 5 \r\n"
            " 6 \r\n"
            "\r\n"
            "MACHINES ASSIGNED TO GROUP 2 \r\n"
            "\r\n"
            " 2  3  5 \r\n"
            "COMPONENTS ASSIGNED TO GROUP 2 \r\n"
            " 1 \r\n"
            " 3 \r\n"
            " 7 \r\n");
}

TEST(GroupReport, NoGroupsGiveAnEmptyFile) {
  const ScratchDir dir;
  dir.Write("old.out", {"an earlier report"});
  Grouping work;
  // No matrix value is set, and no group is expected to form.
  FormGroups(NewProblem(1, 3, 0.5f), work);
  std::string err;
  ASSERT_TRUE(WriteGroupReport(dir.path(), "OLD.OUT", work, &err)) << err;
  // Checked apart from the content, so that a removed file cannot pass for an empty one.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "old.out"));
  EXPECT_EQ(dir.Read("old.out"), "");
}

}  // namespace
}  // namespace cellform
