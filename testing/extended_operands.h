// Random Extended operands drawn to reach every path of the arithmetic:
// the whole exponent range, denormals and the specials, and pairs whose
// result lands near overflow or underflow, ties at the 64th bit, or cancels.
#pragma once

#include "figures/extended.h"

#include <cstdint>
#include <random>
#include <utility>

namespace zentrel::test {

enum class Operation { kAdd, kSubtract, kMultiply, kDivide, kCompare };

class OperandGenerator {
public:
  explicit OperandGenerator(std::uint64_t seed) : random_(seed) {}

  std::pair<Extended, Extended> Pair(Operation operation) {
    const Extended a = Any();
    if (Chance(4)) return {a, Any()};
    return {a, Related(a, operation)};
  }

  Extended Any() {
    switch (Uniform(0, 9)) {
    case 0: return Special();
    case 1:
    case 2: return WithExponent(Uniform(kMinNormal - 66, kMinNormal)); // denormals
    default: return WithExponent(Uniform(kMinNormal, kMaxFinite));
    }
  }

private:
  static constexpr int kMinNormal = 1 - Extended::kExponentBias;
  static constexpr int kMaxFinite = Extended::kExponentBias;

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int oneIn) { return Uniform(1, oneIn) == 1; }
  bool Sign() { return (random_() & 1) != 0; }

  // Full, sparse (exact products and ties) or with long runs of ones.
  std::uint64_t Significand() {
    std::uint64_t bits = random_() | 1ull << 63;
    switch (Uniform(0, 3)) {
    case 0: return bits & ~0ull << Uniform(0, 63);
    case 1: return bits | ((1ull << Uniform(0, 63)) - 1);
    default: return bits;
    }
  }

  // A finite value whose leading bit is worth 2^exponent; below the normal
  // range the significand is cut to the denormal grid.
  Extended WithExponent(int exponent) {
    std::uint64_t significand = Significand();
    int biased = exponent + Extended::kExponentBias;
    if (biased <= 0) {
      const int shift = 1 - biased;
      significand = shift >= 64 ? 1 : significand >> shift;
      biased = 0;
    }
    return Signed({static_cast<std::uint16_t>(biased), significand});
  }

  Extended Signed(ExtendedBits bits) {
    if (Sign()) bits.signAndExponent |= 0x8000;
    return FromBits(bits);
  }

  Extended Special() {
    constexpr std::uint64_t kTop = 1ull << 63;
    switch (Uniform(0, 8)) {
    case 0: return Signed({0, 0});
    case 1: return Signed({0, 1});                                         // smallest denormal
    case 2: return Signed({0, kTop - 1});                                  // largest denormal
    case 3: return Signed({1, kTop});                                      // smallest normal
    case 4: return Signed({0x7FFE, ~0ull});                                // largest finite
    case 5: return Signed({0x7FFF, kTop});                                 // infinity
    case 6: return Signed({0x7FFF, kTop | 1ull << 62 | (random_() >> 2)}); // quiet NaN
    case 7: return Signed({0x7FFF, kTop | ((random_() >> 2) | 1)});        // signalling NaN
    default: return Signed({0x3FFF, kTop});                                // one
    }
  }

  // An operand that, with a, leads the result somewhere interesting.
  Extended Related(Extended a, Operation operation) {
    const int ea = a.BiasedExponent() - Extended::kExponentBias;
    switch (operation) {
    case Operation::kAdd:
    case Operation::kSubtract:
    case Operation::kCompare:
      if (Chance(3)) { // nearly a itself: cancellation, or an equal pair
        ExtendedBits bits = a.ToBits();
        bits.significand ^= random_() >> Uniform(1, 63);
        if (Chance(2)) bits.signAndExponent ^= 0x8000;
        return FromBits(bits);
      }
      return WithExponent(ea + Uniform(-70, 70));
    case Operation::kMultiply:
    case Operation::kDivide: {
      // Aim the result's exponent at overflow, at underflow, or anywhere.
      int target;
      switch (Uniform(0, 2)) {
      case 0: target = kMaxFinite + Uniform(-3, 2); break;
      case 1: target = kMinNormal + Uniform(-68, 3); break;
      default: target = Uniform(kMinNormal, kMaxFinite); break;
      }
      int eb = operation == Operation::kMultiply ? target - ea : ea - target;
      if (eb < kMinNormal - 66 || eb > kMaxFinite) eb = Uniform(kMinNormal - 66, kMaxFinite);
      return WithExponent(eb);
    }
    }
    return Any();
  }

  std::mt19937_64 random_;
};

} // namespace zentrel::test
