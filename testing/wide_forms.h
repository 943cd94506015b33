// Both forms of the wide primitives under one set of names, so that tests
// and benchmarks can run the same code on each.
#pragma once

#include "figures/wide.h"

namespace zentrel::wide::test {

// A namespace cannot be a template argument, so the macro wraps each one's free functions in a
// struct of static forwarders, which a typed test or benchmark can take as a type. Both structs
// use the same argument and result types, so their results compare directly. The semicolon after
// the struct is left to the place of use.
#define ZENTREL_WIDE_FORM(Form, ns)                                                                \
  struct Form {                                                                                    \
    static U128 Add(U128 a, U128 b) { return ns::Add(a, b); }                                      \
    static U128 Subtract(U128 a, U128 b) { return ns::Subtract(a, b); }                            \
    static U128 ShiftLeft(U128 v, int n) { return ns::ShiftLeft(v, n); }                           \
    static U128 ShiftRightSticky(U128 v, int n) { return ns::ShiftRightSticky(v, n); }             \
    static int CountLeadingZeros(U128 v) { return ns::CountLeadingZeros(v); }                      \
    static U128 Multiply(std::uint64_t a, std::uint64_t b) { return ns::Multiply(a, b); }          \
    static U192 Multiply(std::uint64_t a, U128 b) { return ns::Multiply(a, b); }                   \
    static Division Divide(std::uint64_t h, std::uint64_t l, std::uint64_t d) {                    \
      return ns::Divide(h, l, d);                                                                  \
    }                                                                                              \
  }

// Defined on every compiler, so it can serve as the reference.
ZENTREL_WIDE_FORM(Portable, portable);
#if defined(__SIZEOF_INT128__)
// Exists only where the compiler has a 128-bit integer; code that names it needs the same guard.
ZENTREL_WIDE_FORM(Native, native);
#endif
#undef ZENTREL_WIDE_FORM

} // namespace zentrel::wide::test
