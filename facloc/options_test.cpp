/*
 * Checks ReadOptions from the outside, through the Options or exit status it returns and the text
 * it writes. Read runs it with a fixed number of cores and captures both streams as strings.
 * Tables of cases then cover accepted lines, refused lines with their exact message, and the way
 * the search options act on each other. A last test ties the help text to the options and the
 * default number of moves.
 */
#include "facloc/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "facloc/improvement.h"

namespace facloc {
namespace {

// Gives ReadOptions string streams in place of the real ones, so that a test can compare what was
// written. Both strings are overwritten on each call.
std::variant<Options, int> Read(const std::vector<const char*>& args, std::string* out, std::string* err) {
  std::ostringstream out_stream, err_stream;
  // Differs from every --threads value accepted in the tests (1, 3 and 32), so 6 workers in a
  // result can only come from the fallback to the cores.
  constexpr int kCores = 6;
  auto result = ReadOptions(args, kCores, out_stream, err_stream);
  *out = out_stream.str();
  *err = err_stream.str();
  return result;
}

TEST(ReadOptions, TakesEachOption) {
  struct Case {
    std::vector<const char*> args;
    bool keep;
    // Empty means that the line does not ask for the improvement; otherwise the moves expected.
    // One field thus checks both options.improve and options.search.moves.
    std::optional<std::int64_t> moves;
    std::optional<std::string> qaplib;
    bool json;
  };
  const Case cases[] = {
      {{}, false, std::nullopt, std::nullopt, false},
      {{"--keep"}, true, std::nullopt, std::nullopt, false},
      {{"--improve"}, false, kDefaultImprovementMoves, std::nullopt, false},
      {{"--improve=0"}, false, 0, std::nullopt, false},
      {{"--improve=250000", "--json"}, false, 250000, std::nullopt, true},
      {{"--improve=1000000000"}, false, 1000000000, std::nullopt, false},
      {{"--qaplib", "nug12.dat"}, false, std::nullopt, "nug12.dat", false},
      {{"--qaplib=dir/x y.dat", "--keep"}, true, std::nullopt, "dir/x y.dat", false},
  };
  for (const Case& c : cases) {
    // front() on an empty vector is undefined, and the first case has no arguments, hence the name
    // "none".
    SCOPED_TRACE(c.args.empty() ? "none" : c.args.front());
    std::string out, err;
    const auto result = Read(c.args, &out, &err);
    ASSERT_TRUE(std::holds_alternative<Options>(result)) << err;
    const Options& options = std::get<Options>(result);
    EXPECT_EQ(options.keep, c.keep);
    EXPECT_EQ(options.improve, c.moves.has_value());
    if (c.moves) {
      EXPECT_EQ(options.search.moves, *c.moves);
    }
    EXPECT_EQ(options.qaplib, c.qaplib);
    EXPECT_EQ(options.json, c.json);
    // An accepted line must write nothing to either stream; joining the two checks both at once.
    EXPECT_EQ(out + err, "");
  }
}

// A refused line gives status 2, leaves standard output empty and puts the reason, then the usage,
// on standard error.
TEST(ReadOptions, RefusesAWrongLineWithStatusTwo) {
  struct Case {
    std::vector<const char*> args;
    const char* reason;
  };
  // The numbers sit at the edges of the ranges: 0 and 1025 around 1 to 1024 threads, 1000000001
  // just above the most moves. The twenty nines do not fit 64 bits and fail in the conversion
  // itself, while 1e9 seconds converts well and fails the limit of 604800. "12 " and "5s" begin
  // with a good number, so they show that the whole text must be used up.
  const Case cases[] = {
      {{"--fast"}, "facloc4: unknown option '--fast'\n"},
      {{"--json=yes"}, "facloc4: option '--json' takes no value\n"},
      {{"--qaplib"}, "facloc4: option '--qaplib' needs a value\n"},
      {{"--qaplib="}, "facloc4: --qaplib needs a file name\n"},
      {{"nug12.dat"}, "facloc4: unexpected argument 'nug12.dat'\n"},
      {{"--improve=many"}, "facloc4: --improve=many: ITERATIONS must be a whole number from 0 to 1000000000\n"},
      {{"--improve=-5"}, "facloc4: --improve=-5: ITERATIONS must be a whole number from 0 to 1000000000\n"},
      {{"--improve="}, "facloc4: --improve=: ITERATIONS must be a whole number from 0 to 1000000000\n"},
      {{"--improve=1000000001"},
       "facloc4: --improve=1000000001: ITERATIONS must be a whole number from 0 to 1000000000\n"},
      {{"--improve=99999999999999999999"},
       "facloc4: --improve=99999999999999999999: ITERATIONS must be a whole number from 0 to 1000000000\n"},
      {{"--improve=12 ", "--keep"}, "facloc4: --improve=12 : ITERATIONS must be a whole number from 0 to 1000000000\n"},
      {{"--threads=0"}, "facloc4: --threads=0: T must be a whole number from 1 to 1024\n"},
      {{"--threads=1025"}, "facloc4: --threads=1025: T must be a whole number from 1 to 1024\n"},
      {{"--threads=two"}, "facloc4: --threads=two: T must be a whole number from 1 to 1024\n"},
      {{"--threads"}, "facloc4: option '--threads' needs a value\n"},
      {{"--time=0"}, "facloc4: --time=0: SECONDS must be a number above 0 and up to 604800\n"},
      {{"--time=-1"}, "facloc4: --time=-1: SECONDS must be a number above 0 and up to 604800\n"},
      {{"--time=1e9"}, "facloc4: --time=1e9: SECONDS must be a number above 0 and up to 604800\n"},
      {{"--time=nan"}, "facloc4: --time=nan: SECONDS must be a number above 0 and up to 604800\n"},
      {{"--time=5s"}, "facloc4: --time=5s: SECONDS must be a number above 0 and up to 604800\n"},
      {{"--prove=yes"}, "facloc4: option '--prove' takes no value\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    std::string out, err;
    const auto result = Read(c.args, &out, &err);
    ASSERT_TRUE(std::holds_alternative<int>(result));
    EXPECT_EQ(std::get<int>(result), 2);
    EXPECT_EQ(out, "");
    // Compares the first line with its line end. If there were no line end, find would give npos,
    // npos + 1 wraps to 0, and the empty text would not match.
    EXPECT_EQ(err.substr(0, err.find('\n') + 1), c.reason);
    EXPECT_NE(err.find("Usage: facloc4"), std::string::npos);
  }
}

// --threads, --time and --prove tune the improvement and ask for it; the
// workers are the processors unless named; a time without moves searches
// until the time is up, unless the proof needs it.
TEST(ReadOptions, TakesHowTheImprovementSearches) {
  struct Case {
    std::vector<const char*> args;
    SearchSettings search;
  };
  // Fields not named keep the defaults of SearchSettings, so a case states only what its options
  // change. The last case names a time but expects the default moves, because --prove keeps the
  // time from raising them; --time=2.5 alone expects the maximum.
  const Case cases[] = {
      {{"--improve"}, {.workers = 6}},
      {{"--threads=1"}, {.workers = 1}},
      {{"--threads", "32", "--improve=100"}, {.moves = 100, .workers = 32}},
      {{"--time=2.5"}, {.moves = kMaxImprovementMoves, .workers = 6, .seconds = 2.5}},
      {{"--time=10", "--improve=300"}, {.moves = 300, .workers = 6, .seconds = 10}},
      {{"--prove"}, {.workers = 6, .prove = true}},
      {{"--prove", "--time=1", "--threads=3"}, {.workers = 3, .seconds = 1, .prove = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    std::string out, err;
    const auto result = Read(c.args, &out, &err);
    ASSERT_TRUE(std::holds_alternative<Options>(result)) << err;
    const Options& options = std::get<Options>(result);
    EXPECT_TRUE(options.improve);
    EXPECT_EQ(options.search.moves, c.search.moves);
    EXPECT_EQ(options.search.workers, c.search.workers);
    // Exact comparison is right here: 2.5, 10 and 1 have exact binary forms, and the value is
    // passed on without arithmetic.
    EXPECT_EQ(options.search.seconds, c.search.seconds);
    EXPECT_EQ(options.search.prove, c.search.prove);
  }
}

// Help ends the run with status 0 and goes to standard output. The default number of moves is
// looked for as digits, so the constant cannot change unnoticed while the text keeps the old
// number.
TEST(ReadOptions, HelpNamesEveryOptionAndTheDefaultEffort) {
  std::string out, err;
  const auto result = Read({"--help"}, &out, &err);
  ASSERT_TRUE(std::holds_alternative<int>(result));
  EXPECT_EQ(std::get<int>(result), 0);
  for (const std::string& word :
       std::vector<std::string>{"--improve[=ITERATIONS]", "--qaplib FILE", "--json", "--keep", "--help", "--version",
                                "--threads=T", "--time=SECONDS", "--prove", std::to_string(kDefaultImprovementMoves)})
    EXPECT_NE(out.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace facloc
