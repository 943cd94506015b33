#include "figures/extended_math.h"
#include "figures/faults.h"
#include "figures/round_and_pack.h"
#include "figures/wide.h"

#include <bit>
#include <cstdint>
#include <cstring>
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

bool AreEightDigits(std::uint64_t word) {
  return ((word & 0xF0F0F0F0F0F0F0F0) |
          (((word + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) == 0x3333333333333333;
}

// The eight digits' value, in three multiplications (pairs, fours, eight).
std::uint64_t EightDigitsValue(std::uint64_t word) {
  word -= 0x3030303030303030;
  word = word * 10 + (word >> 8);
  constexpr std::uint64_t kPairs = 0x000000FF000000FF;
  return (((word & kPairs) * 0x000F424000000064) +
          (((word >> 16) & kPairs) * 0x0000271000000001)) >>
         32;
}

// 10^-f for f = 1 to 19 as 128-bit significands rounded down:
// floor(2^(127 + shift) / 10^f), bit 127 set.
struct Reciprocal {
  std::uint64_t high, low;
  int shift;
};
constexpr Reciprocal kTenths[20] = {
    {0, 0, 0}, // 10^0 is not divided by
    {0xCCCCCCCCCCCCCCCC, 0xCCCCCCCCCCCCCCCC, 4},
    {0xA3D70A3D70A3D70A, 0x3D70A3D70A3D70A3, 7},
    {0x83126E978D4FDF3B, 0x645A1CAC083126E9, 10},
    {0xD1B71758E219652B, 0xD3C36113404EA4A8, 14},
    {0xA7C5AC471B478423, 0x0FCF80DC33721D53, 17},
    {0x8637BD05AF6C69B5, 0xA63F9A49C2C1B10F, 20},
    {0xD6BF94D5E57A42BC, 0x3D32907604691B4C, 24},
    {0xABCC77118461CEFC, 0xFDC20D2B36BA7C3D, 27},
    {0x89705F4136B4A597, 0x31680A88F8953030, 30},
    {0xDBE6FECEBDEDD5BE, 0xB573440E5A884D1B, 34},
    {0xAFEBFF0BCB24AAFE, 0xF78F69A51539D748, 37},
    {0x8CBCCC096F5088CB, 0xF93F87B7442E45D3, 40},
    {0xE12E13424BB40E13, 0x2865A5F206B06FB9, 44},
    {0xB424DC35095CD80F, 0x538484C19EF38C94, 47},
    {0x901D7CF73AB0ACD9, 0x0F9D37014BF60A10, 50},
    {0xE69594BEC44DE15B, 0x4C2EBE687989A9B3, 54},
    {0xB877AA3236A4B449, 0x09BEFEB9FAD487C2, 57},
    {0x9392EE8E921D5D07, 0x3AFF322E62439FCF, 60},
    {0xEC1E4A7DB69561A5, 0x2B31E9E3D06C32E5, 64},
};

// digits ÷ 10^f rounded to nearest, for digits > 0 and f from 1 to 19: the
// division by the exact power, done as a multiplication by its reciprocal.
// The product falls short of the exact quotient by less than two units of
// the bit below the rounding bit, so it rounds the same way unless it lies
// just below the halfway point; then the division itself decides. An exact
// tie cannot happen (a quotient with a finite binary form fits in 64 bits),
// so what lies below the rounding bit only counts as inexact: a sticky 1.
Extended QuotientByPowerOfTen(std::uint64_t digits, std::size_t f) {
  const int lead = std::countl_zero(digits);
  const std::uint64_t n = digits << lead;
  const Reciprocal &t = kTenths[f];
  const wide::U192 product = wide::Multiply(n, {t.high, t.low});
  std::uint64_t significand, rest;
  int exponent = 64 - t.shift - lead; // of the leading bit, when it is bit 191
  if ((product.top.high >> 63) != 0) {
    significand = product.top.high;
    rest = product.top.low;
  } else {
    significand = (product.top.high << 1) | (product.top.low >> 63);
    rest = (product.top.low << 1) | (product.low >> 63);
    --exponent;
  }
  constexpr std::uint64_t kHalf = 1ull << 63;
  if (rest < kHalf && rest >= kHalf - 4) [[unlikely]]
    return Extended(digits) / detail::powers::kUnits[f];
  return detail::RoundAndPack(false, exponent, significand, rest | 1);
}

// What a field holds nearly always: up to 19 digits with at most one mark,
// nothing else. The digits are exact in 64 bits and the scale is one exact
// power, so this is the general method's result, in one pass. Anything else,
// or an empty number, is for the general method.
std::optional<Extended> PlainDecimal(std::string_view text, char mark) {
  constexpr std::size_t kMaxDigits = 19;
  const std::size_t size = text.size();
  if (size == 0 || size > kMaxDigits + 1) return std::nullopt;
  const char *const p = text.data();
  std::uint64_t digits = 0;
  // Takes the digits from i on; gives where they end.
  const auto takeDigits = [&](std::size_t i) {
    while (i + 8 <= size && AreEightDigits(wide::LoadLittleEndian(p + i))) {
      digits = digits * 100000000 + EightDigitsValue(wide::LoadLittleEndian(p + i));
      i += 8;
    }
    for (unsigned digit;
         i < size && (digit = static_cast<unsigned char>(p[i]) - unsigned{'0'}) < 10; ++i)
      digits = digits * 10 + digit;
    return i;
  };
  std::size_t end = takeDigits(0);
  std::size_t fractionDigits = 0;
  if (end < size) {
    if (p[end] != mark) return std::nullopt;
    const std::size_t fractionStart = end + 1;
    end = takeDigits(fractionStart);
    if (end < size) return std::nullopt;
    fractionDigits = end - fractionStart;
    if (size == 1) return std::nullopt; // the mark alone
  } else if (size > kMaxDigits) {
    return std::nullopt;
  }
  if (fractionDigits == 0 || digits == 0) return Extended(digits);
  return QuotientByPowerOfTen(digits, fractionDigits);
}

// Everything else: spaces, signs, exponents, long digit strings, rejects.
[[gnu::noinline]] Extended GeneralTextToNumber(std::string_view text, char mark) {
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

} // namespace

Extended TextToNumber(std::string_view text) {
  const char mark = DecimalMark();
  if (const std::optional<Extended> plain = PlainDecimal(text, mark)) return *plain;
  return GeneralTextToNumber(text, mark);
}

} // namespace zentrel
