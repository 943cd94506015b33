// Internal: scaling by powers of ten in at most three rounded steps.
#pragma once

#include "figures/number_text.h"

// Nearest Extended values of the powers of ten the scaling uses: integers
// while they are exact, then significand and exponent in hexadecimal, so no
// decimal parsing stands between the table and the bits.
namespace zentrel::detail {
namespace powers {

inline constexpr Extended kUnits[32] = {
    Extended(1ull),                        // 1e0
    Extended(10ull),                       // 1e1
    Extended(100ull),                      // 1e2
    Extended(1000ull),                     // 1e3
    Extended(10000ull),                    // 1e4
    Extended(100000ull),                   // 1e5
    Extended(1000000ull),                  // 1e6
    Extended(10000000ull),                 // 1e7
    Extended(100000000ull),                // 1e8
    Extended(1000000000ull),               // 1e9
    Extended(10000000000ull),              // 1e10
    Extended(100000000000ull),             // 1e11
    Extended(1000000000000ull),            // 1e12
    Extended(10000000000000ull),           // 1e13
    Extended(100000000000000ull),          // 1e14
    Extended(1000000000000000ull),         // 1e15
    Extended(10000000000000000ull),        // 1e16
    Extended(100000000000000000ull),       // 1e17
    Extended(1000000000000000000ull),      // 1e18
    Extended::Hex(0x8AC7230489E80000, 0),  // 1e19
    Extended::Hex(0xAD78EBC5AC620000, 3),  // 1e20
    Extended::Hex(0xD8D726B7177A8000, 6),  // 1e21
    Extended::Hex(0x878678326EAC9000, 10), // 1e22
    Extended::Hex(0xA968163F0A57B400, 13), // 1e23
    Extended::Hex(0xD3C21BCECCEDA100, 16), // 1e24
    Extended::Hex(0x84595161401484A0, 20), // 1e25
    Extended::Hex(0xA56FA5B99019A5C8, 23), // 1e26
    Extended::Hex(0xCECB8F27F4200F3A, 26), // 1e27
    Extended::Hex(0x813F3978F8940984, 30), // 1e28
    Extended::Hex(0xA18F07D736B90BE5, 33), // 1e29
    Extended::Hex(0xC9F2C9CD04674EDF, 36), // 1e30
    Extended::Hex(0xFC6F7C4045812296, 39), // 1e31
};

inline constexpr Extended kThirtyTwos[16] = {
    Extended(1),
    Extended::Hex(0x9DC5ADA82B70B59E, 43),   // 1e32
    Extended::Hex(0xC2781F49FFCFA6D5, 149),  // 1e64
    Extended::Hex(0xEFB3AB16C59B14A3, 255),  // 1e96
    Extended::Hex(0x93BA47C980E98CE0, 362),  // 1e128
    Extended::Hex(0xB616A12B7FE617AA, 468),  // 1e160
    Extended::Hex(0xE070F78D3927556B, 574),  // 1e192
    Extended::Hex(0x8A5296FFE33CC930, 681),  // 1e224
    Extended::Hex(0xAA7EEBFB9DF9DE8E, 787),  // 1e256
    Extended::Hex(0xD226FC195C6A2F8C, 893),  // 1e288
    Extended::Hex(0x81842F29F2CCE376, 1000), // 1e320
    Extended::Hex(0x9FA42700DB900AD2, 1106), // 1e352
    Extended::Hex(0xC4C5E310AEF8AA17, 1212), // 1e384
    Extended::Hex(0xF28A9C07E9B09C59, 1318), // 1e416
    Extended::Hex(0x957A4AE1EBF7F3D4, 1425), // 1e448
    Extended::Hex(0xB83ED8DC0795A262, 1531), // 1e480
};

inline constexpr Extended kFiveTwelves[10] = {
    Extended(1),
    Extended::Hex(0xE319A0AEA60E91C7, 1637),  // 1e512
    Extended::Hex(0xC976758681750C17, 3338),  // 1e1024
    Extended::Hex(0xB2B8353B3993A7E4, 5039),  // 1e1536
    Extended::Hex(0x9E8B3B5DC53D5DE5, 6740),  // 1e2048
    Extended::Hex(0x8CA554C020A1F0A6, 8441),  // 1e2560
    Extended::Hex(0xF9895D25D88B5A8B, 10141), // 1e3072
    Extended::Hex(0xDD5DC8A2BF27F3F8, 11842), // 1e3584
    Extended::Hex(0xC46052028A20979B, 13543), // 1e4096
    Extended::Hex(0xAE3511626ED559F0, 15244), // 1e4608
};

} // namespace powers

// value × 10^n (division for n < 0): |n| = 512a + 32b + c, each power the
// nearest Extended, smallest first, each step rounded. n <= -5120 gives zero.
// Unchecked: callers decide what an overflow means.
inline Extended ScaleByPowerOfTen(Extended value, long long n) {
  if (n == 0) return value;
  const bool up = n > 0;
  const unsigned long long magnitude =
      up ? static_cast<unsigned long long>(n) : 0ull - static_cast<unsigned long long>(n);
  using namespace powers;
  if (magnitude >= 5120) return up ? value * kFiveTwelves[9] * kFiveTwelves[9] : Extended();
  const unsigned c = magnitude % 32, b = (magnitude / 32) % 16,
                 a = static_cast<unsigned>(magnitude / 512);
  value = up ? value * kUnits[c] : value / kUnits[c];
  if (b > 0) value = up ? value * kThirtyTwos[b] : value / kThirtyTwos[b];
  if (a > 0) value = up ? value * kFiveTwelves[a] : value / kFiveTwelves[a];
  return value;
}

} // namespace zentrel::detail
