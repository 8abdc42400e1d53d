/*
 * Tests screen copies from two sides. Scripted dialogues run in a Rig, with copy keys mixed into
 * the typing, and show that the answer, the screen and the sounds come out as expected. Direct
 * calls to WriteScreenCopy on scratch folders check the numbering and that existing files keep
 * their contents. Failures are provoked with a missing folder, a file size limit and a read-only
 * folder.
 */
#include "console/screen_copy.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <string>
#include <vector>

#include "console/colours.h"
#include "console/testing/rig.h"
#include "console/testing/screen_rows.h"
#include "console/testing/svg_screen.h"

namespace console {
namespace fs = std::filesystem;

namespace {

const SoundEvent kCopied{1000, 2, false};
const SoundEvent kFailed{250, 4, false};

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// The screen as the user sees it, cursor included.
std::string Seen(const TextScreen& s) {
  // Colours and blink are added for all 80 columns, so a change that leaves the characters alone
  // still shows up in a comparison.
  std::string colours;
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kMaxCols; ++col) {
      const Cell& c = At(s, row, col);
      colours += std::to_string(c.fg) + "/" + std::to_string(c.bg) + (c.blink ? "b " : " ");
    }
  return ScreenText(s) + colours + std::to_string(s.row) + "," + std::to_string(s.col) +
         (s.cursor_shown ? " shown" : " hidden");
}

TEST(ScreenCopy, EveryCopyKeyCopiesAPromptAndTheAnswerGoesOn) {
  for (const char* key : {"{CtrlP}", "{F12}", "{PrtSc}"}) {
    SCOPED_TRACE(key);
    // The copy key falls between the digits, so the answer 123 shows that it neither ends the
    // input nor adds to it.
    Rig rig(std::string("12") + key + "3\r");
    SetColour(rig.con, LightGreen, Blue);
    std::string answer;
    ASSERT_TRUE(rig.Run([&] { answer = Ask(rig.con, "HOW MANY"); }));
    EXPECT_EQ(answer, "123");
    EXPECT_EQ(Text(rig.Final(), 1), "HOW MANY? 123");
    EXPECT_EQ(Seen(rig.AtKey(3)), Seen(rig.AtKey(2)));  // nothing on the screen changed
    EXPECT_EQ(rig.sounds(), std::vector<SoundEvent>{kCopied});
    EXPECT_EQ(Names(rig.dir.path()), (std::set<std::string>{"SCREEN01.SVG", "SCREEN01.TXT"}));

    // The text file must match the screen at the copy key, before the 3 was typed.
    EXPECT_EQ(rig.dir.Read("SCREEN01.TXT"), ScreenText(rig.AtKey(2)));
    EXPECT_EQ(rig.dir.Read("SCREEN01.TXT").substr(0, 13), "HOW MANY? 12\n");
    std::string err;
    const std::optional<SvgScreen> svg = ReadSvgScreen(rig.dir.Read("SCREEN01.SVG"), &err);
    ASSERT_TRUE(svg) << err;
    // 25 rows of 80 cells.
    EXPECT_EQ(svg->cell_rects, 2000);
    // "HOW MANY? " takes ten columns, so the first digit stands in column 11 and the cursor, after
    // two digits, in column 13.
    EXPECT_EQ(svg->cells.at({1, 11}).ch, '1');
    EXPECT_EQ(svg->cells.at({1, 11}).ink, "#55ff55");
    EXPECT_EQ(svg->cells.at({1, 11}).fill, "#0000aa");
    EXPECT_EQ(svg->cursor, (std::pair{1, 13}));
  }
}

TEST(ScreenCopy, ComesBetweenAnyTwoKeysOfADialogue) {
  Rig rig("{F12}x{F12}");
  Key key;
  // The script has no key left for the second WaitKey after the last {F12}, so the run is expected
  // to report false.
  EXPECT_FALSE(rig.Run([&] {
    key = WaitKey(rig.con);
    WaitKey(rig.con);
  }));
  EXPECT_EQ(key, (Key{KeyCode::Char, 'x'}));
  EXPECT_EQ(Names(rig.dir.path()),
            (std::set<std::string>{"SCREEN01.SVG", "SCREEN01.TXT", "SCREEN02.SVG", "SCREEN02.TXT"}));
  EXPECT_EQ(rig.sounds(), (std::vector<SoundEvent>{kCopied, kCopied}));
}

TEST(ScreenCopy, NumbersAfterTheHighestCopyAndNeverReplacesOne) {
  std::vector<std::string> all;
  // Only the .TXT half of each pair is made, which is enough to take the number.
  for (int n = 1; n <= 99; ++n) all.push_back("SCREEN" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".TXT");
  struct Case {
    const char* what;
    std::vector<std::string> existing;
    std::optional<std::string> copy;
  };
  // Among the names that are no copies, SCREEN100.TXT reads as the digits 10 followed by "0.TXT",
  // which is not one of the extensions, and SCREEN1.TXT has a dot where the second digit belongs.
  const Case cases[] = {
      {"an empty folder", {}, "SCREEN01"},
      {"one copy", {"SCREEN01.TXT", "SCREEN01.SVG"}, "SCREEN02"},
      {"half a copy, in small letters", {"screen03.svg"}, "SCREEN04"},
      {"a gap", {"SCREEN02.TXT", "SCREEN05.TXT"}, "SCREEN06"},
      {"the last number taken", {"SCREEN99.SVG", "SCREEN01.TXT"}, "SCREEN02"},
      {"names that are no copies",
       {"SCREEN1.TXT", "SCREEN100.TXT", "SCREENAB.TXT", "XSCREEN01.TXT", "SCREEN07.DAT", "SCREEN08.TXT.bak"},
       "SCREEN01"},
      {"every number taken", all, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::ScratchDir dir;
    for (const std::string& name : c.existing) dir.Write(name, {"kept"});
    EXPECT_EQ(WriteScreenCopy(dir.path(), Display{}), c.copy);
    std::set<std::string> expected(c.existing.begin(), c.existing.end());
    if (c.copy) expected.insert({*c.copy + ".TXT", *c.copy + ".SVG"});
    EXPECT_EQ(Names(dir.path()), expected);
    // Existing files must keep their contents, not just their names.
    for (const std::string& name : c.existing) EXPECT_EQ(dir.Read(name), "kept\r\n") << name;
  }
}

// Keeps files in this process below `bytes` while it lives.
class FileSizeLimit {
 public:
  // The old limit is read first so that it can be put back. The signal is ignored before the limit
  // drops, because SIGXFSZ by default ends the process. Only the soft limit changes: the hard one
  // stays, so the destructor may raise the soft one again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
    const rlimit limit{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes back before the handler, so no write meets the low limit with the default
  // action in force.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

TEST(ScreenCopy, AFailedCopyLeavesNothingAndTheDialogueGoesOn) {
  struct Case {
    const char* what;
    bool folder_gone;
    rlim_t file_limit;
  };
  const Case cases[] = {
      {"a folder that is gone", true, RLIM_INFINITY},
      {"a full disk", false, 4096},  // the text fits, the picture does not: the text goes again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig("12{CtrlP}3\r");
    // An unrelated file, written before the limit applies, shows that cleaning up after a failure
    // removes nothing else.
    rig.dir.Write("NOTES.TXT", {"mine"});
    // The folder does not exist, so listing it fails and the copy stops before a number is chosen.
    if (c.folder_gone) rig.con.work_dir = rig.dir.path() / "gone";
    std::string answer;
    {
      // The inner block ends the limit before the checks below. It is set only where a case asks
      // for it.
      std::optional<FileSizeLimit> limit;
      if (c.file_limit != RLIM_INFINITY) limit.emplace(c.file_limit);
      ASSERT_TRUE(rig.Run([&] { answer = Ask(rig.con, "HOW MANY"); }));
    }
    EXPECT_EQ(answer, "123");
    EXPECT_EQ(Seen(rig.AtKey(3)), Seen(rig.AtKey(2)));
    // One failed copy, heard as two low tones.
    EXPECT_EQ(rig.sounds(), (std::vector<SoundEvent>{kFailed, kFailed}));
    EXPECT_EQ(Names(rig.dir.path()), std::set<std::string>{"NOTES.TXT"});
  }
}

TEST(ScreenCopy, AReadOnlyFolderGetsNoCopy) {
  // Permission bits do not hold root back, so the copy would succeed and the test would prove
  // nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  host::ScratchDir dir;
  // Reading and searching stay allowed, so the folder can still be listed and numbered; it is
  // creating the files that fails.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(WriteScreenCopy(dir.path(), Display{}), std::nullopt);
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace console
