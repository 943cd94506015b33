/*
 * Checks Extended's arithmetic, ordering and integer conversions against known bit patterns.
 * Hand-worked cases pin down exact integers, ties, underflow, signed zeros and NaNs; after them,
 * seeded random operands go through Apply or Order, and the outcome is set against MPFR and, where
 * the build has it, the x87. Results must match bit for bit, except that a NaN from MPFR asks only
 * for some NaN. The operation is the test parameter, so each one passes or fails under its own
 * name.
 */
#include "figures/extended.h"
#include "tests/extended_oracles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

namespace zentrel {
namespace test {
namespace {

// The format stores the leading 1 of the significand, so a normal number has this bit set.
// Hex(kTop, e) is 2^(63 + e).
constexpr std::uint64_t kTop = 1ull << 63;
const Extended kOne = Extended::Hex(kTop, -63);

// Plain == would take 0 and -0 as equal and a NaN as unequal to itself. The predicate form also
// prints both operands on failure.
#define EXPECT_SAME_BITS(a, b) EXPECT_PRED2(SameBits, a, b)

TEST(ExtendedTest, IntegersAreExact) {
  // The exponent field is 0x3FFF plus the power of two: 3600 is 2^11 × 1.7578125, hence 0x400A and
  // a top byte of 0xE1 (225 / 128).
  struct Case {
    std::int64_t integer;
    ExtendedBits bits;
  } const cases[] = {
      {0, {0, 0}},
      {1, {0x3FFF, kTop}},
      {-3, {0xC000, 0xC000000000000000}},
      {3600, {0x400A, 0xE100000000000000}},
      {std::numeric_limits<std::int64_t>::min(), {0xC03E, kTop}},
  };
  for (const Case &c : cases) EXPECT_EQ(ToBits(Extended(c.integer)), c.bits) << c.integer;
  EXPECT_EQ(ToBits(Extended(~0ull)), (ExtendedBits{0x403E, ~0ull}));
  EXPECT_EQ(TruncateToUint64(Extended(~0ull)), ~0ull);
  EXPECT_EQ(TruncateToUint64(Extended(7) / Extended(2)), 3u);
  EXPECT_EQ(TruncateToUint64(kSmallestDenormal), 0u);
}

// Rounding at the 64th bit and at the bottom of the range, worked out by hand.
TEST(ExtendedTest, RoundsOnceToNearestEven) {
  const Extended ulp = Extended::Hex(kTop, -126); // of one
  const Extended half = Extended::Hex(kTop, -127);
  EXPECT_SAME_BITS(kOne + half, kOne);                                     // tie, stays even
  EXPECT_SAME_BITS(kOne + ulp + half, kOne + ulp + ulp);                   // tie, up to even
  // The brackets matter: 2^-64 + 2^-120 fits in 64 bits and stays exact, while adding from the
  // left would round 1 + 2^-64 back to 1 first.
  EXPECT_SAME_BITS(kOne + (half + Extended::Hex(kTop, -183)), kOne + ulp); // past the tie
  // Below one the spacing is 2^-64, so 2^-65 is half a step; the neighbour under one is all ones,
  // thus odd, and the tie goes to one.
  EXPECT_SAME_BITS(kOne - Extended::Hex(kTop, -128), kOne); // tie below a power of two
  EXPECT_SAME_BITS(Extended(1) / Extended(3), Extended::Hex(0xAAAAAAAAAAAAAAAB, -65));
  EXPECT_SAME_BITS(Extended(2) / Extended(3), Extended::Hex(0xAAAAAAAAAAAAAAAB, -64));
  // Gradual underflow: halving the smallest normal is exact, halving the
  // smallest denormal ties to zero, and three halves of it round to two.
  EXPECT_SAME_BITS(kSmallestNormal / Extended(2), FromBits({0, kTop >> 1}));
  EXPECT_SAME_BITS(kSmallestDenormal / Extended(2), Extended());
  EXPECT_SAME_BITS(kSmallestDenormal * Extended(3) / Extended(2), FromBits({0, 2}));
  // Exponent fields 0 and 1 share one scale, so a carry into bit 63 leads straight from the
  // largest denormal to the smallest normal.
  EXPECT_SAME_BITS(FromBits({0, kTop - 1}) + kSmallestDenormal, kSmallestNormal);
  EXPECT_SAME_BITS(kLargestFinite * Extended(2), Extended::Infinity());
  EXPECT_SAME_BITS(-kLargestFinite - kLargestFinite, -Extended::Infinity());
}

TEST(ExtendedTest, ZerosInfinitiesAndNaNs) {
  const Extended zero, negativeZero = -Extended();
  EXPECT_SAME_BITS(kOne - kOne, zero);
  EXPECT_SAME_BITS(negativeZero + negativeZero, negativeZero);
  EXPECT_SAME_BITS(negativeZero * kOne, negativeZero);
  EXPECT_SAME_BITS(kOne / -Extended::Infinity(), negativeZero);
  EXPECT_SAME_BITS(kOne / negativeZero, -Extended::Infinity());
  EXPECT_SAME_BITS(zero / zero, Extended::DefaultNaN());
  EXPECT_SAME_BITS(Extended::Infinity() - Extended::Infinity(), Extended::DefaultNaN());
  EXPECT_TRUE(zero == negativeZero);
  EXPECT_FALSE(Extended::DefaultNaN() == Extended::DefaultNaN());
  EXPECT_FALSE(Extended::DefaultNaN() < kOne || Extended::DefaultNaN() >= kOne);
  EXPECT_TRUE(-kLargestFinite < -kOne && -kOne < negativeZero && zero < kSmallestDenormal);
  // Patterns the x87 has no number for.
  EXPECT_TRUE(IsNaN(FromBits({0x3FFF, 1})));                          // unnormal
  EXPECT_TRUE(IsNaN(FromBits({0x7FFF, 0})));                          // pseudo-infinity
  EXPECT_SAME_BITS(FromBits({0, kTop | 5}), FromBits({1, kTop | 5})); // pseudo-denormal
}

// A comparison has no Extended result, so the tests send kCompare to Order and never here.
Extended Apply(Operation operation, Extended a, Extended b) {
  switch (operation) {
  case Operation::kAdd: return a + b;
  case Operation::kSubtract: return a - b;
  case Operation::kMultiply: return a * b;
  case Operation::kDivide: return a / b;
  case Operation::kCompare: break;
  }
  return Extended::DefaultNaN();
}

// Uses the codes of Mpfr::Compare, 2 for unordered included, so the two can be checked for
// equality directly.
int Order(Extended a, Extended b) {
  const std::partial_ordering order = a <=> b;
  return order == std::partial_ordering::unordered ? 2 : (order > 0) - (order < 0);
}

class Differential : public ::testing::TestWithParam<Operation> {};

// The enumerator's value is the index, so the names must stay in the enum's order.
std::string OperationName(const ::testing::TestParamInfo<Operation> &info) {
  constexpr const char *kNames[] = {"add", "subtract", "multiply", "divide", "compare"};
  return kNames[static_cast<int>(info.param)];
}

#ifdef ZENTREL_HAVE_X87
// Every bit, NaN payloads included, as the x87 gives them.
TEST_P(Differential, AgreesWithTheX87) {
  const Operation operation = GetParam();
  // With a fixed seed per operation, the index in a failure message leads to the same pair on the
  // next run. The MPFR test must keep the same seed to draw the same pairs.
  OperandGenerator operands(0x5EED0000 + static_cast<int>(operation));
  const std::uint64_t count = DifferentialCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto [a, b] = operands.Pair(operation);
    if (operation == Operation::kCompare) {
      const long double x = ToX87(a), y = ToX87(b);
      // With a NaN all three tests are false, which leaves 2.
      const int expected = x < y ? -1 : x > y ? 1 : x == y ? 0 : 2;
      ASSERT_EQ(Order(a, b), expected)
          << i << ": " << ::testing::PrintToString(a) << " " << ::testing::PrintToString(b);
    } else {
      ASSERT_PRED2(SameBits, Apply(operation, a, b), X87Result(operation, a, b))
          << i << ": " << ::testing::PrintToString(a) << " " << ::testing::PrintToString(b);
    }
  }
  RecordProperty("operations", std::to_string(count));
}
#endif

// The same draws against MPFR, which needs no x87: this is the proof on
// processors without one.
TEST_P(Differential, AgreesWithMpfr) {
  const Operation operation = GetParam();
  OperandGenerator operands(0x5EED0000 + static_cast<int>(operation));
  // Holds MPFR's exponent range at the x87's while it lives. Making a second one inside the loop,
  // even through Nearest(), would reset the range on destruction and spoil the later underflow
  // results.
  Mpfr mpfr;
  const std::uint64_t count = DifferentialCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto [a, b] = operands.Pair(operation);
    if (operation == Operation::kCompare) {
      ASSERT_EQ(Order(a, b), mpfr.Compare(a, b)) << i;
      continue;
    }
    const Extended result = Apply(operation, a, b), expected = mpfr.Result(operation, a, b);
    if (IsNaN(expected)) {
      ASSERT_TRUE(IsNaN(result)) << i << ": " << ::testing::PrintToString(a) << " "
                                 << ::testing::PrintToString(b);
    } else {
      ASSERT_PRED2(SameBits, result, expected)
          << i << ": " << ::testing::PrintToString(a) << " " << ::testing::PrintToString(b);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, Differential,
                         ::testing::Values(Operation::kAdd, Operation::kSubtract,
                                           Operation::kMultiply, Operation::kDivide,
                                           Operation::kCompare),
                         OperationName);

#ifdef ZENTREL_HAVE_X87
TEST(ExtendedConversions, AgreeWithTheX87) {
  std::mt19937_64 random(7);
  const std::uint64_t count = DifferentialCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    // The shift by 0 to 63 spreads the draws over all bit lengths; without it half of them would
    // have the top bit set.
    const std::uint64_t integer = random() >> (random() % 64);
    ASSERT_PRED2(SameBits, Extended(integer), FromX87(static_cast<long double>(integer)));
    const auto signedInteger = static_cast<std::int64_t>(random());
    ASSERT_PRED2(SameBits, Extended(signedInteger),
                 FromX87(static_cast<long double>(signedInteger)));
    // Any value from 0 up to 2^64, fractions included.
    const Extended value = FromBits(
        {static_cast<std::uint16_t>(Extended::kExponentBias - 2 + random() % 66), random() | kTop});
    // The exponents drawn run from -2 to 63, so values lie between 0.25 and just under 2^64, where
    // the cast is defined.
    ASSERT_EQ(TruncateToUint64(value), static_cast<std::uint64_t>(ToX87(value)))
        << ::testing::PrintToString(value);
  }
}
#endif

} // namespace
} // namespace test
} // namespace zentrel
