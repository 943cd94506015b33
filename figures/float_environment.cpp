#include "figures/extended_math.h"
#include "figures/faults.h"

#include <cfenv>

namespace zentrel {

void LoadFloatEnvironment() {
  std::fesetenv(FE_DFL_ENV);
  // x87 control word: precision 64 bits, round to nearest. Exceptions stay
  // masked; faults come from checking each operation instead of traps.
  unsigned short control = 0;
  asm volatile("fnstcw %0" : "=m"(control));
  control = static_cast<unsigned short>((control & ~0x0F00u) | 0x0300u | 0x003Fu);
  asm volatile("fldcw %0" : : "m"(control));
}

namespace detail {

// The environment is reloaded before the fault is built, so nothing of the
// failed calculation reaches the next one.
void RaiseZeroDivide() {
  LoadFloatEnvironment();
  throw EZeroDivide();
}
void RaiseInvalidOp() {
  LoadFloatEnvironment();
  throw EInvalidOp();
}
void RaiseOverflow() {
  LoadFloatEnvironment();
  throw EOverflow();
}

} // namespace detail
} // namespace zentrel
