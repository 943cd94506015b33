#include "figures/number_text.h"
#include "mark_fixture.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace zentrel {
namespace {

class NumberToTextTest : public test::EachMark {};
ZENTREL_FOR_EACH_MARK(NumberToTextTest);

TEST_P(NumberToTextTest, WritesFifteenDigitsFixedOrScientific) {
  const struct {
    Extended value;
    const char *text;
  } cases[] = {
      {12, "12"},
      {36000.0L / 3300.0L, "10.9090909090909"},
      {1.0L / 3.0L, "0.333333333333333"},
      {2.0L / 3.0L, "0.666666666666667"},
      {-0.5L, "-0.5"},
      {1200, "1200"},
      {0.05L, "0.05"},
      {123456789012345.0L, "123456789012345"},
      {1e14L, "100000000000000"},
      {1e15L, "1E15"},
      {1234567890123456.0L, "1.23456789012346E15"},
      {123456789012345678.0L, "1.23456789012346E17"},
      {999999999999999.5L, "1E15"},
      {123456789012345.6L, "123456789012346"},
      {12345678901234.56L, "12345678901234.6"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {0.000099999L, "9.9999E-5"},
      {0.00012345L, "0.00012345"},
      {2.5e-7L, "2.5E-7"},
      {1e100L, "1E100"},
      {-1e-100L, "-1E-100"},
      {LDBL_MAX, "1.18973149535723E4932"},
      {-LDBL_MAX, "-1.18973149535723E4932"},
      {LDBL_MIN, "3.36210314311209E-4932"},
      {9.99e-206L, "9.99E-206"},
      // An 18-digit form ending in 500 rounds up although the value lies below.
      {9.999999999999995L, "10"},
      // The carry lifts the exponent into the fixed range.
      {0.00009999999999999995L, "0.0001"},
      {-1.23456789012345678e-4000L, "-1.23456789012346E-4000"},
      {1e15L - 1, "999999999999999"},
  };
  for (const auto &c : cases) EXPECT_EQ(NumberToText(c.value), Marked(c.text)) << Marked(c.text);
}

TEST(NumberToText, ZerosAndDenormalsAreZero) {
  for (Extended value :
       {0.0L, -0.0L, LDBL_TRUE_MIN, -LDBL_TRUE_MIN, LDBL_MIN / 2, -LDBL_MIN * 0.999L})
    EXPECT_EQ(NumberToText(value), "0") << static_cast<double>(value);
}

TEST(NumberToText, NonFiniteValues) {
  EXPECT_EQ(NumberToText(INFINITY), "INF");
  EXPECT_EQ(NumberToText(-INFINITY), "-INF");
  EXPECT_EQ(NumberToText(NAN), "NAN");
}

TEST(NumberToText, NeverLongerThanTheLimit) {
  EXPECT_EQ(NumberToText(-1.23456789012345e-1000L).size(), kMaxNumberTextLength);
  EXPECT_EQ(NumberToText(-1.23456789012345e-4931L).size(), kMaxNumberTextLength);
}

// Away from a 15-digit midpoint the digits must be the correctly rounded ones;
// close to one, the 18-then-15 rounding may legitimately differ.
TEST(NumberToTextDifferential, DigitsMatchCorrectRoundingAwayFromMidpoints) {
  std::mt19937_64 random(4932);
  std::uniform_int_distribution<int> exponent(-16000, 16000);
  int compared = 0;
  for (int i = 0; i < 200000; ++i) {
    const Extended value =
        std::ldexp(static_cast<Extended>(random() | 1ull << 63), exponent(random) - 63);
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.19Le", value); // d.ddd…: 20 digits
    const std::string tail(exact + 16, exact + 21);      // digits 16 to 20
    if (tail >= "49900" && tail <= "50100") continue;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.14Le", value);
    std::string digits;
    for (const char *p = expected; *p != 'e'; ++p)
      if (*p != '.') digits += *p;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string actual;
    for (char c : NumberToText(value)) {
      if (c == 'E') break;
      if (c != '.') actual += c;
    }
    // Leading zeros of the fixed form and trailing zeros of whole numbers are layout.
    actual.erase(0, actual.find_first_not_of('0'));
    while (actual.size() > 1 && actual.back() == '0') actual.pop_back();
    ASSERT_EQ(actual, digits) << exact;
    ++compared;
  }
  EXPECT_GT(compared, 190000);
}

TEST(NumberToTextRoundTrip, WrittenTextsReadBackToTheSameText) {
  std::mt19937_64 random(1101);
  std::uniform_int_distribution<int> exponent(-16300, 16300);
  for (int i = 0; i < 100000; ++i) {
    const Extended value =
        std::ldexp(static_cast<Extended>(random() | 1ull << 63), exponent(random) - 63);
    const std::string text = NumberToText(value);
    ASSERT_EQ(NumberToText(TextToNumber(text)), text) << text;
  }
}

} // namespace
} // namespace zentrel
