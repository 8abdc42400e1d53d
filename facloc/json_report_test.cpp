/*
 * Checks the JSON output mainly by parsing it with a small strict reader defined here. Parse gives
 * the text to a JsonReader, whose Value calls itself for the contents of arrays and objects while
 * the shared position `at_` moves forward through `text_`. A failure at any depth comes back as
 * nullopt. The reader has a test of its own, because a lax one would let malformed output pass.
 */
#include "facloc/json_report.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "facloc/problem_fixture.h"

namespace facloc {
namespace {

// A value of the JSON grammar; strings here need no escapes.
struct Json {
  // Says which of the members below holds the value; the others keep their defaults.
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string string{};
  std::vector<Json> items{};
  std::map<std::string, Json> members{};
};

// A strict reader: nullopt unless the whole text is one JSON value.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  std::optional<Json> Whole() {
    std::optional<Json> value = Value();
    Blanks();
    // Text left over after a complete value is refused, as in "[1] 2".
    if (at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  // The cast matters because std::isspace is undefined for negative char values.
  void Blanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Skips blanks even when `c` does not follow, so a failed Take may move `at_`, but never past
  // anything other than blanks.
  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
    return false;
  }
  bool Word(std::string_view word) {
    Blanks();
    // substr shortens itself at the end of the text, so a remainder that is too short just
    // compares unequal.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  std::size_t Digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    return at_ - start;
  }
  // Follows the grammar part by part and leaves only the conversion to std::stod, which alone
  // would also accept "01", "1." or "nan". For -0.5e+3 it passes the sign, one digit, the point,
  // one digit, then the exponent with its sign and digit, and converts the whole to -500.
  std::optional<Json> Number() {
    const std::size_t start = at_;
    Take('-');
    const bool leading_zero = at_ < text_.size() && text_[at_] == '0';
    const std::size_t whole = Digits();
    // A zero may only stand alone before the point: "0.5" has one whole digit and passes, "01" has
    // two and fails.
    if (whole == 0 || (leading_zero && whole > 1)) return std::nullopt;
    if (Take('.') && Digits() == 0) return std::nullopt;
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (Digits() == 0) return std::nullopt;
    }
    Json json{.kind = Json::Kind::kNumber};
    json.number = std::stod(std::string(text_.substr(start, at_ - start)));
    return json;
  }
  std::optional<std::string> String() {
    if (!Take('"')) return std::nullopt;
    // The string runs to the very next quote, so a backslash before a quote would not keep it
    // open.
    const std::size_t end = text_.find('"', at_);
    if (end == std::string_view::npos) return std::nullopt;
    std::string s(text_.substr(at_, end - at_));
    at_ = end + 1;
    return s;
  }
  // Tries each form in turn. A failed Word or Take consumes at most blanks, so the next attempt
  // starts from the same character; what matches nothing else must be a number.
  std::optional<Json> Value() {
    Blanks();
    if (Word("null")) return Json{};
    if (Word("true")) return Json{.kind = Json::Kind::kBool, .boolean = true};
    if (Word("false")) return Json{.kind = Json::Kind::kBool};
    if (Take('[')) {
      Json array{.kind = Json::Kind::kArray};
      // The empty array is settled before the loop, which demands an item after each comma and so
      // refuses "[1,]".
      if (Take(']')) return array;
      do {
        std::optional<Json> item = Value();
        if (!item) return std::nullopt;
        array.items.push_back(*item);
      } while (Take(','));
      return Take(']') ? std::optional(array) : std::nullopt;
    }
    if (Take('{')) {
      Json object{.kind = Json::Kind::kObject};
      if (Take('}')) return object;
      do {
        const std::optional<std::string> key = String();
        if (!key || !Take(':')) return std::nullopt;
        std::optional<Json> member = Value();
        // emplace reports false for a key already present, which makes a repeated key an error.
        if (!member || !object.members.emplace(*key, *member).second) return std::nullopt;
      } while (Take(','));
      return Take('}') ? std::optional(object) : std::nullopt;
    }
    return Number();
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

std::optional<Json> Parse(std::string_view text) { return JsonReader(text).Whole(); }

std::vector<double> Numbers(const Json& array) {
  std::vector<double> numbers;
  for (const Json& item : array.items) numbers.push_back(item.number);
  return numbers;
}

TEST(JsonReader, RefusesWhatIsNotJson) {
  for (const char* text : {"", "{", "{\"a\" 1}", "[1,]", "01", "1.", "-", "{\"a\": 1, \"a\": 2}", "nan", "[1] 2"})
    EXPECT_FALSE(Parse(text)) << text;
  EXPECT_TRUE(Parse(" {\"a\": [1, -0.5e+3, true, null], \"b\": {}} "));
}

TEST(PrintJson, WritesOneObjectWithTheResult) {
  const CostedAssignment heuristic{MakePlacement({3, 1, 2}), 16.25};
  // 18.999 has no exact binary form, so comparing it for equality below shows that the printed
  // digits read back as the same double.
  const Improvement improvement{MakePlacement({2, 1, 3}), 1234567.125, 1000000, 18.999, false};
  struct Case {
    const char* what;
    const Improvement* improvement;
  };
  for (const Case& c : {Case{"the heuristic alone", nullptr}, Case{"with the improvement", &improvement}}) {
    SCOPED_TRACE(c.what);
    std::ostringstream out;
    PrintJson(out, 3, &heuristic, c.improvement);
    const std::string text = out.str();
    // The first newline must also be the last character.
    ASSERT_EQ(text.find('\n'), text.size() - 1) << "one line: " << text;
    const std::optional<Json> json = Parse(text);
    ASSERT_TRUE(json) << text;
    ASSERT_EQ(json->kind, Json::Kind::kObject);
    EXPECT_EQ(json->members.at("n").number, 3);
    EXPECT_EQ(Numbers(json->members.at("assignment")), (std::vector<double>{3, 1, 2}));
    EXPECT_EQ(json->members.at("cost").number, 16.25);
    EXPECT_EQ(json->members.count("improved"), c.improvement ? 1u : 0u);
    if (!c.improvement) continue;
    const Json& improved = json->members.at("improved");
    EXPECT_EQ(Numbers(improved.members.at("assignment")), (std::vector<double>{2, 1, 3}));
    EXPECT_EQ(improved.members.at("cost").number, 1234567.125);
    EXPECT_EQ(improved.members.at("bound").number, 1000000);
    EXPECT_EQ(improved.members.at("gap_percent").number, 18.999);
    EXPECT_EQ(improved.members.at("optimal").kind, Json::Kind::kBool);
    EXPECT_FALSE(improved.members.at("optimal").boolean);
  }
}

// Above 20 facilities there is no heuristic, and a cost of 64 bits is
// written to its last digit.
TEST(PrintJson, WritesTheImprovementAloneWithoutAHeuristic) {
  const Improvement improvement{MakePlacement({1}), 1185996137123.0, 1185996137123.0, 0, true};
  std::ostringstream out;
  PrintJson(out, 1, nullptr, &improvement);
  // Compares the text itself, since the parser would take 1.185996137123e+12 for the same value.
  EXPECT_EQ(out.str(),
            "{\"n\": 1, \"improved\": {\"assignment\": [1], \"cost\": 1185996137123, \"bound\": 1185996137123, "
            "\"gap_percent\": 0, \"optimal\": true}}\n");
}

}  // namespace
}  // namespace facloc
