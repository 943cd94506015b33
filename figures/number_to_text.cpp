#include "figures/extended_math.h"

#include <cstdint>
#include <cstring>

namespace zentrel {
namespace {

constexpr int kExponentBias = 16383;
constexpr Extended kTwoTo63 = 0x1p63L;
constexpr Extended kTenTo17 = 1e17L; // exact
constexpr Extended kTenTo18 = 1e18L; // exact

// Nearest integer, ties to even, under the loaded environment. Values from
// 2^63 up are integers already.
Extended RoundToInteger(Extended x) { return x < kTwoTo63 ? (x + kTwoTo63) - kTwoTo63 : x; }

int BiasedExponent(Extended x) {
  unsigned char bytes[sizeof(Extended)];
  std::memcpy(bytes, &x, sizeof bytes);
  return ((bytes[9] & 0x7F) << 8) | bytes[8];
}

// The value as 0.d1...d18 × 10^exponent, d1 non-zero.
struct EighteenDigits {
  char digits[18];
  int exponent;
};

EighteenDigits ToEighteenDigits(Extended magnitude) {
  const int leadingBit = BiasedExponent(magnitude) - kExponentBias;
  // floor(p × log10 2) + 1, with log10 2 ≈ 19728 / 2^16; >> floors negatives too.
  int exponent = ((leadingBit * 19728) >> 16) + 1;
  Extended scaled;
  for (;;) {
    scaled = RoundToInteger(detail::ScaleByPowerOfTen(magnitude, 18 - exponent));
    if (scaled >= kTenTo17) break;
    --exponent;
  }
  if (scaled >= kTenTo18) {
    scaled = RoundToInteger(scaled / 10);
    ++exponent;
  }
  auto integer = static_cast<std::uint64_t>(scaled);
  if (integer == 1000000000000000000u) { // a tie rounded up past 18 digits
    integer /= 10;
    ++exponent;
  }
  EighteenDigits result;
  result.exponent = exponent;
  for (int i = 17; i >= 0; --i, integer /= 10)
    result.digits[i] = static_cast<char>('0' + integer % 10);
  return result;
}

std::size_t Format(Extended value, char *out) {
  char *p = out;
  if (std::isnan(value)) return std::memcpy(p, "NAN", 3), 3;
  if (value < 0) *p++ = '-';
  if (std::isinf(value)) return std::memcpy(p, "INF", 3), static_cast<std::size_t>(p - out) + 3;
  if (BiasedExponent(value) == 0) return *out = '0', 1; // zeros and denormals; no "-0"

  EighteenDigits form = ToEighteenDigits(value < 0 ? -value : value);
  char *const d = form.digits;
  int e = form.exponent;
  // Half up on the 16th digit of the 18-digit form, carrying through 9s.
  int k = 15;
  if (d[15] >= '5') {
    int i = 14;
    while (i >= 0 && d[i] == '9') d[i--] = '0';
    if (i < 0) {
      d[0] = '1';
      k = 1;
      ++e;
    } else {
      ++d[i];
    }
  }
  while (k > 1 && d[k - 1] == '0') --k;

  const char mark = DecimalMark();
  if (e >= -3 && e <= 15) {
    if (e >= 1) {
      for (int i = 0; i < e; ++i) *p++ = i < k ? d[i] : '0';
      if (k > e) {
        *p++ = mark;
        for (int i = e; i < k; ++i) *p++ = d[i];
      }
    } else {
      *p++ = '0';
      *p++ = mark;
      for (int i = 0; i < -e; ++i) *p++ = '0';
      for (int i = 0; i < k; ++i) *p++ = d[i];
    }
  } else {
    *p++ = d[0];
    if (k > 1) {
      *p++ = mark;
      for (int i = 1; i < k; ++i) *p++ = d[i];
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
  char buffer[kMaxNumberTextLength + 1];
  return std::string(buffer, Format(value, buffer));
}

} // namespace zentrel
