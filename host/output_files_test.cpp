/*
 * Checks the file writing against real files, links, fifos and devices, mostly inside a scratch
 * folder. The table-driven tests go through the kinds of name one by one, preparing a folder,
 * making the call and then comparing the error text and what is left on the disk. The tests of
 * file sets take a snapshot before and compare it after a set has gone, so their inner braces
 * decide when temporary files are removed. A signal is played by calling RemovePendingFiles
 * directly.
 */
#include "host/output_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/pending_file.h"
#include "host/testing/not_plain_files.h"
#include "host/testing/scratch_dir.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// The carriage return makes a change of line ends on the way to the file show in the comparisons.
constexpr char kNew[] = "new\r\n";

// A pipe's reading end, nonblocking, for what a fifo or a stream was given.
std::string ReadAvailable(int fd) {
  std::string bytes;
  std::array<char, 4096> chunk{};
  // Zero (no writer left) and -1 (nothing to read for now) both end the loop. A blocking
  // descriptor would hang here, since the captured pipe's writing end stays open in this same
  // process.
  ssize_t n = 0;
  while ((n = read(fd, chunk.data(), chunk.size())) > 0) bytes.append(chunk.data(), static_cast<std::size_t>(n));
  return bytes;
}

// Standard output sent to a pipe while it lives.
class CapturedStdout {
 public:
  CapturedStdout() {
    // O_NONBLOCK holds for both ends: nobody reads during the write, so a body larger than the
    // pipe would fail instead of waiting forever.
    if (pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    saved_ = dup(STDOUT_FILENO);
    dup2(pipe_[1], STDOUT_FILENO);
  }
  ~CapturedStdout() {
    // Standard output is put back before the saved descriptor is closed, as that is the only way
    // back to it.
    dup2(saved_, STDOUT_FILENO);
    for (int fd : {saved_, pipe_[0], pipe_[1]}) close(fd);
  }
  // Drains the pipe, so a second call gives only what was written since. It must come before the
  // destructor, which closes the reading end.
  std::string Taken() { return ReadAvailable(pipe_[0]); }

 private:
  int pipe_[2] = {-1, -1};
  int saved_ = -1;
};

// symlink_status looks at the entry itself, so a dangling link counts too; status would follow it.
bool IsLink(const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)); }

