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
      if (integer_ <= (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
        integer_ = integer_ * 10 + digit;
        return;
      }
      exact_ = false;
      rounded_ = static_cast<Extended>(integer_);
    }
    rounded_ = rounded_ * 10;
    rounded_ = rounded_ + static_cast<Extended>(digit);
  }
  Extended Value() const { return exact_ ? static_cast<Extended>(integer_) : rounded_; }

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

  // Overflow is a conversion error: infinity is sticky through the scaling,
  // so one test at the end sees an accumulator or a scale that overflowed.
  Extended value = accumulator.Value();
  if (std::isinf(value)) return reject();
  value = detail::ScaleByPowerOfTen(value, exponent - fractionDigits);
  if (std::isinf(value)) return reject();
  return negative ? -value : value;
}

} // namespace zentrel
