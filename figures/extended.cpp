#include "figures/extended.h"

#include <utility>

namespace zentrel {
namespace {

// 128-bit products and quotients, as GCC and Clang provide them.
__extension__ typedef unsigned __int128 u128;

constexpr std::uint64_t kLeadingBit = 1ull << 63;

// A finite, non-zero operand as significand × 2^(exponent - 63), the
// significand's bit 63 set: denormals are normalised on the way in.
struct Unpacked {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Unpacked Unpack(Extended value) {
  const ExtendedBits bits = value.ToBits();
  int exponent = value.BiasedExponent();
  std::uint64_t significand = bits.significand;
  if (exponent == 0) { // denormal: the exponent of the smallest normal
    const int shift = std::countl_zero(significand);
    significand <<= shift;
    exponent = 1 - shift;
  }
  return {value.SignBit(), exponent - Extended::kExponentBias, significand};
}

// A denormal rounded up into bit 63 is the smallest normal: FromBits reads
// that pattern so.
Extended Make(bool negative, int biasedExponent, std::uint64_t significand) {
  return Extended::FromBits(
      {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biasedExponent), significand});
}

Extended Zero(bool negative) { return negative ? -Extended() : Extended(); }
Extended Infinity(bool negative) { return negative ? -Extended::Infinity() : Extended::Infinity(); }

// Shifts right by n with every lost bit ORed into bit 0.
u128 ShiftRightSticky(u128 value, int n) {
  if (n == 0) return value;
  if (n >= 128) return value != 0;
  return (value >> n) | ((value << (128 - n)) != 0);
}

struct Division {
  std::uint64_t quotient, remainder;
};

// 2^64 × high ÷ divisor, for high < divisor so that the quotient fits.
Division DivideWide(std::uint64_t high, std::uint64_t divisor) {
#if defined(__x86_64__) && !defined(ZENTREL_PORTABLE_ONLY)
  // One divq instead of the library's general 128-bit division. The sanitizer
  // build and other processors take the portable form; the same differential
  // tests check both.
  std::uint64_t quotient, remainder;
  asm("divq %[divisor]"
      : "=a"(quotient), "=d"(remainder)
      : "a"(std::uint64_t{0}), "d"(high), [divisor] "rm"(divisor)
      : "cc");
  return {quotient, remainder};
#else
  const u128 dividend = static_cast<u128>(high) << 64;
  return {static_cast<std::uint64_t>(dividend / divisor),
          static_cast<std::uint64_t>(dividend % divisor)};
#endif
}

// (high + low / 2^64) × 2^(exponent - 63), high's bit 63 set, rounded once
// to the format: to nearest, ties to even, below the smallest normal to the
// denormal grid, past the largest finite to infinity. Any bit of the exact
// value below low must already be ORed into low's bit 0.
Extended RoundAndPack(bool negative, int exponent, std::uint64_t high, std::uint64_t low) {
  int biased = exponent + Extended::kExponentBias;
  if (biased >= Extended::kMaxBiasedExponent) return Infinity(negative);
  if (biased <= 0) { // onto the denormal grid
    const u128 shifted = ShiftRightSticky((static_cast<u128>(high) << 64) | low, 1 - biased);
    high = static_cast<std::uint64_t>(shifted >> 64);
    low = static_cast<std::uint64_t>(shifted);
    biased = 0;
  }
  const bool roundBit = (low >> 63) != 0;
  const bool sticky = (low << 1) != 0;
  if (roundBit && (sticky || (high & 1) != 0)) {
    if (++high == 0) { // carried out of the significand
      high = kLeadingBit;
      if (++biased == Extended::kMaxBiasedExponent) return Infinity(negative);
    }
  }
  if (high == 0) return Zero(negative);
  return Make(negative, biased, high);
}

// The NaN an operation with a NaN operand gives, as the x87 chooses it: a
// quiet NaN over a signalling one, else the larger significand; quieted.
Extended PropagateNaN(Extended a, Extended b) {
  constexpr std::uint64_t kQuiet = 1ull << 62;
  Extended chosen = IsNaN(a) ? a : b;
  if (IsNaN(a) && IsNaN(b)) {
    const std::uint64_t sa = a.ToBits().significand, sb = b.ToBits().significand;
    const bool aQuiet = (sa & kQuiet) != 0, bQuiet = (sb & kQuiet) != 0;
    if (aQuiet != bQuiet)
      chosen = aQuiet ? a : b;
    else if (sb > sa || (sb == sa && !b.SignBit()))
      chosen = b;
    else
      chosen = a;
  }
  const ExtendedBits bits = chosen.ToBits();
  return Extended::FromBits({bits.signAndExponent, bits.significand | kQuiet});
}

bool IsZero(Extended value) { return Classify(value) == ExtendedClass::kZero; }

} // namespace

// A NaN subtrahend keeps its sign, so it is not negated for the sum.
Extended operator-(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  return a + -b;
}

Extended operator+(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  if (IsInfinite(a) || IsInfinite(b)) {
    if (IsInfinite(a) && IsInfinite(b) && a.SignBit() != b.SignBit()) return Extended::DefaultNaN();
    return IsInfinite(a) ? a : b;
  }
  if (IsZero(a) || IsZero(b)) {
    if (IsZero(a) && IsZero(b)) return Zero(a.SignBit() && b.SignBit());
    return IsZero(a) ? b : a;
  }
  Unpacked x = Unpack(a), y = Unpack(b);
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand))
    std::swap(x, y); // x has the larger magnitude
  // Significands at bits 126..63, one bit of headroom for a carry.
  const u128 larger = static_cast<u128>(x.significand) << 63;
  const u128 smaller =
      ShiftRightSticky(static_cast<u128>(y.significand) << 63, x.exponent - y.exponent);
  u128 sum;
  if (x.negative == y.negative) {
    sum = larger + smaller;
  } else {
    sum = larger - smaller;
    if (sum == 0) return Extended(); // an exact cancellation is +0
  }
  // Value = sum × 2^(x.exponent - 126); bring the leading bit to bit 127.
  const int leading = 127 - (static_cast<std::uint64_t>(sum >> 64) != 0
                                 ? std::countl_zero(static_cast<std::uint64_t>(sum >> 64))
                                 : 64 + std::countl_zero(static_cast<std::uint64_t>(sum)));
  const int exponent = x.exponent + (leading - 126);
  // A left shift only happens after a cancellation, where the sticky bit
  // (if any) stays well below the rounding position.
  sum = leading == 127 ? sum : sum << (127 - leading);
  return RoundAndPack(x.negative, exponent, static_cast<std::uint64_t>(sum >> 64),
                      static_cast<std::uint64_t>(sum));
}

