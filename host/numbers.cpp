/*
 * Converts between numbers and text, and rounds to integers. Printing splits a value into digits
 * and a decimal exponent and picks a plain or an exponent form from their sizes. Parsing first
 * measures the text with NumberPrefix and hands strtod just the part it accepted; ValueOf takes a
 * leading number where ParseNumber insists on the whole text. The integer conversions go through
 * RoundHalfEven, and ToInt16 builds on the saturated result of ToInt32.
 */
#include "host/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace host {
namespace {

constexpr int kSignificant = 7;

// Seven significant digits of |value| with trailing zeros removed, and the
// decimal exponent of the first digit (value = d.ddd × 10^exponent).
void SevenDigits(float value, std::string* digits, int* exponent) {
  char buf[32];
  // One digit before the point and six after make seven. For 10.6 the text is "1.060000e+01",
  // which gives digits "106" and exponent 1. The exponent is read after rounding, so a carry into
  // the next power of ten is already in it.
  std::snprintf(buf, sizeof buf, "%.*e", kSignificant - 1, std::fabs(static_cast<double>(value)));
  std::string text(buf);
  const std::size_t e = text.find('e');
  *exponent = std::atoi(text.c_str() + e + 1);
  std::string d;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') d += text[i];
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  *digits = d;
}

std::string ExponentForm(const std::string& digits, int exponent) {
  std::string out(1, digits[0]);
  if (digits.size() > 1) out.append(".").append(digits, 1);
  char buf[16];
  std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + buf;
}

}  // namespace

std::string FreeFormat(float value) {
  // Negative zero compares equal to 0 and so loses its sign here.
  if (value == 0.0f || std::isnan(value)) return " 0 ";
  const std::string sign = value < 0 ? "-" : " ";
  // Must come before SevenDigits, which looks for an 'e' that the printed form of infinity does
  // not have.
  if (std::isinf(value)) return sign + "1.701412E+38 ";
  std::string digits;
  int exponent = 0;
  SevenDigits(value, &digits, &exponent);
  const int count = static_cast<int>(digits.size());
  std::string body;
  if (exponent >= kSignificant) {
    body = ExponentForm(digits, exponent);
  } else if (exponent >= 0) {
    // A whole number: put back the zeros that SevenDigits removed. 100000 has digits "1" and
    // exponent 5, so five zeros follow.
    if (count <= exponent + 1) {
      body = digits + std::string(exponent + 1 - count, '0');
    } else {
      body = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
  } else {
    // Zeros between the point and the first digit. For .05 the exponent is -2, so one zero. 1E-07
    // needs 6 + 1 = 7 places and stays plain; 1/30 needs 1 + 7 = 8 and takes the exponent form.
    const int zeros = -exponent - 1;
    if (zeros + count <= kSignificant) {
      body = std::string(".").append(zeros, '0').append(digits);
    } else {
      body = ExponentForm(digits, exponent);
    }
  }
  return sign + body + " ";
}

std::string FieldFormat(double value, std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  // The point counts towards the width but not the decimals: "#####.##" has width 8 and 2
  // decimals.
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  const int width = static_cast<int>(pattern.size());
  // -0.001 with two decimals is -0.1 hundredths, which rounds to zero; snprintf would still print
  // its sign.
  if (RoundHalfEven(value * std::pow(10.0, decimals)) == 0.0) value = 0.0;  // no "-0.00"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string text(buf);
  if (static_cast<int>(text.size()) > width) {
    // Without room, a value below 1 drops its leading zero (".50").
    if (text.rfind("0.", 0) == 0)
      text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
      text.erase(1, 1);
  }
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Longest number at the start of `s` (no blanks): its length, or 0 if none.
std::size_t NumberPrefix(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t mantissa_digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++mantissa_digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissa_digits;
  }
  if (mantissa_digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    // Tried with a second index, so an exponent without digits is left out: "1e" has a prefix of
    // length 1.
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

// The number text as strtod reads it (D exponents become E).
double ConvertExactly(std::string s) {
  for (char& c : s)
    if (c == 'd' || c == 'D') c = 'E';
  return std::strtod(s.c_str(), nullptr);
}

// The same, limited to the single-precision range as a typed value is.
double Convert(std::string s) {
  const double v = ConvertExactly(std::move(s));
  constexpr double kMax = std::numeric_limits<float>::max();
  if (v > kMax) return kMax;
  if (v < -kMax) return -kMax;
  return v;
}

}  // namespace

double ValueOf(std::string_view text) {
  std::string packed;
  // Blanks go first, even between digits, so "1 2" gives 12.
  for (char c : text)
    if (!IsBlank(c)) packed += c;
  const std::size_t n = NumberPrefix(packed);
  return n == 0 ? 0.0 : Convert(packed.substr(0, n));
}

std::optional<double> ParseExactNumber(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  const std::string core(text.substr(b, e - b));
  // Only the outer blanks were removed, so "1 2" has a prefix of 1 in a text of 3 and is refused.
  if (core.empty() || NumberPrefix(core) != core.size()) return std::nullopt;
  return ConvertExactly(core);
}

std::optional<double> ParseNumber(std::string_view text) {
  const std::optional<double> value = ParseExactNumber(text);
  if (!value) return value;
  constexpr double kMax = std::numeric_limits<float>::max();
  return std::clamp(*value, -kMax, kMax);
}

double RoundHalfEven(double value) {
  // nearbyint follows the current rounding mode, which we never change from
  // round-to-nearest-even.
  return std::nearbyint(value);
}

std::int32_t ToInt32(double value) {
  if (std::isnan(value)) return 0;
  const double r = RoundHalfEven(value);
  // Both limits are tested before the cast, because converting a double outside the target's range
  // is undefined.
  if (r >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (r <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

// Saturation comes before the wrap: 1e20 becomes 2147483647, whose low 16 bits give -1.
std::int16_t ToInt16(double value) { return Wrap16(ToInt32(value)); }

}  // namespace host
