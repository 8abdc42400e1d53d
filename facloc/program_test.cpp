#include "facloc/program.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "console/script/rig.h"
#include "console/script/special_files.h"
#include "facloc/problem_fixture.h"

namespace facloc {
namespace {

namespace fs = std::filesystem;

// Every file in the directory with its bytes.
std::map<std::string, std::string> Contents(const console::ScratchDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    files[name] = dir.Read(name);
  }
  return files;
}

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
  const Case cases[] = {
      {"without a cost file", MakeProblem({{0, 3}, {3, 0}}, {{0, 1}, {2, 0}})},
      {"with a cost file", MakeProblem({{0, 3}, {3, 0}}, {{0, 1}, {2, 0}}, {{1, 5}, {4, 2}})},
      {"a benchmark instance", Instance("nug12")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    console::ScratchDir dir;
    WriteInputFiles(dir, c.problem);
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
  console::ScratchDir dir;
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
    console::ScratchDir dir;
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
    for (const console::SpecialFileCase& c : console::SpecialFileCases()) {
      SCOPED_TRACE(std::string(name) + " as " + c.what);
      console::ScratchDir dir;
      WriteInputFiles(dir, problem);
      fs::remove(dir.path() / name);
      console::MakeSpecialFile(dir.path() / name, c.kind);
      const auto before = console::Snapshot(dir.path());
      std::ostringstream out, err;
      int status = 0;
      EXPECT_LT(console::SecondsTaken([&] { status = RunProgram(dir.path(), {}, out, err); }), 1.0);
      EXPECT_EQ(status, 1);
      EXPECT_EQ(out.str(), "");
      EXPECT_EQ(err.str(), std::string("facloc4: b:") + name + ": not a plain file\n");
      EXPECT_EQ(console::Snapshot(dir.path()), before);
    }
  }
}

TEST(RunProgram, KeepsTheFilesWhenTheReportCannotBeWritten) {
  console::ScratchDir dir;
  WriteInputFiles(dir, MakeProblem({{1}}, {{1}}));
  const auto before = Contents(dir);
  std::ostream broken(nullptr);
  std::ostringstream err;
  EXPECT_EQ(RunProgram(dir.path(), {}, broken, err), 1);
  EXPECT_EQ(err.str(), "facloc4: the report could not be written; the input files are kept\n");
  EXPECT_EQ(Contents(dir), before);
}

}  // namespace
}  // namespace facloc
