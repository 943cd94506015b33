// Extended: the 80-bit number every figure is computed in, in software so
// that every processor gives the same bits. Sign, 15-bit exponent and a
// 64-bit significand with an explicit leading bit; each operation is rounded
// once, to nearest with ties to even, with gradual underflow to denormals,
// overflow to infinity and signed zeros. Operations never trap: callers look
// at the result (see extended_math.h).
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

namespace zentrel {

// The 80-bit pattern: sign bit and biased exponent, then the significand.
struct ExtendedBits {
  std::uint16_t signAndExponent;
  std::uint64_t significand;
  friend bool operator==(const ExtendedBits &, const ExtendedBits &) = default;
};

class Extended {
public:
  static constexpr int kExponentBias = 16383;
  static constexpr std::uint16_t kMaxBiasedExponent = 0x7FFF;

  constexpr Extended() = default; // +0

  // Every integer of up to 64 bits is exact.
  template <std::integral T> constexpr Extended(T value) { // NOLINT: a number converts implicitly
    if constexpr (std::is_signed_v<T>) {
      const bool negative = value < 0;
      *this = FromMagnitude(negative ? 0ull - static_cast<std::uint64_t>(value)
                                     : static_cast<std::uint64_t>(value));
      if (negative) signAndExponent_ |= 0x8000;
    } else {
      *this = FromMagnitude(value);
    }
  }

  // significand × 2^exponent, with the significand's bit 63 set; the form
  // hexadecimal constants are written in: Hex(0xA000000000000000, -60) is 10.
  static constexpr Extended Hex(std::uint64_t significand, int exponent) {
    return FromBitsUnchecked(
        {static_cast<std::uint16_t>(exponent + 63 + kExponentBias), significand});
  }

  // Patterns the x87 has no number for are read as it reads them: an
  // unnormal, pseudo-infinity or pseudo-NaN is the default NaN, and a
  // pseudo-denormal is the normal number of the same value.
  static constexpr Extended FromBits(ExtendedBits bits) {
    const std::uint16_t exponent = bits.signAndExponent & kMaxBiasedExponent;
    const bool leadingBit = (bits.significand >> 63) != 0;
    if (exponent == 0 && leadingBit) bits.signAndExponent |= 1; // pseudo-denormal
    if (exponent != 0 && !leadingBit) return DefaultNaN();
    return FromBitsUnchecked(bits);
  }
  constexpr ExtendedBits ToBits() const {
    return {static_cast<std::uint16_t>(signAndExponent_), significand_};
  }

  static constexpr Extended Infinity() {
    return Hex(1ull << 63, kMaxBiasedExponent - kExponentBias - 63);
  }
  // The NaN an invalid operation gives (the x87's "real indefinite").
  static constexpr Extended DefaultNaN() { return FromBitsUnchecked({0xFFFF, 0xC000000000000000}); }

  constexpr int BiasedExponent() const { return signAndExponent_ & kMaxBiasedExponent; }
  constexpr bool SignBit() const { return (signAndExponent_ >> 15) != 0; }

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
  constexpr Extended operator-() const {
    Extended negated = *this;
    negated.signAndExponent_ ^= 0x8000;
    return negated;
  }
  // IEEE comparisons: -0 equals +0, a NaN is unordered even with itself.
  friend std::partial_ordering operator<=>(Extended a, Extended b);
  friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

private:
  static constexpr Extended FromBitsUnchecked(ExtendedBits bits) {
    Extended value;
    value.signAndExponent_ = bits.signAndExponent;
    value.significand_ = bits.significand;
    return value;
  }
  static constexpr Extended FromMagnitude(std::uint64_t magnitude) {
    if (magnitude == 0) return Extended();
    const int shift = std::countl_zero(magnitude);
    return Hex(magnitude << shift, -shift);
  }

  // Held in a full word, upper bits zero: a 16-bit field leaves padding that
  // the compiler fills through memory when an Extended is returned in
  // registers, and the reload then waits for the narrow store.
  std::uint64_t signAndExponent_ = 0;
  std::uint64_t significand_ = 0;
};

inline ExtendedBits ToBits(Extended value) { return value.ToBits(); }
inline Extended FromBits(ExtendedBits bits) { return Extended::FromBits(bits); }

enum class ExtendedClass { kZero, kDenormal, kNormal, kInfinite, kNaN };
constexpr ExtendedClass Classify(Extended value) {
  const ExtendedBits bits = value.ToBits();
  switch (value.BiasedExponent()) {
  case 0: return bits.significand == 0 ? ExtendedClass::kZero : ExtendedClass::kDenormal;
  case Extended::kMaxBiasedExponent:
    return bits.significand << 1 == 0 ? ExtendedClass::kInfinite : ExtendedClass::kNaN;
  default: return ExtendedClass::kNormal;
  }
}
constexpr bool IsNaN(Extended value) { return Classify(value) == ExtendedClass::kNaN; }
constexpr bool IsInfinite(Extended value) { return Classify(value) == ExtendedClass::kInfinite; }
constexpr Extended Abs(Extended value) { return value.SignBit() ? -value : value; }

// The integer part, for values from 0 up to but not including 2^64.
std::uint64_t TruncateToUint64(Extended value);

} // namespace zentrel
