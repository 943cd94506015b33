// Internal: the 128-bit integer operations Extended and the conversions need,
// one small function each, on a value held as two 64-bit halves.
//
// `portable` holds every operation on 64-bit integers only, for any C++20
// compiler on any processor. Where the compiler has a 128-bit integer,
// `native` writes again on it (and on one x86-64 instruction) the operations
// that measure faster so, and takes the others from `portable`. The figures
// use `native` where it exists, unless ZENTREL_PORTABLE_WIDE forces
// `portable` everywhere, as CI does to check it against the x87. The tests
// check both against each other; the benchmark measures both.
//
// This is the one place where the processor may show: nothing else in
// figures/ depends on the word size, the byte order or the instruction set.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace zentrel::wide {

struct U128 {
  std::uint64_t high, low;
  friend constexpr bool operator==(U128, U128) = default;
};

// The bits of a 64 × 128-bit product: the top 128 and the lowest 64.
struct U192 {
  U128 top;
  std::uint64_t low;
};

struct Division {
  std::uint64_t quotient, remainder;
};

namespace portable {

constexpr U128 Add(U128 a, U128 b) {
  const std::uint64_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low), low};
}

constexpr U128 Subtract(U128 a, U128 b) {
  return {a.high - b.high - (a.low < b.low), a.low - b.low};
}

// For n from 0 to 127.
constexpr U128 ShiftLeft(U128 value, int n) {
  if (n == 0) return value;
  if (n >= 64) return {value.low << (n - 64), 0};
  return {(value.high << n) | (value.low >> (64 - n)), value.low << n};
}

// Shifts right by n ≥ 0 with every bit shifted out ORed into bit 0.
constexpr U128 ShiftRightSticky(U128 value, int n) {
  if (n == 0) return value;
  if (n < 64) {
    const bool lost = (value.low << (64 - n)) != 0;
    return {value.high >> n, (value.high << (64 - n)) | (value.low >> n) | lost};
  }
  if (n == 64) return {0, value.high | (value.low != 0)};
  if (n < 128) {
    const bool lost = ((value.high << (128 - n)) | value.low) != 0;
    return {0, (value.high >> (n - 64)) | lost};
  }
  return {0, (value.high | value.low) != 0};
}

constexpr int CountLeadingZeros(U128 value) {
  return value.high != 0 ? std::countl_zero(value.high) : 64 + std::countl_zero(value.low);
}

// The full product, from four 32 × 32-bit ones.
constexpr U128 Multiply(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow32 = 0xFFFFFFFF;
  const std::uint64_t a0 = a & kLow32, a1 = a >> 32, b0 = b & kLow32, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  // The cross products are split at bit 32, so no column sum overflows.
  const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kLow32)};
}

constexpr U192 Multiply(std::uint64_t a, U128 b) {
  const U128 low = Multiply(a, b.low);
  return {Add(Multiply(a, b.high), {0, low.high}), low.low};
}

// (high × 2^64 + low) ÷ divisor, for high < divisor so that the quotient
// fits in 64 bits: long division in two 32-bit digits on the normalised
// divisor, each digit estimated from the top halves and corrected at most
// twice.
constexpr Division Divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  constexpr std::uint64_t kBase = 1ull << 32;
  const int shift = std::countl_zero(divisor);
  divisor <<= shift;
  const std::uint64_t divisorHigh = divisor >> 32, divisorLow = divisor & (kBase - 1);
  const std::uint64_t top = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
  low <<= shift;
  const auto digit = [&](std::uint64_t partial, std::uint64_t next) {
    std::uint64_t q = partial / divisorHigh, rest = partial % divisorHigh;
    while (q >= kBase || q * divisorLow > ((rest << 32) | next)) {
      --q;
      rest += divisorHigh;
      if (rest >= kBase) break;
    }
    return q;
  };
  const std::uint64_t q1 = digit(top, low >> 32);
  const std::uint64_t partial = (top << 32) + (low >> 32) - q1 * divisor; // < divisor
  const std::uint64_t q0 = digit(partial, low & (kBase - 1));
  const std::uint64_t remainder = (partial << 32) + (low & (kBase - 1)) - q0 * divisor;
  return {(q1 << 32) | q0, remainder >> shift};
}

} // namespace portable

#if defined(__SIZEOF_INT128__)
namespace native {

__extension__ typedef unsigned __int128 u128;

constexpr u128 Join(U128 value) { return (static_cast<u128>(value.high) << 64) | value.low; }
constexpr U128 Split(u128 value) {
  return {static_cast<std::uint64_t>(value >> 64), static_cast<std::uint64_t>(value)};
}

// These measure faster on the halves (on x86-64).
using portable::Add;
using portable::CountLeadingZeros;
using portable::ShiftRightSticky;
using portable::Subtract;

constexpr U128 ShiftLeft(U128 value, int n) { return Split(Join(value) << n); }

constexpr U128 Multiply(std::uint64_t a, std::uint64_t b) {
  return Split(static_cast<u128>(a) * b);
}

constexpr U192 Multiply(std::uint64_t a, U128 b) {
  const u128 low = static_cast<u128>(a) * b.low;
  return {Split(static_cast<u128>(a) * b.high + (low >> 64)), static_cast<std::uint64_t>(low)};
}

inline Division Divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
#if defined(__x86_64__)
  // One divq, where the library's 128-bit division is a general loop.
  std::uint64_t quotient, remainder;
  asm("divq %[divisor]"
      : "=a"(quotient), "=d"(remainder)
      : "a"(low), "d"(high), [divisor] "rm"(divisor)
      : "cc");
  return {quotient, remainder};
#else
  const u128 dividend = Join({high, low});
  return {static_cast<std::uint64_t>(dividend / divisor),
          static_cast<std::uint64_t>(dividend % divisor)};
#endif
}

} // namespace native
#endif

// Eight bytes as a little-endian word, whatever the processor's order.
inline std::uint64_t LoadLittleEndian(const char *bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) {
    word = ((word & 0x00FF00FF00FF00FF) << 8) | ((word >> 8) & 0x00FF00FF00FF00FF);
    word = ((word & 0x0000FFFF0000FFFF) << 16) | ((word >> 16) & 0x0000FFFF0000FFFF);
    word = (word << 32) | (word >> 32);
  }
  return word;
}

#if defined(__SIZEOF_INT128__) && !defined(ZENTREL_PORTABLE_WIDE)
using namespace native;
#else
using namespace portable;
#endif

} // namespace zentrel::wide
