// The one rounding every Extended result goes through: the arithmetic's
// and the conversion's from text alike.
#pragma once

#include "figures/extended.h"
#include "figures/wide.h"

#include <cstdint>

namespace zentrel::detail {

// A denormal rounded up into bit 63 is the smallest normal: FromBits reads
// that pattern so.
inline Extended Pack(bool negative, int biasedExponent, std::uint64_t significand) {
  return Extended::FromBits(
      {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biasedExponent), significand});
}

inline Extended SignedZero(bool negative) { return negative ? -Extended() : Extended(); }
inline Extended SignedInfinity(bool negative) {
  return negative ? -Extended::Infinity() : Extended::Infinity();
}

// (high + low / 2^64) × 2^(exponent - 63), high's bit 63 set, rounded once
// to the format: to nearest, ties to even, below the smallest normal to the
// denormal grid, past the largest finite to infinity. Any bit of the exact
// value below low must already be ORed into low's bit 0.
inline Extended RoundAndPack(bool negative, int exponent, std::uint64_t high, std::uint64_t low) {
  int biased = exponent + Extended::kExponentBias;
  if (biased >= Extended::kMaxBiasedExponent) return SignedInfinity(negative);
  if (biased <= 0) { // onto the denormal grid
    const wide::U128 shifted = wide::ShiftRightSticky({high, low}, 1 - biased);
    high = shifted.high;
    low = shifted.low;
    biased = 0;
  }
  const bool roundBit = (low >> 63) != 0;
  const bool sticky = (low << 1) != 0;
  if (roundBit && (sticky || (high & 1) != 0)) {
    if (++high == 0) { // carried out of the significand
      high = 1ull << 63;
      if (++biased == Extended::kMaxBiasedExponent) return SignedInfinity(negative);
    }
  }
  if (high == 0) return SignedZero(negative);
  return Pack(negative, biased, high);
}

} // namespace zentrel::detail
