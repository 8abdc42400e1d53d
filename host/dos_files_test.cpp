/*
 * Runs the DOS file helpers on real files in a scratch directory and compares paths, bytes and
 * reason strings with the expected ones. The write tests read the raw bytes back as well as the
 * lines, so a writer and reader that share a mistake do not pass together. Some tests also use the
 * notes of host/pending_file.h, which WriteLines shares: RemovePendingFiles acts on whatever is
 * noted at that moment, so the order of noting, clearing and removing matters.
 */
#include "host/dos_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/pending_file.h"
#include "host/testing/scratch_dir.h"

namespace host {
namespace {

namespace fs = std::filesystem;

TEST(HostPath, MapsDrivesAndMatchesNamesIgnoringCase) {
  ScratchDir dir;
  fs::create_directory(dir.path() / "data");
  dir.Write("data/Krv_Nd.dat", {" 5 "});
  dir.Write("MAC.DAT", {" 3 "});
  struct Case {
    const char* dos;
    fs::path expected;
  };
  // The trailing / "" counts: paths compare component by component, and "out/" has an empty last
  // one that "out" lacks. There is no sub folder, so that name passes through as typed.
  const Case cases[] = {
      {"A:\\DATA\\KRV_ND.DAT", dir.path() / "data" / "Krv_Nd.dat"},
      {"b:mac.DAT", dir.path() / "MAC.DAT"},
      {"A:\\DATA\\NEW.DAT", dir.path() / "data" / "NEW.DAT"},  // new files keep their spelling
      {"A:KRV_DIST.DAT", dir.path() / "KRV_DIST.DAT"},
      {"report.txt", dir.path() / "report.txt"},
      {"sub/x.txt", dir.path() / "sub" / "x.txt"},
      {"out/", dir.path() / "out" / ""},  // a folder stays one
      {"A:\\DATA\\", dir.path() / "data" / ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HostPath(dir.path(), c.dos), c.expected) << c.dos;
}

TEST(TextFiles, WriteCrLfAndReadBackEitherLineEnd) {
  ScratchDir dir;
  const fs::path p = dir.path() / "X.DAT";
  std::string err;
  ASSERT_TRUE(WriteLines(p, {" 5 ", "", "-1 "}, &err)) << err;
  EXPECT_EQ(dir.Read("X.DAT"), " 5 \r\n\r\n-1 \r\n");
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadLines(p, 10, &lines, &err));
  EXPECT_EQ(lines, (std::vector<std::string>{" 5 ", "", "-1 "}));
  { std::ofstream(p, std::ios::binary) << "1\n2\r\n3"; }
  // The vector still holds three lines from the first read; getting just the new three shows that
  // ReadLines replaces its contents.
  ASSERT_TRUE(ReadLines(p, 10, &lines, &err));
  EXPECT_EQ(lines, (std::vector<std::string>{"1", "2", "3"}));
}

TEST(TextFiles, ASignalDuringAWriteFindsItsTemporaryFile) {
  ScratchDir dir;
  const fs::path temp = dir.path() / ".X.DAT.tmp1";
  dir.Write(".X.DAT.tmp1", {"half"});
  ASSERT_GE(NotePendingFile(temp.string()), 0);
  RemovePendingFiles();  // what the signal handler does
  EXPECT_FALSE(fs::exists(temp));
  // Once the rename is done, nothing is removed.
  dir.Write("Y.DAT", {"whole"});
  // Noting and then clearing stands for a finished rename: the note goes, the file stays.
  ClearPendingFile(NotePendingFile((dir.path() / "Y.DAT").string()));
  RemovePendingFiles();
  EXPECT_TRUE(fs::exists(dir.path() / "Y.DAT"));
  // A path too long to keep is refused, so no write goes on unguarded.
  EXPECT_LT(NotePendingFile(std::string(1 << 16, 'x')), 0);
  std::string err;
  EXPECT_FALSE(WriteLines(dir.path() / std::string(1 << 16, 'x'), {"x"}, &err));
  EXPECT_EQ(err, "cannot write: File name too long");
  // A write leaves nothing noted behind it, and what others noted stays noted.
  ASSERT_TRUE(WriteLines(dir.path() / "Z.DAT", {"z"}, &err)) << err;
  dir.Write("W.DAT", {"noted"});
  ASSERT_GE(NotePendingFile((dir.path() / "W.DAT").string()), 0);
  // This write must clear its own note but not the one for W.DAT, whose removal below proves that
  // its note survived.
  ASSERT_TRUE(WriteLines(dir.path() / "Z.DAT", {"z"}, &err)) << err;
  RemovePendingFiles();
  EXPECT_FALSE(fs::exists(dir.path() / "W.DAT"));
  EXPECT_TRUE(fs::exists(dir.path() / "Y.DAT"));
  // Y.DAT and Z.DAT remain; a temporary file left behind by a write would make three.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(TextFiles, AFailedWriteLeavesTheOldFileIntact) {
  ScratchDir dir;
  const fs::path p = dir.path() / "KEEP.DAT";
  std::string err;
  ASSERT_TRUE(WriteLines(p, {"old"}, &err));
  // A directory in the temporary file's place makes the write fail.
  fs::create_directory(dir.path() / ".KEEP.DAT.tmp" += std::to_string(getpid()));
  // The directory above has the name that OutputFiles::Add builds for KEEP.DAT: a dot, the file
  // name, ".tmp" and the process id. If that scheme changes, this test must follow, or nothing
  // blocks the write.
  EXPECT_FALSE(WriteLines(p, {"new"}, &err));
  EXPECT_EQ(err.rfind("cannot write: ", 0), 0u) << err;
  EXPECT_EQ(dir.Read("KEEP.DAT"), "old\r\n");
  // Writing into a directory that does not exist fails too, with a reason.
  EXPECT_FALSE(WriteLines(dir.path() / "NODIR" / "A.DAT", {"x"}, &err));
  EXPECT_FALSE(fs::exists(dir.path() / "NODIR"));
}

TEST(TextFiles, AMissingFileIsReported) {
  ScratchDir dir;
  std::vector<std::string> lines;
  std::string err;
  EXPECT_FALSE(ReadLines(dir.path() / "NONE.DAT", 1, &lines, &err));
  EXPECT_EQ(err, "cannot open: No such file or directory");
  // Asking first and deleting must fail with the same reason, so the two expected strings belong
  // together.
  EXPECT_FALSE(CanRemoveFile(dir.path() / "NONE.DAT", &err));
  EXPECT_EQ(err, "cannot delete: No such file or directory");
  EXPECT_FALSE(RemoveFile(dir.path() / "NONE.DAT", &err));
  EXPECT_EQ(err, "cannot delete: No such file or directory");
  dir.Write("THERE.DAT", {"1"});
  EXPECT_TRUE(CanRemoveFile(dir.path() / "THERE.DAT", &err)) << err;
  EXPECT_FALSE(CanRemoveFile(dir.path() / "NODIR" / "THERE.DAT", &err));
}

TEST(SplitFields, SeparatesAtBlanksAndCommas) {
  // A comma with blanks around it is one separator, so no empty field appears between "1" and
  // "2.5".
  EXPECT_EQ(SplitFields(" 1 , 2.5,-3  4 "), (std::vector<std::string_view>{"1", "2.5", "-3", "4"}));
  EXPECT_TRUE(SplitFields("  ,  ").empty());
}

}  // namespace
}  // namespace host
