/*
 * Feeds LineReader and the excerpt functions with exact bytes written to scratch files, since line
 * ends and chunk borders are the point here. AllLines runs a reader to its end and checks its line
 * count on the way; tests that expect a failure part way call Open and Next themselves. An empty
 * err after the last Next tells a normal end from a failure.
 */
#include "host/line_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/dos_files.h"
#include "host/testing/not_plain_files.h"
#include "host/testing/scratch_dir.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR and LF as given. The stream is a temporary, so the file is flushed and
// closed when the statement ends.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> AllLines(const fs::path& path, std::string* err) {
  LineReader reader;
  std::vector<std::string> lines;
  if (!reader.Open(path, err)) return lines;
  std::string line;
  while (reader.Next(&line, err)) lines.push_back(line);
  // A final Ctrl+Z line that was dropped must not be counted either.
  EXPECT_EQ(reader.line_number(), lines.size());
  return lines;
}

TEST(LineReader, TakesEveryLineEnd) {
  // The length is LineReader's chunk size less one; that constant is private, so a change there
  // must be repeated here.
  const std::string long_line(4095, 'x');  // its CR ends one chunk, the LF starts the next
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"CR LF", "1\r\n2\r\n", {"1", "2"}},
      {"LF, the last line without an end", "1\n2", {"1", "2"}},
      {"CR alone", "1\r2\r", {"1", "2"}},
      {"a CR before a CR LF", "1\r\r\n2", {"1", "", "2"}},
      {"empty lines", "\r\n\n", {"", ""}},
      {"an empty file", "", {}},
      {"a last Ctrl+Z line", "5 \r\n\x1a", {"5 "}},
      {"a last Ctrl+Z line with its end", "5 \r\n\x1a\r\n", {"5 "}},
      {"a Ctrl+Z line that is not the last", "\x1a\r\n5 ", {"\x1a", "5 "}},
      {"a CR LF across two chunks", long_line + "\r\nb", {long_line, "b"}},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(dir.path() / "T.DAT", c.bytes);
    std::string err;
    EXPECT_EQ(AllLines(dir.path() / "T.DAT", &err), c.lines);
    EXPECT_EQ(err, "");
  }
}

TEST(LineReader, RefusesWhatIsNotARegularFileAtOnce) {
  ScratchDir dir;
  for (const SpecialFileCase& c : SpecialFileCases()) {
    SCOPED_TRACE(c.what);
    const fs::path path = dir.path() / "IN.DAT";
    MakeSpecialFile(path, c.kind);
    LineReader reader;
    std::string err;
    // The time limit catches an open that waits, as a fifo without a writer would cause.
    EXPECT_LT(SecondsTaken([&] { EXPECT_FALSE(reader.Open(path, &err)); }), 1.0);
    EXPECT_EQ(err, "not a plain file");
    std::string line;
    // A reader without a file behaves as at the end of an empty one.
    EXPECT_FALSE(reader.Next(&line, &err));
    fs::remove(path);
  }
  LineReader reader;
  std::string err;
  EXPECT_FALSE(reader.Open(dir.path() / "NONE.DAT", &err));
  EXPECT_EQ(err, "cannot open: No such file or directory");
}

TEST(LineReader, RefusesALineLongerThanAnyFileHolds) {
  ScratchDir dir;
  const fs::path path = dir.path() / "LONG.DAT";
  WriteBytes(path, std::string(kMaxLineLength, '1') + "\r\n" + std::string(kMaxLineLength + 1, '2') + "\r\n3\r\n");
  LineReader reader;
  std::string err;
  ASSERT_TRUE(reader.Open(path, &err)) << err;
  std::string line;
  ASSERT_TRUE(reader.Next(&line, &err)) << err;
  EXPECT_EQ(line.size(), kMaxLineLength);
  EXPECT_FALSE(reader.Next(&line, &err));
  EXPECT_EQ(err, "line 2 is longer than 65536 characters");
}

TEST(ReadLines, ReadsNoFurtherThanTheLinesAsked) {
  ScratchDir dir;
  const fs::path path = dir.path() / "X.DAT";
  // The third line is 655360 characters, ten times the limit, so trying to read it would fail.
  // Asking for two lines therefore succeeds only if reading stops in time, and asking for three
  // fails.
  WriteBytes(path, " 1 \r\n 2 \r\n" + std::string(10 * kMaxLineLength, '9'));
  std::vector<std::string> lines;
  std::string err;
  ASSERT_TRUE(ReadLines(path, 2, &lines, &err)) << err;
  EXPECT_EQ(lines, (std::vector<std::string>{" 1 ", " 2 "}));
  ASSERT_TRUE(ReadLines(path, 1, &lines, &err)) << err;
  EXPECT_EQ(lines, (std::vector<std::string>{" 1 "}));
  EXPECT_FALSE(ReadLines(path, 3, &lines, &err));
  EXPECT_EQ(err, "line 3 is longer than 65536 characters");
}

TEST(Excerpt, QuotesAShortPlainPartOfAField) {
  struct Case {
    std::string field;
    std::string shown;
  };
  // The C1 literal is split because a hex escape takes as many hex digits as follow: "\x9b2" would
  // be read as a single escape. The bytes c3 a9 after it are a letter and stay as they are.
  const Case cases[] = {
      {"x3", "x3"},
      {std::string(40, 'a'), std::string(40, 'a')},
      {std::string(41, 'a'), std::string(40, 'a') + "..."},
      {std::string(1 << 20, 'j'), std::string(40, 'j') + "..."},
      {"\x1b[31m2\r", "\\x1b[31m2\\x0d"},
      // C1 controls in UTF-8 (CSI here) too, but not the letters around them.
      {"\xc2\x9b"
       "2J \xc3\xa9",
       "\\xc2\\x9b2J \xc3\xa9"},
      // An escape is never cut in two.
      {std::string(38, 'a') + "\x7f", std::string(38, 'a') + "..."},
  };
  for (const Case& c : cases) EXPECT_EQ(Excerpt(c.field), c.shown) << c.shown;
  // A word of the command line is shown whole.
  EXPECT_EQ(Printable(std::string(50, 'a') + "\x1b"), std::string(50, 'a') + "\\x1b");
}

}  // namespace
}  // namespace host
