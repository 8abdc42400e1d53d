/*
 * Checks the parser on lists of words, and then the exit status and exact texts of the standard
 * answers. Both go through Parse, which sets the known options and allows one operand unless told
 * otherwise.
 */
#include "host/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace host {
namespace {

// One option for each kind of argument, "keep" taking the default None, so that each branch of the
// parser can be reached.
constexpr KnownOption kKnown[] = {
    {"keep"}, {"report", OptionArgument::Required}, {"improve", OptionArgument::Optional}};

// The returned line holds its own strings, so it may outlive `args`.
CommandLine Parse(std::vector<const char*> args, std::size_t operands_allowed = 1) {
  return ParseCommandLine(args, kKnown, operands_allowed);
}

TEST(ParseCommandLine, TakesLongOptionsTheirValuesAndOperands) {
  // "out.txt" is used up as the value of --report, which leaves "data.txt" as the one operand
  // allowed.
  const CommandLine line = Parse({"--keep", "--report", "out.txt", "--improve=500", "data.txt"});
  EXPECT_EQ(line.refusal, "");
  EXPECT_TRUE(line.Has("keep"));
  EXPECT_FALSE(line.Has("help"));
  EXPECT_EQ(line.Value("report"), "out.txt");
  EXPECT_EQ(line.Value("improve"), "500");
  EXPECT_EQ(line.operands, std::vector<std::string>{"data.txt"});

  EXPECT_EQ(Parse({"--report=a", "--report=b"}).Value("report"), "b");  // the last one counts
  // Value alone cannot tell a bare option from an absent one; Has can.
  EXPECT_EQ(Parse({"--improve"}).Value("improve"), std::nullopt);
  EXPECT_TRUE(Parse({"--improve"}).Has("improve"));
  EXPECT_EQ(Parse({"--", "--keep"}).operands, std::vector<std::string>{"--keep"});
  EXPECT_EQ(Parse({"-"}).operands, std::vector<std::string>{"-"});
}

TEST(ParseCommandLine, RefusesWhatItDoesNotKnow) {
  struct Case {
    std::vector<const char*> args;
    std::string refusal;
  };
  // The refusal names an unknown option without its value, and an earlier --help does not keep a
  // later unknown option from being refused.
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"--frob=1"}, "unknown option '--frob'"},
      {{"-h"}, "unknown option '-h'"},
      {{"--keep=yes"}, "option '--keep' takes no value"},
      {{"--report"}, "option '--report' needs a value"},
      {{"a", "b"}, "unexpected argument 'b'"},
      {{"--help", "--nope"}, "unknown option '--nope'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    EXPECT_EQ(Parse(c.args).refusal, c.refusal);
  }
  EXPECT_EQ(Parse({"anything"}, 0).refusal, "unexpected argument 'anything'");
}

TEST(AnswerStandardOptions, HelpVersionAndRefusals) {
  const ProgramInfo info{"prog", "Usage: prog [--keep]\n"};
  struct Case {
    std::vector<const char*> args;
    std::optional<int> status;
    std::string out, err;
  };
  const std::string version = "prog " + std::string(Version()) + "\n";
  // --help is looked for before --version, so the two together print only the usage. A refusal
  // quotes just the word that caused it: the bell in "in\a.txt" does not show up, as that operand
  // was accepted. Control bytes come out as hex escapes, one for each byte, so the two bytes c2 9b
  // give two.
  const Case cases[] = {
      {{}, std::nullopt, "", ""},
      {{"--keep"}, std::nullopt, "", ""},
      {{"--help"}, 0, "Usage: prog [--keep]\n", ""},
      {{"--version"}, 0, version, ""},
      {{"--help", "--version"}, 0, "Usage: prog [--keep]\n", ""},
      {{"--bad"}, 2, "", "prog: unknown option '--bad'\nUsage: prog [--keep]\n"},
      // Words of the line never reach the terminal as commands.
      {{"--\x1b[2Jx"}, 2, "", "prog: unknown option '--\\x1b[2Jx'\nUsage: prog [--keep]\n"},
      {{"in\a.txt", "x"}, 2, "", "prog: unexpected argument 'x'\nUsage: prog [--keep]\n"},
      {{"a", "b\a\xc2\x9b"}, 2, "", "prog: unexpected argument 'b\\x07\\xc2\\x9b'\nUsage: prog [--keep]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out + c.err);
    // New streams for each case, so that the whole output can be compared, including that the
    // other stream stayed empty.
    std::ostringstream out, err;
    // nullopt differs from 0, so going on with the run is not mistaken for a successful exit.
    EXPECT_EQ(AnswerStandardOptions(Parse(c.args), info, out, err), c.status);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
  }
}

}  // namespace
}  // namespace host
