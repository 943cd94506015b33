#include "figures/extended_math.h"
#include "figures/faults.h"

#include <cstdint>
#include <limits>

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
      rounded_ = static_cast<Extended>(integer_);
    }
    rounded_ = rounded_ * 10;
    rounded_ = rounded_ + static_cast<Extended>(digit);
  }
  // Infinity once the digits alone overflowed.
  Extended Value() const { return exact_ ? static_cast<Extended>(integer_) : rounded_; }
  bool Overflowed() const { return !exact_ && std::isinf(rounded_); }

private:
  bool exact_ = true;
  std::uint64_t integer_ = 0;
  Extended rounded_ = 0;
};

} // namespace

Extended TextToNumber(std::string_view text) {
  const char mark = DecimalMark();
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
  if (std::isinf(value)) return reject();
  return negative ? -value : value;
}

} // namespace zentrel
