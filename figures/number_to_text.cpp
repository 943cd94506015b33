#include "figures/extended_math.h"

#include <cstdint>
#include <cstring>

namespace zentrel {
namespace {

constexpr std::uint64_t kTenTo15 = 1000000000000000;
constexpr std::uint64_t kTenTo17 = 100000000000000000;
constexpr std::uint64_t kTenTo18 = 1000000000000000000;

// The nearest integer, ties to even, of a value below 2^64: what adding and
// taking away 2^63 gives in Extended, done on the bits.
std::uint64_t RoundToInteger(Extended x) {
  const int leadingBit = x.BiasedExponent() - Extended::kExponentBias;
  const std::uint64_t significand = x.ToBits().significand;
  if (leadingBit >= 63) return significand;
  if (leadingBit < -1) return 0;
  const int shift = 63 - leadingBit; // 1 to 64
  const std::uint64_t integer = shift == 64 ? 0 : significand >> shift;
  const std::uint64_t fraction = significand << (64 - shift); // left-aligned
  constexpr std::uint64_t kHalf = 1ull << 63;
  return integer + (fraction > kHalf || (fraction == kHalf && (integer & 1) != 0) ? 1 : 0);
}

// n ÷ 10 as Extended would round it and then RoundToInteger: the quotient
// keeps at least three fraction bits, so only the remainder against one half
// decides, ties to even.
std::uint64_t RoundedTenth(std::uint64_t n) {
  const std::uint64_t quotient = n / 10, remainder = n % 10;
  return quotient + (remainder > 5 || (remainder == 5 && (quotient & 1) != 0) ? 1 : 0);
}

// The value as 0.d1...d15 × 10^exponent, d1 non-zero: the 15 digits shown,
// before their trailing zeros are dropped, then '0's, so that any 16 digits
// from the first 16 places may be copied in one go.
struct FifteenDigits {
  char digits[32];
  int exponent;
};

constexpr char kTwoDigits[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536"
    "37383940414243444546474849505152535455565758596061626364656667686970717273"
    "7475767778798081828384858687888990919293949596979899";

FifteenDigits ToFifteenDigits(Extended magnitude) {
  const int leadingBit = magnitude.BiasedExponent() - Extended::kExponentBias;
  // floor(p × log10 2) + 1, with log10 2 ≈ 19728 / 2^16; >> floors negatives too.
  int exponent = ((leadingBit * 19728) >> 16) + 1;
  std::uint64_t scaled;
  for (;;) {
    scaled = RoundToInteger(detail::ScaleByPowerOfTen(magnitude, 18 - exponent));
    if (scaled >= kTenTo17) break;
    --exponent;
  }
  // The estimate is one short about as often as not: both outcomes are
  // worked out, and neither is guessed at.
  const bool oneDigitTooMany = scaled >= kTenTo18;
  scaled = oneDigitTooMany ? RoundedTenth(scaled) : scaled;
  exponent += oneDigitTooMany;
  if (scaled == kTenTo18) { // a tie rounded up past 18 digits
    scaled /= 10;
    ++exponent;
  }
  // Half up on the 16th of the 18 digits; only that digit decides.
  std::uint64_t shown = (scaled / 100 + 5) / 10;
  if (shown == kTenTo15) { // carried through fifteen 9s
    shown /= 10;
    ++exponent;
  }
  FifteenDigits result;
  result.exponent = exponent;
  std::memset(result.digits + 15, '0', sizeof result.digits - 15);
  for (int i = 13; i > 0; i -= 2, shown /= 100)
    std::memcpy(result.digits + i, kTwoDigits + 2 * (shown % 100), 2);
  result.digits[0] = static_cast<char>('0' + shown);
  return result;
}

// Writes the text into out, which holds kFormatBuffer bytes: digits are
// copied sixteen at a time, whatever of them the text keeps.
constexpr std::size_t kFormatBuffer = 48;
std::size_t Format(Extended value, char *out) {
  char *p = out;
  if (IsNaN(value)) return std::memcpy(p, "NAN", 3), 3;
  if (value.SignBit()) *p++ = '-'; // a zero's sign is dropped below
  if (IsInfinite(value)) return std::memcpy(p, "INF", 3), static_cast<std::size_t>(p - out) + 3;
  if (value.BiasedExponent() == 0) return *out = '0', 1; // zeros and denormals; no "-0"

  const FifteenDigits form = ToFifteenDigits(Abs(value));
  const char *const d = form.digits;
  const int e = form.exponent;
  int k = 15;
  while (k > 1 && d[k - 1] == '0') --k;
  // Digits from..from+count on, as far as the text needs them.
  const auto digits = [&](int from, int count) {
    std::memcpy(p, d + from, 16);
    p += count;
  };

  const char mark = DecimalMark();
  if (e >= -3 && e <= 15) {
    if (e >= 1) {
      digits(0, e); // the places past the 15th are '0's
      if (k > e) {
        *p++ = mark;
        digits(e, k - e);
      }
    } else {
      *p++ = '0';
      *p++ = mark;
      std::memcpy(p, "000", 3);
      p += -e;
      digits(0, k);
    }
  } else {
    *p++ = d[0];
    if (k > 1) {
      *p++ = mark;
      digits(1, k - 1);
    }
    *p++ = 'E';
    int power = e - 1;
    if (power < 0) {
      *p++ = '-';
      power = -power;
    }
    char reversed[8];
    int n = 0;
    do reversed[n++] = static_cast<char>('0' + power % 10);
    while ((power /= 10) != 0);
    while (n > 0) *p++ = reversed[--n];
  }
  return static_cast<std::size_t>(p - out);
}

} // namespace

std::string NumberToText(Extended value) {
  static_assert(kFormatBuffer >= kMaxNumberTextLength + 16);
  char buffer[kFormatBuffer];
  return std::string(buffer, Format(value, buffer));
}

} // namespace zentrel
