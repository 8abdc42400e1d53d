/*
 * Checks which command lines ReadOptions accepts and what it reports for the others. Read runs it
 * on string streams and returns the variant with both texts, so a test can compare the parsed
 * options, the exit status and the messages of one call. Accepted lines are checked through the
 * fields of Options, refused ones through status 2 and the error text.
 */
#include "korvel/control/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace korvel {
namespace {

struct Outcome {
  std::variant<Options, int> options;
  std::string out, err;
};

Outcome Read(const std::vector<const char*>& args) {
  std::ostringstream out, err;
  std::variant<Options, int> options = ReadOptions(args, out, err);
  return {options, out.str(), err.str()};
}

TEST(ReadOptions, ImproveTakesItsEffortInSteps) {
  // Stands in the table for an empty improve; 0 is free for this because accepted steps start at
  // 1.
  constexpr long kNotOffered = 0;
  struct Case {
    std::vector<const char*> args;
    long steps;
  };
  // Covers both ends of the range, 1 and 10000000, and leading zeros: 007 is read as decimal 7.
  const Case cases[] = {
      {{}, kNotOffered},    {{"--improve"}, kDefaultImprovementSteps}, {{"--improve=50"}, 50},
      {{"--improve=1"}, 1}, {{"--improve=10000000"}, 10'000'000},      {{"--improve=007"}, 7},
  };
  for (const Case& c : cases) {
    // The first case has no arguments, so there is no args[0] to show.
    SCOPED_TRACE(c.args.empty() ? "" : c.args[0]);
    const Outcome outcome = Read(c.args);
    // Stops the test here on a refusal, since std::get<Options> would throw if the variant held an
    // exit status.
    ASSERT_TRUE(std::holds_alternative<Options>(outcome.options)) << outcome.err;
    const std::optional<ImprovementEffort>& improve = std::get<Options>(outcome.options).improve;
    EXPECT_EQ(improve ? improve->steps : kNotOffered, c.steps);
    // The clock is only the cap, the same whatever the steps.
    if (improve) {
      EXPECT_EQ(improve->cap, kImprovementCap);
    }
    EXPECT_EQ(outcome.err, "");
  }
}

TEST(ReadOptions, RefusesAnEffortThatIsNoWholeNumberOfSteps) {
  const char kReason[] = "korvel3: option '--improve' takes a whole number of steps from 1 to 10000000\n";
  // The values fail at different checks: 0 and 10000001 at the range, the empty one at the test
  // for emptiness, -5, 2.5 and abc at the digits, and 99999999999 at the length, before std::stoi
  // could throw.
  for (const char* arg : {"--improve=0", "--improve=10000001", "--improve=-5", "--improve=2.5",
                          "--improve=", "--improve=abc", "--improve=99999999999"}) {
    SCOPED_TRACE(arg);
    const Outcome outcome = Read({arg});
    ASSERT_TRUE(std::holds_alternative<int>(outcome.options));
    EXPECT_EQ(std::get<int>(outcome.options), 2);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with the reason.
    EXPECT_EQ(outcome.err.rfind(kReason, 0), 0u) << outcome.err;
    EXPECT_NE(outcome.err.find("Usage: korvel3"), std::string::npos);
  }
  // The steps go with the option's own "=": a separate word is an operand.
  const Outcome separate = Read({"--improve", "50"});
  EXPECT_EQ(std::get<int>(separate.options), 2);
  EXPECT_EQ(separate.err.rfind("korvel3: unexpected argument '50'\n", 0), 0u) << separate.err;
}

TEST(ReadOptions, TheBatchRunTakesItsOwnOptions) {
  // Gives required values in both forms, as a separate word and after "=". 180 is the largest
  // block side accepted.
  const Outcome outcome = Read({"--batch", "--layout", "3", "--json", "--csv", "pairs.csv", "--svg=plan.svg",
                                "--block-side", "180", "--save", "--improve=20"});
  ASSERT_TRUE(std::holds_alternative<Options>(outcome.options)) << outcome.err;
  const Options& o = std::get<Options>(outcome.options);
  EXPECT_TRUE(o.batch);
  EXPECT_EQ(o.layout, 3);
  EXPECT_TRUE(o.json);
  EXPECT_EQ(o.csv_file, "pairs.csv");
  EXPECT_EQ(o.svg_file, "plan.svg");
  EXPECT_EQ(o.block_side, 180);
  EXPECT_TRUE(o.save);
  ASSERT_TRUE(o.improve.has_value());
  EXPECT_EQ(o.improve->steps, 20);
  // A bare --batch must leave layout empty, because 0 would name a saved layout. For block_side 0
  // can mean "not given", as it is no valid side.
  const Options plain = std::get<Options>(Read({"--batch"}).options);
  EXPECT_FALSE(plain.layout.has_value());
  EXPECT_EQ(plain.block_side, 0);
}

TEST(ReadOptions, RefusesABatchOptionItCannotTake) {
  struct Case {
    std::vector<const char*> args;
    const char* reason;
  };
  // --layout=0 is within range, so only the missing --batch can refuse it. The --save case shows
  // that --improve does not stand in for --batch. The refusals for a missing value and for the
  // operand DATA come from the host's parsing, not from the checks in ReadBatchOptions.
  const Case cases[] = {
      {{"--json"}, "option '--json' needs --batch"},
      {{"--layout=0"}, "option '--layout' needs --batch"},
      {{"--save", "--improve"}, "option '--save' needs --batch"},
      {{"--batch", "--layout=10"}, "option '--layout' takes a saved layout's number from 0 to 9"},
      {{"--batch", "--layout=x"}, "option '--layout' takes a saved layout's number from 0 to 9"},
      {{"--batch", "--layout"}, "option '--layout' needs a value"},
      {{"--batch", "--block-side=11"}, "option '--block-side' takes an even number of feet from 2 to 180"},
      {{"--batch", "--block-side=182"}, "option '--block-side' takes an even number of feet from 2 to 180"},
      {{"--batch", "--block-side=0"}, "option '--block-side' takes an even number of feet from 2 to 180"},
      {{"--batch", "--block-side=1e1"}, "option '--block-side' takes an even number of feet from 2 to 180"},
      {{"--batch", "--csv="}, "option '--csv' takes a file name"},
      {{"--batch", "--svg="}, "option '--svg' takes a file name"},
      {{"--batch", "DATA"}, "unexpected argument 'DATA'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const Outcome outcome = Read(c.args);
    ASSERT_TRUE(std::holds_alternative<int>(outcome.options));
    EXPECT_EQ(std::get<int>(outcome.options), 2);
    // The newline in the expected text makes the whole reason match, so a longer message with the
    // same beginning fails.
    EXPECT_EQ(outcome.err.rfind(std::string("korvel3: ") + c.reason + "\n", 0), 0u) << outcome.err;
    EXPECT_NE(outcome.err.find("Usage: korvel3"), std::string::npos);
    // The output stream stays empty on a refusal, so a program reading the --json result never
    // receives the usage text instead.
    EXPECT_EQ(outcome.out, "");
  }
}

TEST(ReadOptions, HandlingReportNamesItsFile) {
  EXPECT_EQ(std::get<Options>(Read({}).options).handling_report, "");
  EXPECT_EQ(std::get<Options>(Read({"--handling-report", "mh.csv"}).options).handling_report, "mh.csv");
  EXPECT_EQ(std::get<Options>(Read({"--handling-report=out/mh.csv", "--improve"}).options).handling_report,
            "out/mh.csv");
  // A missing name and an empty one must both be refused, since an empty handling_report means
  // that no report is kept.
  for (const std::vector<const char*>& args :
       std::vector<std::vector<const char*>>{{"--handling-report"}, {"--handling-report="}}) {
    const Outcome outcome = Read(args);
    ASSERT_TRUE(std::holds_alternative<int>(outcome.options)) << args[0];
    EXPECT_EQ(std::get<int>(outcome.options), 2);
    EXPECT_NE(outcome.err.find("Usage: korvel3"), std::string::npos);
  }
}

TEST(ReadOptions, HelpDescribesTheImprovement) {
  const Outcome outcome = Read({"--help"});
  // Help is a normal end: status 0 with the text on out, where a refusal gives 2 and writes to
  // err.
  EXPECT_EQ(std::get<int>(outcome.options), 0);
  // Each phrase must stand on a single line of kUsage, because find also compares line breaks;
  // rewrapping the help text can make this fail.
  for (const char* text : {"--improve[=STEPS]", "lower is better", "1.25 times the least possible", "walled in"})
    EXPECT_NE(outcome.out.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace korvel
