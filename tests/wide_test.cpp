// The wide primitives, portable and native alike: worked cases at the
// carries, shifts and digit corrections where a slip would hide, the
// division as the exact inverse of the product on any processor, and, where
// the compiler has a 128-bit integer, the two forms against each other.
#include "figures/wide.h"
#include "tests/extended_oracles.h"
#include "testing/wide_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>

namespace zentrel::wide {

inline void PrintTo(U128 value, std::ostream *out) {
  *out << std::hex << "{0x" << value.high << ", 0x" << value.low << "}" << std::dec;
}

namespace {

constexpr std::uint64_t kOnes = ~0ull;
constexpr std::uint64_t kTop = 1ull << 63;

using test::Portable;
#if defined(__SIZEOF_INT128__)
using test::Native;
using Forms = ::testing::Types<Portable, Native>;
#else
using Forms = ::testing::Types<Portable>;
#endif

template <class Form> class WideTest : public ::testing::Test {};
TYPED_TEST_SUITE(WideTest, Forms);

TYPED_TEST(WideTest, CarriesAndBorrowsCrossTheHalves) {
  using W = TypeParam;
  EXPECT_EQ(W::Add({0, kOnes}, {0, 1}), (U128{1, 0}));
  EXPECT_EQ(W::Add({kOnes, kOnes}, {0, 1}), (U128{0, 0}));
  EXPECT_EQ(W::Add({1, kTop}, {2, kTop}), (U128{4, 0}));
  EXPECT_EQ(W::Subtract({1, 0}, {0, 1}), (U128{0, kOnes}));
  EXPECT_EQ(W::Subtract({0, 0}, {0, 1}), (U128{kOnes, kOnes}));
  EXPECT_EQ(W::Subtract({5, 3}, {5, 3}), (U128{0, 0}));
  EXPECT_EQ(W::CountLeadingZeros({0, 1}), 127);
  EXPECT_EQ(W::CountLeadingZeros({1, 0}), 63);
  EXPECT_EQ(W::CountLeadingZeros({kTop, 0}), 0);
}

TYPED_TEST(WideTest, ShiftsKeepEveryLostBitAsSticky) {
  using W = TypeParam;
  const U128 value = {0x8000000000000001, 0x8000000000000001};
  struct Case {
    int n;
    U128 right; // sticky
  } const cases[] = {
      {0, value},
      {1, {0x4000000000000000, 0xC000000000000001}}, // bit 0 lost: sticky
      {63, {1, 0x0000000000000003}},
      {64, {0, 0x8000000000000001}},
      {65, {0, 0x4000000000000001}},
      {127, {0, 1}},
      {128, {0, 1}},
      {1000, {0, 1}},
  };
  for (const Case &c : cases) EXPECT_EQ(W::ShiftRightSticky(value, c.n), c.right) << c.n;
  // A bit lost only from the low half, or nothing lost at all.
  EXPECT_EQ(W::ShiftRightSticky({0, 2}, 1), (U128{0, 1}));
  EXPECT_EQ(W::ShiftRightSticky({kTop, 0}, 127), (U128{0, 1}));
  EXPECT_EQ(W::ShiftRightSticky({0, 0}, 200), (U128{0, 0}));
  EXPECT_EQ(W::ShiftRightSticky({8, 0}, 66), (U128{0, 2}));
  EXPECT_EQ(W::ShiftRightSticky({9, 0}, 66), (U128{0, 3}));

  EXPECT_EQ(W::ShiftLeft(value, 0), value);
  EXPECT_EQ(W::ShiftLeft(value, 1), (U128{3, 2}));
  EXPECT_EQ(W::ShiftLeft(value, 63), (U128{0xC000000000000000, kTop}));
  EXPECT_EQ(W::ShiftLeft(value, 64), (U128{0x8000000000000001, 0}));
  EXPECT_EQ(W::ShiftLeft(value, 127), (U128{kTop, 0}));
}

TYPED_TEST(WideTest, ProductsAtTheExtremes) {
  using W = TypeParam;
  EXPECT_EQ(W::Multiply(kOnes, kOnes), (U128{kOnes - 1, 1}));
  EXPECT_EQ(W::Multiply(kTop, 2), (U128{1, 0}));
  EXPECT_EQ(W::Multiply(0xFFFFFFFF, 0xFFFFFFFF), (U128{0, 0xFFFFFFFE00000001}));
  EXPECT_EQ(W::Multiply(0x100000000, 0x100000000), (U128{1, 0}));
  EXPECT_EQ(W::Multiply(0, kOnes), (U128{0, 0}));
  // 64 × 128 bits: (2^64 - 1) × (2^128 - 1) = 2^192 - 2^128 - 2^64 + 1.
  const U192 p = W::Multiply(kOnes, U128{kOnes, kOnes});
  EXPECT_EQ(p.top, (U128{kOnes - 1, kOnes}));
  EXPECT_EQ(p.low, 1u);
  // The carry out of the low product reaches the top word.
  const U192 q = W::Multiply(2, U128{kTop, kTop});
  EXPECT_EQ(q.top, (U128{1, 1}));
  EXPECT_EQ(q.low, 0u);
}

TYPED_TEST(WideTest, DivisionAtTheExtremes) {
  using W = TypeParam;
  struct Case {
    std::uint64_t high, low, divisor, quotient, remainder;
  } const cases[] = {
      {0, 7, 1, 7, 0},
      {0, kOnes, kOnes, 1, 0},
      {kOnes - 1, kOnes, kOnes, kOnes, kOnes - 1},         // the largest quotient
      {kTop - 1, 5, kTop, kOnes - 1, 5},                   // normalised divisor
      {2, 0, 3, 0xAAAAAAAAAAAAAAAA, 2},                    // 2^65 / 3
      {0xFFFFFFFF, 0, 0x100000000, 0xFFFFFFFF00000000, 0}, // 2^32 shift
      {1, 0, 0x100000001, 0xFFFFFFFF, 1},                  // both digits corrected
      {0x7FFFFFFFFFFFFFFF, kOnes, kTop, kOnes, kTop - 1},
      // Each digit's first estimate two too large.
      {0x3EAE46FE5EDA92D8, 0x07923986BB968A43, 0x400000017FFFFFBD, 0xFAB91BF39B13A4B0,
       0x3D67134051BAA453},
      {0x1CDAA51E843FDDA7, 0x861E02EC39235BC0, 0x200000037FFFFFF1, 0xE6D528DAE2AE75B7,
       0x1338CBBF015C4179},
  };
  for (const Case &c : cases) {
    const Division d = W::Divide(c.high, c.low, c.divisor);
    EXPECT_EQ(d.quotient, c.quotient) << c.high << ":" << c.low << " / " << c.divisor;
    EXPECT_EQ(d.remainder, c.remainder) << c.high << ":" << c.low << " / " << c.divisor;
  }
}

// Operands of every width: full, with long runs of ones or zeros, and small.
std::uint64_t Draw(std::mt19937_64 &random) {
  const std::uint64_t bits = random();
  switch (random() % 4) {
  case 0: return bits >> (random() % 64);
  case 1: return bits | ((1ull << (random() % 64)) - 1);
  case 2: return bits & (kOnes << (random() % 64));
  default: return bits;
  }
}

// q × d + r, divided by d, gives back q and r: an exact check that needs no
// 128-bit integer, so it holds the portable division to account on 32-bit
// processors too.
TYPED_TEST(WideTest, DivisionUndoesTheProduct) {
  using W = TypeParam;
  std::mt19937_64 random(0x3D1F);
  const std::uint64_t count = zentrel::test::DifferentialCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t divisor = Draw(random) | 1, quotient = Draw(random);
    const std::uint64_t remainder = random() % divisor;
    const U128 dividend = W::Add(W::Multiply(quotient, divisor), {0, remainder});
    const Division d = W::Divide(dividend.high, dividend.low, divisor);
    ASSERT_EQ(d.quotient, quotient) << i << ": divisor " << divisor;
    ASSERT_EQ(d.remainder, remainder) << i << ": divisor " << divisor;
  }
}

#if defined(__SIZEOF_INT128__)
// Every primitive, bit for bit, portable against the compiler's own.
TEST(WideDifferential, PortableAgreesWithNative) {
  std::mt19937_64 random(0x3D20);
  const std::uint64_t count = zentrel::test::DifferentialCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    const U128 a = {Draw(random), Draw(random)}, b = {Draw(random), Draw(random)};
    const std::uint64_t x = Draw(random);
    const int n = static_cast<int>(random() % 140);
    ASSERT_EQ(portable::Add(a, b), native::Add(a, b)) << i;
    ASSERT_EQ(portable::Subtract(a, b), native::Subtract(a, b)) << i;
    ASSERT_EQ(portable::ShiftRightSticky(a, n), native::ShiftRightSticky(a, n)) << i << " " << n;
    ASSERT_EQ(portable::ShiftLeft(a, n % 128), native::ShiftLeft(a, n % 128)) << i << " " << n;
    ASSERT_EQ(portable::Multiply(x, a.low), native::Multiply(x, a.low)) << i;
    const U192 p = portable::Multiply(x, b), q = native::Multiply(x, b);
    ASSERT_EQ(p.top, q.top) << i;
    ASSERT_EQ(p.low, q.low) << i;
    const std::uint64_t divisor = std::max<std::uint64_t>(x, 1);
    const std::uint64_t high = a.high % divisor;
    const Division pd = portable::Divide(high, a.low, divisor);
    const Division nd = native::Divide(high, a.low, divisor);
    ASSERT_EQ(pd.quotient, nd.quotient) << i;
    ASSERT_EQ(pd.remainder, nd.remainder) << i;
  }
}
#endif

} // namespace
} // namespace zentrel::wide
