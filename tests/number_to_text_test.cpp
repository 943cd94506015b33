#include "figures/number_text.h"
#include "tests/extended_oracles.h"
#include "tests/mark_fixture.h"

#include <random>
#include <string>

namespace zentrel {
namespace {

using test::kLargestFinite;
using test::kSmallestDenormal;
using test::kSmallestNormal;
using test::Nearest;

class NumberToTextTest : public test::EachMark {};
ZENTREL_FOR_EACH_MARK(NumberToTextTest);

// The form is chosen after rounding to 15 digits: 999999999999999.5 becomes 1E15, not a 16-digit
// whole number. Fixed notation runs from 0.0001 to below 1E15.
TEST_P(NumberToTextTest, WritesFifteenDigitsFixedOrScientific) {
  const struct {
    Extended value;
    const char *text;
  } cases[] = {
      {12, "12"},
      {Extended(36000) / 3300, "10.9090909090909"},
      {Extended(1) / 3, "0.333333333333333"},
      {Extended(2) / 3, "0.666666666666667"},
      {Nearest("-0.5"), "-0.5"},
      {1200, "1200"},
      {Nearest("0.05"), "0.05"},
      {Nearest("123456789012345.0"), "123456789012345"},
      {Nearest("1e14"), "100000000000000"},
      {Nearest("1e15"), "1E15"},
      {Nearest("1234567890123456.0"), "1.23456789012346E15"},
      {Nearest("123456789012345678.0"), "1.23456789012346E17"},
      {Nearest("999999999999999.5"), "1E15"},
      {Nearest("123456789012345.6"), "123456789012346"},
      {Nearest("12345678901234.56"), "12345678901234.6"},
      {Nearest("0.0001"), "0.0001"},
      {Nearest("0.00001"), "1E-5"},
      {Nearest("0.000099999"), "9.9999E-5"},
      {Nearest("0.00012345"), "0.00012345"},
      {Nearest("2.5e-7"), "2.5E-7"},
      {Nearest("1e100"), "1E100"},
      {Nearest("-1e-100"), "-1E-100"},
      {kLargestFinite, "1.18973149535723E4932"},
      {-kLargestFinite, "-1.18973149535723E4932"},
      {kSmallestNormal, "3.36210314311209E-4932"},
      {Nearest("9.99e-206"), "9.99E-206"},
      // An 18-digit form ending in 500 rounds up although the value lies below.
      {Nearest("9.999999999999995"), "10"},
      // The carry lifts the exponent into the fixed range.
      {Nearest("0.00009999999999999995"), "0.0001"},
      {Nearest("-1.23456789012345678e-4000"), "-1.23456789012346E-4000"},
      {Nearest("1e15") - 1, "999999999999999"},
  };
  for (const auto &c : cases) EXPECT_EQ(NumberToText(c.value), Marked(c.text)) << Marked(c.text);
}

// Where one step of the method decides a digit: an exact half of the 18- or
// 19-digit form, broken to even; the tenth of a 19-digit form, to even; the
// exponent's first estimate one short, so that the form rounds twice, also
// where a slightly larger estimate would not have been short. Each text is
// what the step gives; taken another way, it would give the other one.
// An exact model of the method printed the table
// (tests/oracle/number_to_text_oracle.py).
TEST(NumberToText, RoundingStepsDecideTheDigits) {
  const struct {
    Extended value;
    const char *text;
  } cases[] = {
      // An 18-digit form and a half, to even
      {Extended::Hex(0xB1A2BC2EC5007CE0, -6), "2.00000000000001E17"}, // not 2E17
      // A 19-digit form and a half, to even
      {Extended::Hex(0xDE0B6B3A76413828, -4), "1E18"}, // not 1.00000000000001E18
      // A 19-digit form ending in 5, its tenth to even
      {Extended::Hex(0xB1A2BC2EC500F9C0, -7), "1.00000000000001E17"}, // not 1E17
      // The estimate one short, so rounded twice
      {Extended::Hex(0x876DA9D3BD048760, -4747), "1.00000000000001E-1410"}, // not 1E-1410
      {Extended::Hex(0xAEAC4AFA326501A0, -5631), "1.00000000000001E-1676"}, // not 1E-1676
      {Extended::Hex(0xE14A401D00DAF522, -6515), "1.00000000000001E-1942"}, // not 1E-1942
      {Extended::Hex(0x914997B7B12C115D, -7398), "1.00000000000001E-2208"}, // not 1E-2208
      // The estimate one short, where a slightly larger one would not be
      {Extended::Hex(0x81A49A662E72FA88, -11816), "1E-3538"}, // not 1.00000000000001E-3538
      {Extended::Hex(0x8B14B64F0D86F850, -14467), "1E-4336"}, // not 1.00000000000001E-4336
      {Extended::Hex(0xA8A88FA7A5962892, 15646), "1.00000000000001E4729"}, // not 1E4729
      {Extended::Hex(0x8C48E486D6F1AFEA, 13879), "1.00000000000001E4197"}, // not 1E4197
  };
  for (const auto &c : cases) EXPECT_EQ(NumberToText(c.value), c.text) << c.text;
}

// The sign goes too: no "-0". The smallest normal itself is still written out, as the table above
// shows.
TEST(NumberToText, ZerosAndDenormalsAreZero) {
  for (Extended value : {Extended(), -Extended(), kSmallestDenormal, -kSmallestDenormal,
                         kSmallestNormal / 2, -kSmallestNormal * Nearest("0.999")})
    EXPECT_EQ(NumberToText(value), "0") << ::testing::PrintToString(value);
}

TEST(NumberToText, NonFiniteValues) {
  EXPECT_EQ(NumberToText(Extended::Infinity()), "INF");
  EXPECT_EQ(NumberToText(-Extended::Infinity()), "-INF");
  EXPECT_EQ(NumberToText(FromBits({0x7FFF, 0xC000000000000000})), "NAN"); // quiet, positive
}

// Sign, 15 digits, mark, E, exponent sign and four exponent digits make 23 characters. E-4931 is
// still a normal number, so it is not written as 0.
TEST(NumberToText, NeverLongerThanTheLimit) {
  EXPECT_EQ(NumberToText(Nearest("-1.23456789012345e-1000")).size(), kMaxNumberTextLength);
  EXPECT_EQ(NumberToText(Nearest("-1.23456789012345e-4931")).size(), kMaxNumberTextLength);
}

// Away from a 15-digit midpoint the digits must be the correctly rounded ones;
// close to one, the 18-then-15 rounding may legitimately differ.
TEST(NumberToTextDifferential, DigitsMatchCorrectRoundingAwayFromMidpoints) {
  std::mt19937_64 random(4932);
  // Stays within the normal range, since a denormal would be written as 0.
  std::uniform_int_distribution<int> exponent(-16000, 16000);
  test::Mpfr mpfr;
  int compared = 0;
  for (int i = 0; i < 200000; ++i) {
    const Extended value = Extended::Hex(random() | 1ull << 63, exponent(random) - 63);
    const std::string exact = mpfr.Scientific(value, 19); // d.ddd…: 20 digits
    // The values are positive, so digit 1 is at index 0 and the mark at index 1; from digit 2 on,
    // index and digit number agree.
    const std::string tail = exact.substr(16, 5);         // digits 16 to 20
    // Rounding to 18 digits first moves the tail by at most 50. A tail of 49960 becomes 500 and
    // then rounds up, though correct rounding goes down; the window leaves such cases out. Equal
    // lengths make the string comparison numeric.
    if (tail >= "49900" && tail <= "50100") continue;
    const std::string expected = mpfr.Scientific(value, 14);
    std::string digits;
    for (const char *p = expected.c_str(); *p != 'e'; ++p)
      if (*p != '.') digits += *p;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Digits only: 0.05 and 500 would both leave "5", so a wrong exponent does not show here.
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
  // The window skips about 0.2 % of the draws, some 400; a much lower count means the filter is
  // dropping too much.
  EXPECT_GT(compared, 190000);
}

TEST(NumberToTextRoundTrip, WrittenTextsReadBackToTheSameText) {
  std::mt19937_64 random(1101);
  std::uniform_int_distribution<int> exponent(-16300, 16300);
  for (int i = 0; i < 100000; ++i) {
    const Extended value = Extended::Hex(random() | 1ull << 63, exponent(random) - 63);
    const std::string text = NumberToText(value);
    // Texts are compared, not values, because 15 digits cannot bring back all 64 bits of the
    // significand.
    ASSERT_EQ(NumberToText(TextToNumber(text)), text) << text;
  }
}

} // namespace
} // namespace zentrel
