#include "figures/extended_math.h"
#include "figures/faults.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace zentrel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponent digits are taken only while the value read so far is below 500,
// so an exponent never exceeds 4999 and overlong ones leave digits behind.
constexpr int kExponentDigitLimit = 500;

// Gathers every mantissa digit into the accumulator, rounding each step as
// Extended would. The integer path is exact, and so identical, until the
// next step would leave 64 bits.
class Accumulator {
public:
  void Push(unsigned digit) {
    if (exact_) {
      constexpr std::uint64_t kSafe = std::numeric_limits<std::uint64_t>::max() / 10;
      if (integer_ < kSafe ||
          (integer_ == kSafe && digit <= std::numeric_limits<std::uint64_t>::max() % 10)) {
        integer_ = integer_ * 10 + digit;
        return;
      }
      exact_ = false;
      rounded_ = integer_;
    }
    rounded_ = rounded_ * 10;
    rounded_ = rounded_ + digit;
  }
  // Infinity once the digits alone overflowed.
  Extended Value() const { return exact_ ? Extended(integer_) : rounded_; }
  bool Overflowed() const { return !exact_ && IsInfinite(rounded_); }

private:
  bool exact_ = true;
  std::uint64_t integer_ = 0;
  Extended rounded_ = 0;
};

// What a field holds nearly always: up to 19 digits with at most one mark,
// nothing else. The digits are exact in 64 bits and the scale is one exact
// power, so this is the general method's result, in one pass. Anything else,
// or an empty number, is for the general method.
std::optional<Extended> PlainDecimal(std::string_view text, char mark) {
  constexpr std::size_t kMaxDigits = 19;
  if (text.empty() || text.size() > kMaxDigits + 1) return std::nullopt;
  std::uint64_t digits = 0;
  std::size_t markAt = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (digit < 10) {
      digits = digits * 10 + digit;
    } else if (text[i] == mark && markAt == text.size()) {
      markAt = i;
    } else {
      return std::nullopt;
    }
  }
  const std::size_t count = text.size() - (markAt < text.size() ? 1 : 0);
  if (count == 0 || count > kMaxDigits) return std::nullopt;
  const std::size_t fractionDigits = markAt < text.size() ? text.size() - 1 - markAt : 0;
  return fractionDigits == 0 ? Extended(digits)
                             : Extended(digits) / detail::powers::kUnitDivisors[fractionDigits];
}

} // namespace

Extended TextToNumber(std::string_view text) {
  const char mark = DecimalMark();
  if (const std::optional<Extended> plain = PlainDecimal(text, mark)) return *plain;
  const char *p = text.data();
  const char *const end = p + text.size();
  const auto reject = [text]() -> Extended { throw EConvertError(text); };

  while (p != end && *p == ' ') ++p;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';

  Accumulator accumulator;
  const char *const numberStart = p;
  while (p != end && IsDigit(*p)) accumulator.Push(static_cast<unsigned>(*p++ - '0'));
  long long fractionDigits = 0;
  if (p != end && *p == mark) {
    ++p;
    for (; p != end && IsDigit(*p); ++p, ++fractionDigits)
      accumulator.Push(static_cast<unsigned>(*p - '0'));
  }
  if (p == numberStart) return reject();

  int exponent = 0;
  if (p != end && (*p == 'E' || *p == 'e')) {
    ++p;
    bool negativeExponent = false;
    if (p != end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    while (p != end && IsDigit(*p) && exponent < kExponentDigitLimit)
      exponent = exponent * 10 + (*p++ - '0');
    if (negativeExponent) exponent = -exponent;
  }
  while (p != end && *p == ' ') ++p;
  if (p != end) return reject();

  // Overflow is a conversion error, also when the scale would shrink the
  // digits back into range.
  if (accumulator.Overflowed()) return reject();
  const Extended value = detail::ScaleByPowerOfTen(accumulator.Value(), exponent - fractionDigits);
  if (IsInfinite(value)) return reject();
  return negative ? -value : value;
}

} // namespace zentrel
