#include "figures/extended.h"

#include "figures/round_and_pack.h"
#include "figures/wide.h"

#include <utility>

namespace zentrel {
namespace {

using detail::RoundAndPack;
using detail::SignedInfinity;
using detail::SignedZero;
using wide::U128;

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

// Neither operand zero, denormal, infinite nor a NaN: what the figures
// nearly always meet, tested in one go before the special cases.
bool BothNormal(Extended a, Extended b) {
  const auto normal = [](Extended v) {
    return static_cast<unsigned>(v.BiasedExponent() - 1) < Extended::kMaxBiasedExponent - 1u;
  };
  return normal(a) && normal(b);
}

} // namespace

// A NaN subtrahend keeps its sign, so it is not negated for the sum.
Extended operator-(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  return a + -b;
}

Extended operator+(Extended a, Extended b) {
  if (!BothNormal(a, b)) [[unlikely]] {
    if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
    if (IsInfinite(a) || IsInfinite(b)) {
      if (IsInfinite(a) && IsInfinite(b) && a.SignBit() != b.SignBit())
        return Extended::DefaultNaN();
      return IsInfinite(a) ? a : b;
    }
    if (IsZero(a) || IsZero(b)) {
      if (IsZero(a) && IsZero(b)) return SignedZero(a.SignBit() && b.SignBit());
      return IsZero(a) ? b : a;
    }
  }
  Unpacked x = Unpack(a), y = Unpack(b);
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand))
    std::swap(x, y); // x has the larger magnitude
  // Significands at bits 126..63, one bit of headroom for a carry.
  const U128 larger = {x.significand >> 1, x.significand << 63};
  const U128 smaller =
      wide::ShiftRightSticky({y.significand >> 1, y.significand << 63}, x.exponent - y.exponent);
  U128 sum;
  if (x.negative == y.negative) {
    sum = wide::Add(larger, smaller);
  } else {
    sum = wide::Subtract(larger, smaller);
    if (sum == U128{0, 0}) return Extended(); // an exact cancellation is +0
  }
  // Value = sum × 2^(x.exponent - 126); bring the leading bit to bit 127.
  const int leading = 127 - wide::CountLeadingZeros(sum);
  const int exponent = x.exponent + (leading - 126);
  // A left shift only happens after a cancellation, where the sticky bit
  // (if any) stays well below the rounding position.
  sum = wide::ShiftLeft(sum, 127 - leading);
  return RoundAndPack(x.negative, exponent, sum.high, sum.low);
}

Extended operator*(Extended a, Extended b) {
  const bool negative = a.SignBit() != b.SignBit();
  if (!BothNormal(a, b)) [[unlikely]] {
    if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
    if (IsInfinite(a) || IsInfinite(b)) {
      if (IsZero(a) || IsZero(b)) return Extended::DefaultNaN();
      return SignedInfinity(negative);
    }
    if (IsZero(a) || IsZero(b)) return SignedZero(negative);
  }
  const Unpacked x = Unpack(a), y = Unpack(b);
  U128 product = wide::Multiply(x.significand, y.significand); // in [2^126, 2^128)
  int exponent = x.exponent + y.exponent + 1;
  if ((product.high >> 63) == 0) {
    product = wide::ShiftLeft(product, 1);
    --exponent;
  }
  return RoundAndPack(negative, exponent, product.high, product.low);
}

Extended operator/(Extended a, Extended b) {
  const bool negative = a.SignBit() != b.SignBit();
  if (!BothNormal(a, b)) [[unlikely]] {
    if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
    if (IsInfinite(a)) return IsInfinite(b) ? Extended::DefaultNaN() : SignedInfinity(negative);
    if (IsInfinite(b)) return SignedZero(negative);
    if (IsZero(b)) return IsZero(a) ? Extended::DefaultNaN() : SignedInfinity(negative);
    if (IsZero(a)) return SignedZero(negative);
  }
  const Unpacked x = Unpack(a), y = Unpack(b);
  if (x.significand >= y.significand) { // 65 quotient bits, the lowest one the rounding bit
    const wide::Division d = wide::Divide(x.significand - y.significand, 0, y.significand);
    const std::uint64_t low = (d.quotient << 63) | (d.remainder != 0 ? 1 : 0);
    return RoundAndPack(negative, x.exponent - y.exponent, kLeadingBit | (d.quotient >> 1), low);
  }
  // 64 quotient bits: one more for rounding, then the rest is sticky.
  const wide::Division d = wide::Divide(x.significand, 0, y.significand);
  // Twice the remainder against the divisor, without leaving 64 bits.
  const std::uint64_t shortfall = y.significand - d.remainder;
  const bool roundBit = d.remainder >= shortfall;
  const bool sticky = roundBit ? d.remainder != shortfall : d.remainder != 0;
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
  const int ex = x.signAndExponent & 0x7FFF, ey = y.signAndExponent & 0x7FFF;
  if (ex == ey && x.significand == y.significand) return std::partial_ordering::equivalent;
  const bool less = ex != ey ? ex < ey : x.significand < y.significand;
  return less != a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
}

std::uint64_t TruncateToUint64(Extended value) {
  if (value.BiasedExponent() < Extended::kExponentBias) return 0;
  const int exponent = value.BiasedExponent() - Extended::kExponentBias; // 0..63
  return value.ToBits().significand >> (63 - exponent);
}

} // namespace zentrel
