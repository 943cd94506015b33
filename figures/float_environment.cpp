#include "figures/extended_math.h"
#include "figures/faults.h"

#include <cfenv>

namespace zentrel {

void LoadFloatEnvironment() { std::fesetenv(FE_DFL_ENV); }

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
