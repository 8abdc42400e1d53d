/*
 * Writes names files byte by byte and checks what ReadDepartmentNames makes of them. The first
 * test covers accepted files, including none at all; the second covers lines that are refused, and
 * a folder in the file's place. A refusal must name the line and leave the caller's list as it
 * was.
 */
#include "korvel/store/department_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/testing/rig.h"

namespace korvel {
namespace {

TEST(ReadDepartmentNames, TakesLineDAsTheNameOfDepartmentD) {
  struct Case {
    const char* what;
    std::optional<std::string> file;  ///< nullopt: no file
    std::vector<std::string> names;   ///< of departments 1..3
  };
  const std::string forty(40, 'x');
  // 40 characters but 80 bytes, so it passes only while the limit counts characters.
  const std::string forty_accented = [] {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "\xC3\xA9";  // é, two bytes, one character
    return s;
  }();
  const Case cases[] = {
      {"no file", std::nullopt, {"", "", ""}},
      {"an empty file", "", {"", "", ""}},
      {"CR LF lines, trimmed", "  saw \r\n\tlathes\t\r\nmills\r\n", {"saw", "lathes", "mills"}},
      {"fewer lines, a blank one", "saw\n\n", {"saw", "", ""}},
      {"more lines than departments", "a\nb\nc\nd\n", {"a", "b", "c"}},
      {"an editor's byte order mark", "\xEF\xBB\xBFsaw\n", {"saw", "", ""}},
      {"forty characters", forty + "\n" + forty_accented + "\n", {forty, forty_accented, ""}},
      {"the characters XML quotes", "<&\"'>\n", {"<&\"'>", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    console::Rig rig("");
    if (c.file) {
      std::filesystem::create_directory(rig.dir.path() / "DATA");
      // Binary mode keeps the CR LF pairs and the byte order mark exactly as the case spells them.
      std::ofstream(rig.dir.path() / "DATA" / "deptnames.txt", std::ios::binary) << *c.file;  // any letter case
    }
    std::vector<std::string> names;
    std::string err;
    ASSERT_TRUE(ReadDepartmentNames(rig.con, 3, &names, &err)) << err;
    // Slot 0 is unused, so three departments give four entries.
    EXPECT_EQ(names, (std::vector<std::string>{"", c.names[0], c.names[1], c.names[2]}));
  }
}

TEST(ReadDepartmentNames, RefusesALineThatIsNoNameWithItsNumber) {
  const char* bad[] = {
      "saw\n"
      "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n",  // 41 characters
      "saw\n"
      "l\xE9the\n",  // Latin-1, not UTF-8
      "saw\n"
      "\xC0\xAFslash\n",  // an overlong form
      "saw\n"
      "bell\x07\n",  // a control character
      "saw\n"
      "esc\xC2\x9B"
      "2J\n",  // a C1 control
  };
  for (const char* file : bad) {
    SCOPED_TRACE(file);
    console::Rig rig("");
    std::filesystem::create_directory(rig.dir.path() / "DATA");
    std::ofstream(rig.dir.path() / "DATA" / "DEPTNAMES.TXT", std::ios::binary) << file;
    // A marker that shows the output is replaced only after every line has passed.
    std::vector<std::string> names = {"kept"};
    std::string err;
    EXPECT_FALSE(ReadDepartmentNames(rig.con, 3, &names, &err));
    EXPECT_EQ(err.rfind("A:\\DATA\\DEPTNAMES.TXT: line 2 holds no name", 0), 0u) << err;
    EXPECT_EQ(err.find('\x07'), std::string::npos) << "quoted, not sent to the terminal";
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
  }
  console::Rig rig("");
  // A folder exists, so it does not count as the missing optional file, and reading it must fail.
  std::filesystem::create_directories(rig.dir.path() / "DATA" / "DEPTNAMES.TXT");
  std::vector<std::string> names;
  std::string err;
  EXPECT_FALSE(ReadDepartmentNames(rig.con, 3, &names, &err)) << "a folder under the name";
  EXPECT_EQ(err.rfind("A:\\DATA\\DEPTNAMES.TXT: ", 0), 0u) << err;
}

}  // namespace
}  // namespace korvel
