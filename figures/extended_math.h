// Internal: Extended arithmetic that faults like a trapping FPU. Every
// operation's outcome is checked, so a fault is raised at the operation that
// meets it and nothing after it runs.
#pragma once

#include "figures/number_text.h"

#include "figures/powers_of_ten.h"

namespace zentrel::detail {

[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseOverflow();

inline Extended CheckedResult(Extended result) {
  if (IsInfinite(result)) RaiseOverflow(); // operands are always finite here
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

} // namespace zentrel::detail
