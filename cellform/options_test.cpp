/*
 * Runs ReadOptions on literal argument lists and checks what it returns together with what it
 * prints. ReadArgs captures both streams, so a test can tell an accepted line, which prints
 * nothing, from a refused one, which reports on the error stream. The cases cover accepted batch
 * runs, refusals with their exact reasons, and the precedence of help and version over other
 * rules.
 */
#include "cellform/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace cellform {
namespace {

// Holds copies of the printed text, so it stays valid after the streams in ReadArgs are gone.
struct Read {
  std::variant<Options, int> options;
  std::string out, err;
};

// The arguments start with the first option; no program name precedes them.
Read ReadArgs(const std::vector<const char*>& args) {
  std::ostringstream out, err;
  std::variant<Options, int> options = ReadOptions(args, out, err);
  return {std::move(options), out.str(), err.str()};
}

TEST(ReadOptions, WithoutOptionsTheDialogueRuns) {
  const Read read = ReadArgs({});
  // Must be an ASSERT: std::get on the next line throws when the variant holds an exit status.
  ASSERT_TRUE(std::holds_alternative<Options>(read.options));
  EXPECT_FALSE(std::get<Options>(read.options).batch);
  EXPECT_EQ(read.out + read.err, "");
}

TEST(ReadOptions, TakesABatchRun) {
  // Covers both ways to give a value, as the next argument and after an equals sign, and a
  // percentage with blanks around it.
  const Read read = ReadArgs(
      {"--batch", "--matrix", "m.txt", "--percentage", " .5 ", "--report", "r.out", "--reorder", "--svg=p.svg"});
  ASSERT_TRUE(std::holds_alternative<Options>(read.options)) << read.err;
  const Options& options = std::get<Options>(read.options);
  EXPECT_TRUE(options.batch);
  EXPECT_EQ(options.input, "m.txt");
  EXPECT_TRUE(options.published_matrix);
  // Exact comparison is sound here, since 0.5 has an exact float value.
  EXPECT_EQ(options.percentage, 0.5f);
  EXPECT_EQ(options.report, "r.out");
  EXPECT_TRUE(options.reorder);
  EXPECT_EQ(options.svg, "p.svg");
  EXPECT_FALSE(options.maximise);
  EXPECT_EQ(options.csv, std::nullopt);
  const Options searched = std::get<Options>(ReadArgs({"--batch", "a", "--maximise", "--csv", "c.csv"}).options);
  EXPECT_TRUE(searched.maximise);
  EXPECT_EQ(searched.csv, "c.csv");
  EXPECT_FALSE(searched.prove);
  const Options proved = std::get<Options>(ReadArgs({"--batch", "a", "--prove"}).options);
  EXPECT_TRUE(proved.prove);
  EXPECT_TRUE(proved.maximise);

  // The file stands before --batch here, which works because it is an operand and not the option's
  // value.
  const Options own = std::get<Options>(ReadArgs({"plant.dat", "--batch"}).options);
  EXPECT_EQ(own.input, "plant.dat");
  EXPECT_FALSE(own.published_matrix);
  EXPECT_EQ(own.percentage, std::nullopt);  // the file's own
  EXPECT_EQ(own.report, std::nullopt);
  EXPECT_FALSE(own.reorder);
  EXPECT_EQ(own.svg, std::nullopt);

  // The percentage as the menu takes a typed answer.
  EXPECT_EQ(std::get<Options>(ReadArgs({"--batch", "a", "--percentage="}).options).percentage, 0.0f);
  // The exponent may be written with D as in Fortran: 1.5D0 is 1.5 times ten to the power 0.
  EXPECT_EQ(std::get<Options>(ReadArgs({"--batch", "a", "--percentage", "1.5D0"}).options).percentage, 1.5f);
  // Not scaled: 65 stays 65 and does not become 0.65.
  EXPECT_EQ(std::get<Options>(ReadArgs({"--batch", "a", "--percentage", "65"}).options).percentage, 65.0f);
}

TEST(ReadOptions, RefusesALineThatMakesNoRun) {
  struct Case {
    std::vector<const char*> args;
    const char* reason;
  };
  // Some reasons come from the parser, such as an unknown option or a value that is lacking, and
  // others from the rules on combinations. Both must reach the user in the same form.
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"plant.dat"}, "unexpected argument 'plant.dat'"},
      {{"--report", "r.out"}, "option '--report' needs --batch"},
      {{"--matrix", "m.txt"}, "option '--matrix' needs --batch"},
      {{"--reorder"}, "option '--reorder' needs --batch"},
      {{"--svg", "p.svg"}, "option '--svg' needs --batch"},
      {{"--csv", "c.csv"}, "option '--csv' needs --batch"},
      {{"--maximise"}, "option '--maximise' needs --batch"},
      {{"--prove"}, "option '--prove' needs --batch"},
      {{"--batch", "a", "--csv"}, "option '--csv' needs a value"},
      {{"--percentage", "1"}, "option '--percentage' needs --batch"},
      {{"--batch"}, "--batch needs FILE or --matrix FILE"},
      {{"--batch", "a", "b"}, "unexpected argument 'b'"},
      {{"--batch", "a", "--matrix", "m.txt"}, "--batch takes FILE or --matrix FILE, not both"},
      {{"--batch", "--matrix"}, "option '--matrix' needs a value"},
      {{"--batch", "--matrix", "m.txt"}, "--matrix needs --percentage P: the published format holds none"},
      {{"--batch", "a", "--percentage", "half"}, "--percentage: 'half' is not a number"},
      {{"--batch", "a", "--percentage", "1,5"}, "--percentage: '1,5' is not a number"},
      {{"--batch", "a", "--reorder=yes"}, "option '--reorder' takes no value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const Read read = ReadArgs(c.args);
    ASSERT_TRUE(std::holds_alternative<int>(read.options));
    EXPECT_EQ(std::get<int>(read.options), 2);
    EXPECT_EQ(read.out, "");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // program name, reason, then the usage.
    EXPECT_EQ(read.err.rfind("cellform: " + std::string(c.reason) + "\nUsage: cellform [OPTION]...\n", 0), 0u)
        << read.err;
  }
}

TEST(ReadOptions, HelpAndVersionComeFirst) {
  // The last line lacks the --batch that --report needs, yet help must win with status 0.
  for (const std::vector<const char*>& args :
       {std::vector<const char*>{"--help"}, {"--batch", "--help"}, {"--report", "r.out", "--help"}}) {
    const Read read = ReadArgs(args);
    ASSERT_TRUE(std::holds_alternative<int>(read.options));
    EXPECT_EQ(std::get<int>(read.options), 0);
    EXPECT_EQ(read.out.rfind("Usage: cellform [OPTION]...\n", 0), 0u);
    EXPECT_NE(read.out.find("  grouping efficacy     (e - exceptional elements) / (e + voids)\n"), std::string::npos);
    EXPECT_EQ(read.err, "");
  }
  const Read version = ReadArgs({"--version"});
  EXPECT_EQ(std::get<int>(version.options), 0);
  EXPECT_EQ(version.out.rfind("cellform ", 0), 0u);
}

}  // namespace
}  // namespace cellform
