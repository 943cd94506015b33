// The x87's own 80-bit type, where the processor has one: the oracle for
// Extended in tests and the baseline in benchmarks.
#pragma once

#include "figures/extended.h"

#include <cfloat>
#include <cstring>

#if defined(__x86_64__) && LDBL_MANT_DIG == 64
#define ZENTREL_HAVE_X87 1

namespace zentrel::test {

// The x87 type holds the same 10 bytes, little-endian.
inline long double ToX87(Extended value) {
  const ExtendedBits bits = ToBits(value);
  long double x = 0;
  std::memcpy(&x, &bits.significand, 8);
  std::memcpy(reinterpret_cast<char *>(&x) + 8, &bits.signAndExponent, 2);
  return x;
}
inline Extended FromX87(long double x) {
  ExtendedBits bits{};
  std::memcpy(&bits.significand, &x, 8);
  std::memcpy(&bits.signAndExponent, reinterpret_cast<const char *>(&x) + 8, 2);
  return FromBits(bits);
}

} // namespace zentrel::test

#endif
