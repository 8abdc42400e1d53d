/*
 * Checks the number conventions with tables of inputs and exact results, chosen mostly at the
 * borders where a rule changes. Text is compared character by character, blanks included, since
 * the sign position and the padding are part of the format.
 */
#include "host/numbers.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(FreeFormat, PrintsLikeTheConsole) {
  struct Case {
    float value;
    const char* text;
  };
  // Neighbouring values show where the form switches: 1234567 stays plain while 10000000 does not,
  // though it has a single significant digit, and 1E-07 stays plain while 1E-08 does not.
  const Case cases[] = {
      {5, " 5 "},
      {-1, "-1 "},
      {0, " 0 "},
      {-0.0f, " 0 "},
      {.5f, " .5 "},
      {-0.25f, "-.25 "},
      {1.0f / 3, " .3333333 "},
      {2.0f / 3, " .6666667 "},
      {1.0f / 30, " 3.333334E-02 "},  // the plain form would need eight digits
      {.05f, " .05 "},
      {100000, " 100000 "},
      {1234567, " 1234567 "},
      {12345678, " 1.234568E+07 "},
      {10000000, " 1E+07 "},
      {1E-07f, " .0000001 "},
      {1E-08f, " 1E-08 "},
      {-1.5E-10f, "-1.5E-10 "},
      {608, " 608 "},
      {10.6f, " 10.6 "},
      {32767, " 32767 "},
      {3.4e38f, " 3.4E+38 "},
  };
  for (const Case& c : cases) EXPECT_EQ(FreeFormat(c.value), c.text) << c.value;
}

TEST(FieldFormat, RightAlignsRoundedValues) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  // 2.5 is held exactly and is a true tie, so it goes to 2. The double nearest to 12.345 lies
  // slightly above it, so it is no tie and goes up to 12.35.
  const Case cases[] = {
      {5, "###", "  5"},
      {-12, "###", "-12"},
      {2.5, "###", "  2"},  // halves to even
      {3.5, "###", "  4"},
      {1234, "###", "1234"},  // too wide: printed whole
      {12.345, "#####.##", "   12.35"},
      {.5, "#####.##", "    0.50"},
      {-.5, "#####.##", "   -0.50"},
      {.5, "#.##", "0.50"},
      {.5, ".##", ".50"},  // no room for the zero
      {-0.001, "###.##", "  0.00"},
      {1234567.891, "#####.##", "1234567.89"},
      {42, "######", "    42"},
      {3.14159, "###.##", "  3.14"},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldFormat(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(ValueOf, TakesTheLeadingNumberElseZero) {
  struct Case {
    const char* text;
    double value;
  };
  // "1e99" fits a double but is cut to the largest float. In "12,5" the comma ends the number.
  const Case cases[] = {
      {"", 0},     {"x", 0},       {" 12", 12}, {"1.5e1", 15},  {"-3", -3},
      {"3abc", 3}, {"1 2", 12},    {".5", .5},  {"-.25", -.25}, {"+7", 7},
      {"1e", 1},   {"2.5D2", 250}, {"-", 0},    {".", 0},       {"1e99", 3.4028234663852886e38},
      {"--1", 0},  {"12,5", 12},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ValueOf(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseNumber, AcceptsOnlyAWholeNumber) {
  EXPECT_EQ(ParseNumber(" 12 "), 12.0);
  EXPECT_EQ(ParseNumber("-1.5E+2"), -150.0);
  EXPECT_EQ(ParseNumber(".5"), .5);
  EXPECT_FALSE(ParseNumber(""));
  EXPECT_FALSE(ParseNumber("   "));
  EXPECT_FALSE(ParseNumber("3abc"));
  // ValueOf turns the same text into 12; here an inner blank is an error.
  EXPECT_FALSE(ParseNumber("1 2"));
  EXPECT_FALSE(ParseNumber("x"));
}

TEST(Rounding, HalvesGoToEven) {
  struct Case {
    double value;
    double rounded;
  };
  // 2.5000001 is just past the tie, so it goes up where 2.5 goes down.
  const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4, 2}, {-3.6, -4}, {2.5000001, 3}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Rounding, SixteenBitValuesWrap) {
  EXPECT_EQ(ToInt16(32767), 32767);
  EXPECT_EQ(ToInt16(32768), -32768);
  // Rounds to 65537, which is 65536 + 1, so 1 is left.
  EXPECT_EQ(ToInt16(65537.4), 1);
  EXPECT_EQ(ToInt16(-32769), 32767);
  EXPECT_EQ(ToInt16(20.5), 20);
  // 60000 - 65536 = -5536; the sum is formed in 64 bits before the wrap.
  EXPECT_EQ(Wrap16(std::int64_t{30000} + 30000), -5536);
  EXPECT_EQ(ToInt32(1e20), 2147483647);
  EXPECT_EQ(ToInt32(-1e20), -2147483647 - 1);
}

}  // namespace
}  // namespace host
