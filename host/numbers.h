#pragma once
// The numeric conventions every program shares: how numbers are printed,
// how typed text becomes a number, rounding and 16-bit arithmetic.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// Free format: sign position (blank or "-"), the shortest form with at most
/// seven significant digits, no zero before the decimal point, one trailing
/// blank; exponent form ("1.234568E+07", "1E-08") when the plain form would
/// need more than seven digits.
std::string FreeFormat(float value);

/// A formatted field such as "###", "#####.##": the value rounded to the
/// pattern's decimals and right-aligned in its width. A value below 1 keeps
/// its "0" before the point when there is room; a value too wide for the
/// field is printed whole (the field widens).
std::string FieldFormat(double value, std::string_view pattern);

/// Typed text to number, the way a user's answer is converted: blanks are
/// ignored, the longest leading number is taken, anything else gives 0.
double ValueOf(std::string_view text);

/// The whole text (blanks around it allowed) as one number; nullopt when it
/// is not exactly a number. An empty or blank text is not a number here.
std::optional<double> ParseNumber(std::string_view text);

/// The same without the single-precision limit that ParseNumber applies:
/// the value as double precision reads it, infinite beyond its range.
std::optional<double> ParseExactNumber(std::string_view text);

/// Nearest integer, halves to the even one.
double RoundHalfEven(double value);

/// Nearest integer, halves to even, wrapped to 16 bits the way a 16-bit
/// variable receives it. Values beyond the 32-bit range saturate first.
std::int16_t ToInt16(double value);

/// Nearest integer, halves to even, as a 32-bit count (saturating).
std::int32_t ToInt32(double value);

/// Two's-complement wrap of a wider integer to 16 bits.
constexpr std::int16_t Wrap16(std::int64_t value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

}  // namespace host
