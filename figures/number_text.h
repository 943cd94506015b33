// Conversions between a field's text and an Extended number. Both are
// deliberately not round-to-nearest: they follow the classic accumulator and
// power-of-ten method so the same text always gives the same digits.
#pragma once

#include <cfloat>
#include <string>
#include <string_view>

namespace zentrel {

using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "Extended needs the 64-bit significand of x87 long double");
static_assert(LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "Extended needs the 15-bit exponent range of x87 long double");

// Precision 64 bits, round to nearest, clean status. Start-up calls it first;
// every arithmetic fault calls it again before it is raised.
void LoadFloatEnvironment();

// The one process-wide decimal separator both conversions read.
char DecimalMark();
void SetDecimalMark(char mark);

// The mark a locale's separator gives: its only byte, or '.' when the
// separator (UTF-8) is empty or longer than one byte.
char DecimalMarkFromSeparator(std::string_view separator);

// Raises EConvertError naming the whole text when it is not a number or lies
// beyond the Extended range.
Extended TextToNumber(std::string_view text);

// 15 significant digits, fixed or scientific; "0" for zeros and denormals.
std::string NumberToText(Extended value);

// The longest text NumberToText writes, e.g. "-1.23456789012346E-4932".
inline constexpr std::size_t kMaxNumberTextLength = 23;

} // namespace zentrel
