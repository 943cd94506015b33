// Internal: Extended arithmetic that faults like a trapping FPU. Every
// operation's outcome is checked, so a fault is raised at the operation that
// meets it and nothing after it runs.
#pragma once

#include "figures/number_text.h"

#include <cmath>

namespace zentrel::detail {

[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseOverflow();

inline Extended CheckedResult(Extended result) {
  if (std::isinf(result)) RaiseOverflow(); // operands are always finite here
  return result;
}

inline Extended Add(Extended a, Extended b) { return CheckedResult(a + b); }
inline Extended Mul(Extended a, Extended b) { return CheckedResult(a * b); }
inline Extended Div(Extended a, Extended b) {
  if (b == 0) {
    if (a == 0) RaiseInvalidOp();
    RaiseZeroDivide();
  }
  return CheckedResult(a / b);
}

// value × 10^n (division for n < 0) in at most three rounded steps:
// |n| = 512a + 32b + c, powers applied smallest first, each the nearest
// Extended. |n| >= 5120 gives zero for n < 0. Unchecked: callers decide what
// an overflow means.
Extended ScaleByPowerOfTen(Extended value, long long n);

} // namespace zentrel::detail
