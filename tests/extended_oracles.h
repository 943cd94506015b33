// What Extended arithmetic must give, from two independent sources: the x87
// itself where there is one, and GNU MPFR set to the x87's format anywhere.
#pragma once

#include "figures/extended.h"
#include "testing/extended_operands.h"
#include "testing/x87.h"

#include <cstdlib>
#include <ostream>
#include <string>

// Before mpfr.h, so that it declares the uintmax_t functions: unsigned long
// is 32 bits on 32-bit processors.
#include <cstdint>
#include <inttypes.h>
#include <mpfr.h>

namespace zentrel {

// Printed as the x87 pattern, so a failure shows the bits that differ.
inline void PrintTo(Extended value, std::ostream *out) {
  const ExtendedBits bits = ToBits(value);
  *out << std::hex << "{0x" << bits.signAndExponent << ", 0x" << bits.significand << "}"
       << std::dec;
}

} // namespace zentrel

namespace zentrel::test {

// Landmarks of the format.
inline constexpr Extended kSmallestDenormal = Extended::FromBits({0, 1});
inline constexpr Extended kSmallestNormal = Extended::FromBits({1, 1ull << 63});
inline constexpr Extended kLargestFinite = Extended::FromBits({0x7FFE, ~0ull});

// How many random cases a differential test draws: a million, unless
// ZENTREL_DIFFERENTIAL_COUNT says otherwise (for long runs).
inline std::uint64_t DifferentialCount() {
  const char *count = std::getenv("ZENTREL_DIFFERENTIAL_COUNT");
  return count != nullptr ? std::strtoull(count, nullptr, 10) : 1'000'000;
}

inline bool SameBits(Extended a, Extended b) { return ToBits(a) == ToBits(b); }

#ifdef ZENTREL_HAVE_X87
inline Extended X87Result(Operation operation, Extended a, Extended b) {
  const long double x = ToX87(a), y = ToX87(b);
  switch (operation) {
  case Operation::kAdd: return FromX87(x + y);
  case Operation::kSubtract: return FromX87(x - y);
  case Operation::kMultiply: return FromX87(x * y);
  case Operation::kDivide: return FromX87(x / y);
  case Operation::kCompare: break;
  }
  return Extended::DefaultNaN();
}
#endif

// MPFR at 64 bits with the x87's exponent range and gradual underflow. Its
// NaNs carry no payload, so only their being NaN can be compared.
class Mpfr {
public:
  Mpfr() {
    mpfr_set_emin(-16444); // 2^-16445, the smallest denormal, is 0.1 × 2^-16444
    mpfr_set_emax(16384);
    mpfr_inits2(64, x_, y_, r_, static_cast<mpfr_ptr>(nullptr));
  }
  ~Mpfr() {
    mpfr_clears(x_, y_, r_, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
  }
  Mpfr(const Mpfr &) = delete;
  Mpfr &operator=(const Mpfr &) = delete;

  Extended Result(Operation operation, Extended a, Extended b) {
    Set(x_, a);
    Set(y_, b);
    int ternary = 0;
    switch (operation) {
    case Operation::kAdd: ternary = mpfr_add(r_, x_, y_, MPFR_RNDN); break;
    case Operation::kSubtract: ternary = mpfr_sub(r_, x_, y_, MPFR_RNDN); break;
    case Operation::kMultiply: ternary = mpfr_mul(r_, x_, y_, MPFR_RNDN); break;
    case Operation::kDivide: ternary = mpfr_div(r_, x_, y_, MPFR_RNDN); break;
    case Operation::kCompare: break;
    }
    mpfr_subnormalize(r_, ternary, MPFR_RNDN);
    return Get(r_);
  }

  // The Extended nearest a decimal text, as a compiler reads a literal.
  Extended Nearest(const char *decimal) {
    const int ternary = mpfr_strtofr(r_, decimal, nullptr, 10, MPFR_RNDN);
    mpfr_subnormalize(r_, ternary, MPFR_RNDN);
    return Get(r_);
  }

  // "d.ddd…e±x" with the given number of digits after the point, correctly
  // rounded, as printf's %e writes it.
  std::string Scientific(Extended value, int digits) {
    Set(x_, value);
    char text[64];
    mpfr_snprintf(text, sizeof text, "%.*Re", digits, x_);
    return text;
  }

  // -1, 0, 1, or 2 for unordered.
  int Compare(Extended a, Extended b) {
    Set(x_, a);
    Set(y_, b);
    if (mpfr_unordered_p(x_, y_)) return 2;
    const int order = mpfr_cmp(x_, y_);
    return (order > 0) - (order < 0);
  }

private:
  static void Set(mpfr_ptr to, Extended value) {
    const ExtendedBits bits = ToBits(value);
    const int sign = value.SignBit() ? -1 : 1;
    switch (Classify(value)) {
    case ExtendedClass::kZero: mpfr_set_zero(to, sign); return;
    case ExtendedClass::kInfinite: mpfr_set_inf(to, sign); return;
    case ExtendedClass::kNaN: mpfr_set_nan(to); return;
    default: break;
    }
    const int biased = value.BiasedExponent() == 0 ? 1 : value.BiasedExponent();
    mpfr_set_uj_2exp(to, bits.significand, biased - Extended::kExponentBias - 63, MPFR_RNDN);
    if (sign < 0) mpfr_neg(to, to, MPFR_RNDN);
  }

  static Extended Get(mpfr_srcptr from) {
    const bool negative = mpfr_signbit(from) != 0;
    if (mpfr_nan_p(from)) return Extended::DefaultNaN();
    if (mpfr_inf_p(from)) return negative ? -Extended::Infinity() : Extended::Infinity();
    if (mpfr_zero_p(from)) return negative ? -Extended() : Extended();
    // from = 0.1b...b × 2^e, 64 bits: the leading bit is worth 2^(e - 1).
    mpfr_t magnitude;
    mpfr_init2(magnitude, 64);
    mpfr_abs(magnitude, from, MPFR_RNDN);
    const long exponent = mpfr_get_exp(magnitude) - 1;
    mpfr_set_exp(magnitude, 64);
    const std::uint64_t significand = mpfr_get_uj(magnitude, MPFR_RNDN);
    mpfr_clear(magnitude);
    int biased = static_cast<int>(exponent) + Extended::kExponentBias;
    std::uint64_t stored = significand;
    if (biased <= 0) { // subnormalized, so the shift loses nothing
      stored >>= 1 - biased;
      biased = 0;
    }
    return FromBits({static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), stored});
  }

  mpfr_t x_, y_, r_;
};

inline Extended Nearest(const char *decimal) { return Mpfr().Nearest(decimal); }

} // namespace zentrel::test