TEST(WriteFile, FollowsTheRuleForEveryKindOfName) {
  struct Case {
    const char* what;
    const char* name;
    // May be null when the case needs no preparation; the emptiness check at the end of the loop
    // relies on that.
    std::function<void(const ScratchDir&)> make;
    std::string err;  // "" for a write that is done
    std::function<void(const ScratchDir&)> check;
  };
  // Shared by the two lambdas of the fifo case: make opens it, check reads and closes it.
  int reader = -1;
  std::string stdout_taken;
  const Case cases[] = {
      {"a plain file is replaced", "plain.txt", [](const ScratchDir& d) { d.Write("plain.txt", {"old"}); }, "",
       [](const ScratchDir& d) { EXPECT_EQ(d.Read("plain.txt"), kNew); }},
      {"a link to a file: the file is replaced, the link stays", "link.txt",
       [](const ScratchDir& d) {
         d.Write("target.txt", {"old"});
         fs::create_symlink("target.txt", d.path() / "link.txt");
       },
       "",
       [](const ScratchDir& d) {
         EXPECT_TRUE(IsLink(d.path() / "link.txt"));
         EXPECT_EQ(d.Read("target.txt"), kNew);
       }},
      {"a link to a link in another folder", "link.txt",
       [](const ScratchDir& d) {
         fs::create_directory(d.path() / "sub");
         d.Write("sub/target.txt", {"old"});
         // A relative target counts from the link's own folder: link.txt leads to sub/inner, and
         // that to sub/target.txt, not to a target.txt at the top.
         fs::create_symlink("target.txt", d.path() / "sub" / "inner");
         fs::create_symlink("sub/inner", d.path() / "link.txt");
       },
       "",
       [](const ScratchDir& d) {
         EXPECT_TRUE(IsLink(d.path() / "link.txt"));
         EXPECT_TRUE(IsLink(d.path() / "sub" / "inner"));
         EXPECT_EQ(d.Read("sub/target.txt"), kNew);
       }},
      {"a dangling link: the file it names is made", "dangling.txt",
       [](const ScratchDir& d) { fs::create_symlink("made.txt", d.path() / "dangling.txt"); }, "",
       [](const ScratchDir& d) {
         EXPECT_TRUE(IsLink(d.path() / "dangling.txt"));
         EXPECT_EQ(d.Read("made.txt"), kNew);
       }},
      {"links in a loop", "loop",
       [](const ScratchDir& d) {
         fs::create_symlink("loop2", d.path() / "loop");
         fs::create_symlink("loop", d.path() / "loop2");
       },
       "cannot write: Too many levels of symbolic links", nullptr},
      {"a fifo with a reader is written into", "fifo",
       [&](const ScratchDir& d) {
         MakeSpecialFile(d.path() / "fifo", SpecialFile::Fifo);
         // The reader must be there before the write, and O_NONBLOCK lets this open return
         // although no writer exists yet.
         reader = open((d.path() / "fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
       },
       "",
       [&](const ScratchDir& d) {
         EXPECT_EQ(ReadAvailable(reader), kNew);
         close(reader);
         EXPECT_TRUE(fs::is_fifo(d.path() / "fifo"));
       }},
      {"a fifo with no reader is refused at once", "fifo",
       [](const ScratchDir& d) { MakeSpecialFile(d.path() / "fifo", SpecialFile::Fifo); },
       "cannot write: No such device or address",
       [](const ScratchDir& d) { EXPECT_TRUE(fs::is_fifo(d.path() / "fifo")); }},
      {"a link to a device is written into", "null",
       [](const ScratchDir& d) { fs::create_symlink("/dev/null", d.path() / "null"); }, "",
       [](const ScratchDir& d) {
         EXPECT_TRUE(IsLink(d.path() / "null"));
         // Still a character device, so the bytes went into it and no plain file was renamed over
         // it.
         EXPECT_TRUE(fs::is_character_file("/dev/null"));
       }},
      {"a device that cannot take it", "/dev/full", nullptr, "cannot write: No space left on device",
       [](const ScratchDir&) { EXPECT_TRUE(fs::is_character_file("/dev/full")); }},
      {"/dev/stdout is standard output", "/dev/stdout", nullptr, "", nullptr},
      {"a folder is refused", "folder", [](const ScratchDir& d) { fs::create_directory(d.path() / "folder"); },
       "cannot write: Is a directory", [](const ScratchDir& d) { EXPECT_TRUE(fs::is_empty(d.path() / "folder")); }},
      {"a link to a folder is refused", "folder_link",
       [](const ScratchDir& d) {
         fs::create_directory(d.path() / "folder");
         fs::create_directory_symlink("folder", d.path() / "folder_link");
       },
       "cannot write: Is a directory", [](const ScratchDir& d) { EXPECT_TRUE(fs::is_empty(d.path() / "folder")); }},
      {"a trailing slash names a folder, even with nothing there", "out/", nullptr, "cannot write: Is a directory",
       nullptr},
      {"a trailing slash after a plain file", "plain.txt/", [](const ScratchDir& d) { d.Write("plain.txt", {"old"}); },
       "cannot write: Not a directory", [](const ScratchDir& d) { EXPECT_EQ(d.Read("plain.txt"), "old\r\n"); }},
      {"a folder that is not there", "no/x.svg", nullptr, "cannot write: No such file or directory", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case, so that names such as link.txt and fifo can be used again.
    ScratchDir dir;
    if (c.make) c.make(dir);
    const fs::path name = fs::path(c.name).is_absolute() ? fs::path(c.name) : dir.path() / c.name;
    std::string err;
    bool written = false;
    {
      // The capture spans the write alone; failures that the checks below print reach the real
      // standard output.
      CapturedStdout out;
      written = WriteFile(name, kNew, &err);
      stdout_taken = out.Taken();
    }
    // An empty expected reason stands for success, so one field gives both the result and the
    // message.
    EXPECT_EQ(written, c.err.empty()) << err;
    if (!written) {
      EXPECT_EQ(err, c.err);
    }
    // Every other case must leave standard output untouched. The std::string makes this a
    // comparison of characters, not of pointers.
    EXPECT_EQ(stdout_taken, c.name == std::string("/dev/stdout") ? kNew : "");
    if (c.check) c.check(dir);
    // Nothing is left beside the names but what the case made.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir.path()))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    // Nothing was prepared for "out/" and "no/x.svg", so a refusal must not have made the folder
    // either.
    if (c.make == nullptr && !fs::path(c.name).is_absolute()) {
      EXPECT_TRUE(fs::is_empty(dir.path()));
    }
  }
}

TEST(SameFileRefusal, ComparesWhatTheNamesAreNotHowTheyAreSpelt) {
  ScratchDir dir;
  dir.Write("in.txt", {"1"});
  // Same content as in.txt on purpose: equal bytes do not make two names the same file.
  dir.Write("old.txt", {"1"});
  fs::create_directory(dir.path() / "sub");
  fs::create_symlink("in.txt", dir.path() / "in_link");
  const fs::path d = dir.path();
  struct Case {
    const char* what;
    std::vector<NamedFile> outputs;
    std::string refusal;
  };
  const Case cases[] = {
      {"the input itself", {{"--report", d / "in.txt"}}, "options '--batch' and '--report' name the same file"},
      {"the input spelt another way",
       {{"--report", d / "sub" / ".." / "in.txt"}},
       "options '--batch' and '--report' name the same file"},
      {"a link to the input", {{"--svg", d / "in_link"}}, "options '--batch' and '--svg' name the same file"},
      {"the same file twice",
       {{"--report", d / "old.txt"}, {"--svg", d / "./old.txt"}},
       "options '--report' and '--svg' name the same file"},
      {"the same new file twice",
       {{"--report", d / "new.txt"}, {"--svg", d / "sub" / ".." / "new.txt"}},
       "options '--report' and '--svg' name the same file"},
      {"different files", {{"--report", d / "old.txt"}, {"--svg", d / "new.txt"}}, ""},
      {"a device twice", {{"--report", "/dev/null"}, {"--svg", "/dev/null"}}, ""},
      {"a folder is left for the write to refuse", {{"--report", d / "sub"}, {"--svg", d / "sub"}}, ""},
  };
  // The one input for all cases; an expected text naming '--batch' means a clash with it, the
  // others a clash between two outputs.
  const NamedFile inputs[] = {{"--batch", d / "in.txt"}};
  for (const Case& c : cases) EXPECT_EQ(SameFileRefusal(inputs, c.outputs), c.refusal) << c.what;
}

TEST(OutputFiles, WritesEveryFileOrNone) {
  ScratchDir dir;
  dir.Write("r.txt", {"old report"});
  // Holds names as well as contents, so a temporary file left behind breaks the equality just as a
  // changed report does.
  const std::map<std::string, std::string> before = Snapshot(dir.path());
  std::string err;
  {
    OutputFiles files;
    ASSERT_TRUE(files.Add("r.txt", dir.path() / "r.txt", kNew, &err)) << err;
    // The first file is already waiting in its temporary file when this one fails, and it must go
    // with the set.
    EXPECT_FALSE(files.Add("no/x.svg", dir.path() / "no" / "x.svg", kNew, &err));
    EXPECT_EQ(err, "no/x.svg: cannot write: No such file or directory");
  }
  EXPECT_EQ(Snapshot(dir.path()), before) << "a file that cannot be written leaves the others as they were";
  {
    OutputFiles files;
    ASSERT_TRUE(files.Add("r.txt", dir.path() / "r.txt", kNew, &err)) << err;
    // Adding succeeds because the bytes for a device are only held; the full device shows itself
    // when Commit writes them.
    ASSERT_TRUE(files.Add("/dev/full", "/dev/full", kNew, &err)) << err;
    // Commit writes streams before it renames anything, which is why r.txt still has its old text
    // afterwards.
    EXPECT_FALSE(files.Commit(&err));
    EXPECT_EQ(err, "/dev/full: cannot write: No space left on device");
  }
  EXPECT_EQ(Snapshot(dir.path()), before) << "nor does a stream that cannot take its bytes";
  {
    OutputFiles files;
    ASSERT_TRUE(files.Add("r.txt", dir.path() / "r.txt", kNew, &err)) << err;
    ASSERT_TRUE(files.WriteStreams(&err));
    // Standard output fails here: the set goes without a commit.
  }
  EXPECT_EQ(Snapshot(dir.path()), before);
  {
    OutputFiles files;
    ASSERT_TRUE(files.Add("r.txt", dir.path() / "r.txt", kNew, &err)) << err;
    ASSERT_TRUE(files.Add("x.svg", dir.path() / "x.svg", "<svg/>", &err)) << err;
    // The set is still alive here, so its destructor later meets temporary files that are already
    // gone.
    RemovePendingFiles();  // what a signal does: the temporary files go, the old report stays
    EXPECT_EQ(Snapshot(dir.path()), before);
  }
  OutputFiles files;
  ASSERT_TRUE(files.Add("r.txt", dir.path() / "r.txt", kNew, &err)) << err;
  ASSERT_TRUE(files.Add("x.svg", dir.path() / "x.svg", "<svg/>", &err)) << err;
  ASSERT_TRUE(files.Commit(&err)) << err;
  // Compared while the set still lives: Commit itself must leave no temporary file, without help
  // from the destructor.
  EXPECT_EQ(Snapshot(dir.path()), (std::map<std::string, std::string>{{"r.txt", kNew}, {"x.svg", "<svg/>"}}));
}

TEST(WriteNewFiles, MakesThePairOrNothingAndReplacesNoEntry) {
  ScratchDir dir;
  const fs::path txt = dir.path() / "SCREEN01.TXT", svg = dir.path() / "SCREEN01.SVG";
  const NewFile pair[] = {{txt, "text"}, {svg, "<svg/>"}};
  std::string err;
  ASSERT_TRUE(WriteNewFiles(pair, &err)) << err;
  EXPECT_EQ(dir.Read("SCREEN01.TXT"), "text");
  EXPECT_EQ(dir.Read("SCREEN01.SVG"), "<svg/>");
  // If the files were still noted after success, this call would delete the finished pair.
  RemovePendingFiles();  // a signal after the copy leaves it be
  EXPECT_TRUE(fs::exists(txt) && fs::exists(svg));

  const fs::path txt2 = dir.path() / "SCREEN02.TXT", svg2 = dir.path() / "SCREEN02.SVG";
  fs::create_symlink("elsewhere", svg2);  // even a dangling link keeps its name
  const NewFile second[] = {{txt2, "text"}, {svg2, "<svg/>"}};
  // The text file's name is free and the picture's is taken, so the failure comes with one file of
  // the pair already possible to make.
  EXPECT_FALSE(WriteNewFiles(second, &err));
  EXPECT_EQ(err, "cannot write: File exists");
  EXPECT_FALSE(fs::exists(txt2)) << "the first of a pair goes when the second cannot be made";
  EXPECT_TRUE(IsLink(svg2));
  // The link was not followed either, or its target would have been created.
  EXPECT_FALSE(fs::exists(dir.path() / "elsewhere"));
}

}  // namespace
}  // namespace host
