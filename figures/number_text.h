// Conversions between a field's text and an Extended number. Neither is
// correctly rounded: they follow the classic accumulator and power-of-ten
// method, each step rounded to nearest-even, so the same text always gives
// the same digits, which may differ in the last place from strtold's.
#pragma once

#include "figures/extended.h"

#include <string>
#include <string_view>

namespace zentrel {

// The processor's own floating-point state back to its defaults: round to
// nearest, exceptions masked, status flags clear. No figure depends on it,
// as Extended is computed in software; it keeps the rest of the process (the
// toolkit's double arithmetic) on defaults. Start-up calls it first, and every
// arithmetic fault calls it again before it is raised.
void LoadFloatEnvironment();

// The one process-wide decimal separator both conversions read; inline, as
// every conversion reads it.
namespace detail {
inline char gDecimalMark = '.';
}
inline char DecimalMark() { return detail::gDecimalMark; }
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