Extended operator*(Extended a, Extended b) {
  const bool negative = a.SignBit() != b.SignBit();
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  if (IsInfinite(a) || IsInfinite(b)) {
    if (IsZero(a) || IsZero(b)) return Extended::DefaultNaN();
    return Infinity(negative);
  }
  if (IsZero(a) || IsZero(b)) return Zero(negative);
  const Unpacked x = Unpack(a), y = Unpack(b);
  u128 product = static_cast<u128>(x.significand) * y.significand; // in [2^126, 2^128)
  int exponent = x.exponent + y.exponent + 1;
  if ((product >> 127) == 0) {
    product <<= 1;
    --exponent;
  }
  return RoundAndPack(negative, exponent, static_cast<std::uint64_t>(product >> 64),
                      static_cast<std::uint64_t>(product));
}

Extended operator/(Extended a, Extended b) {
  const bool negative = a.SignBit() != b.SignBit();
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  if (IsInfinite(a)) return IsInfinite(b) ? Extended::DefaultNaN() : Infinity(negative);
  if (IsInfinite(b)) return Zero(negative);
  if (IsZero(b)) return IsZero(a) ? Extended::DefaultNaN() : Infinity(negative);
  if (IsZero(a)) return Zero(negative);
  const Unpacked x = Unpack(a), y = Unpack(b);
  if (x.significand >= y.significand) { // 65 quotient bits, the lowest one the rounding bit
    const Division d = DivideWide(x.significand - y.significand, y.significand);
    const std::uint64_t low = (d.quotient << 63) | (d.remainder != 0 ? 1 : 0);
    return RoundAndPack(negative, x.exponent - y.exponent, kLeadingBit | (d.quotient >> 1), low);
  }
  // 64 quotient bits: one more for rounding, then the rest is sticky.
  const Division d = DivideWide(x.significand, y.significand);
  const u128 twice = static_cast<u128>(d.remainder) << 1;
  const bool roundBit = twice >= y.significand;
  const bool sticky = (roundBit ? twice - y.significand : twice) != 0;
  const std::uint64_t low = (roundBit ? kLeadingBit : 0) | (sticky ? 1 : 0);
  return RoundAndPack(negative, x.exponent - y.exponent - 1, d.quotient, low);
}

std::partial_ordering operator<=>(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return std::partial_ordering::unordered;
  if (IsZero(a) && IsZero(b)) return std::partial_ordering::equivalent;
  if (a.SignBit() != b.SignBit())
    return a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
  // Same sign: the magnitudes order as their patterns do.
  const ExtendedBits x = a.ToBits(), y = b.ToBits();
  const auto magnitude = std::pair(x.signAndExponent & 0x7FFF, x.significand) <=>
                         std::pair(y.signAndExponent & 0x7FFF, y.significand);
  if (magnitude == 0) return std::partial_ordering::equivalent;
  const bool less = magnitude < 0;
  return less != a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
}

std::uint64_t TruncateToUint64(Extended value) {
  if (value.BiasedExponent() < Extended::kExponentBias) return 0;
  const int exponent = value.BiasedExponent() - Extended::kExponentBias; // 0..63
  return value.ToBits().significand >> (63 - exponent);
}

} // namespace zentrel
