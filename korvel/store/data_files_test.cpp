/*
 * Runs the number file functions against real files in the rig's own directory and compares exact
 * bytes and exact error texts. The cases cover a round trip, saving through symbolic links,
 * damaged or absent files, and a working directory that has vanished. The wording is part of what
 * is tested, so a changed message in data_files.cpp or in the host layer fails here.
 */
#include "korvel/store/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/testing/rig.h"

namespace korvel {
namespace {

TEST(NumberFiles, WriteFreeFormatAndReadBack) {
  console::Rig rig("");
  std::string err;
  ASSERT_TRUE(WriteNumberFile(rig.con, "A:\\DATA\\TOTAL.DAT", {5, -1, 0, 2.5}, &err)) << err;
  // The blank before 5, 0 and 2.5 is the place of the sign, which -1 fills; each line ends in CR
  // LF.
  EXPECT_EQ(rig.dir.Read("DATA/TOTAL.DAT"), " 5 \r\n-1 \r\n 0 \r\n 2.5 \r\n");
  std::vector<double> values;
  // The lower-case name must lead to the file written under the upper-case one.
  ASSERT_TRUE(ReadNumberFile(rig.con, "a:\\data\\total.dat", 4, &values, &err)) << err;
  EXPECT_EQ(values, (std::vector<double>{5, -1, 0, 2.5}));
}

TEST(NumberFiles, ASaveOverALinkReplacesTheFileItLeadsToAndAFolderIsRefused) {
  console::Rig rig("");
  std::filesystem::create_directories(rig.dir.path() / "DATA");
  std::filesystem::create_directories(rig.dir.path() / "kept" / "LAYOUT1.DAT");
  rig.dir.Write("kept/KRV_ND.DAT", {" 7 "});
  // A relative link target counts from the folder holding the link, hence the step up out of DATA.
  std::filesystem::create_symlink("../kept/KRV_ND.DAT", rig.dir.path() / "DATA" / "KRV_ND.DAT");
  std::filesystem::create_symlink("../kept/LAYOUT1.DAT", rig.dir.path() / "DATA" / "LAYOUT1.DAT");
  std::string err;
  ASSERT_TRUE(WriteNumberFile(rig.con, "A:\\DATA\\KRV_ND.DAT", {4}, &err)) << err;
  EXPECT_TRUE(std::filesystem::is_symlink(rig.dir.path() / "DATA" / "KRV_ND.DAT"));
  EXPECT_EQ(rig.dir.Read("kept/KRV_ND.DAT"), " 4 \r\n");
  EXPECT_FALSE(WriteNumberFile(rig.con, "A:\\DATA\\LAYOUT1.DAT", {4}, &err));
  EXPECT_EQ(err, "A:\\DATA\\LAYOUT1.DAT: cannot write: Is a directory");
  // The refused save must not leave a partial or temporary file in the folder either.
  EXPECT_TRUE(std::filesystem::is_empty(rig.dir.path() / "kept" / "LAYOUT1.DAT"));
}

TEST(NumberFiles, ShortOrMalformedFilesAreReported) {
  console::Rig rig("");
  rig.dir.Write("SHORT.DAT", {" 1 ", " 2 "});
  rig.dir.Write("BAD.DAT", {" 1 ", "x"});
  std::vector<double> values;
  std::string err;
  EXPECT_FALSE(ReadNumberFile(rig.con, "A:SHORT.DAT", 3, &values, &err));
  EXPECT_EQ(err, "A:SHORT.DAT: the file ends at line 3 of 3");
  EXPECT_FALSE(ReadNumberFile(rig.con, "A:BAD.DAT", 2, &values, &err));
  EXPECT_EQ(err, "A:BAD.DAT: line 2 holds no number");
  EXPECT_FALSE(ReadNumberFile(rig.con, "A:NONE.DAT", 1, &values, &err));
  EXPECT_EQ(err, "A:NONE.DAT: cannot open: No such file or directory");
}

TEST(NumberFiles, AWriteMakesNoMoreThanTheDataFolder) {
  console::Rig rig("");
  std::string err;
  ASSERT_TRUE(WriteNumberFile(rig.con, "A:\\DATA\\LS.DAT", {2}, &err)) << err;
  EXPECT_EQ(rig.dir.Read("DATA/LS.DAT"), " 2 \r\n");
  // A working directory deleted under the running program is not made again.
  std::filesystem::remove_all(rig.dir.path());
  // The first name makes WriteTextFile try to create DATA, which fails because its parent is gone;
  // the second lies directly in the working directory and skips that step. Both must end in the
  // same reason.
  for (const char* name : {"A:\\DATA\\LS.DAT", "A:KRV_DIST.DAT"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(WriteNumberFile(rig.con, name, {2}, &err));
    EXPECT_EQ(err, std::string(name) + ": cannot write: No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(rig.dir.path()));
  }
}

}  // namespace
}  // namespace korvel
