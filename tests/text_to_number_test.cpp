#include "figures/faults.h"
#include "figures/number_text.h"
#include "mark_fixture.h"

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace zentrel {
namespace {

using test::EachMark;

class TextToNumberTest : public EachMark {};
ZENTREL_FOR_EACH_MARK(TextToNumberTest);

struct ExactCase {
  const char *text;
  Extended value;
};

TEST_P(TextToNumberTest, AcceptsTheNumberForm) {
  const ExactCase cases[] = {
      {"12", 12},
      {"   12  ", 12},
      {"+.5", 0.5L},
      {"5.", 5},
      {".", 0},
      {"1E3", 1000},
      {"1e3", 1000},
      {"1e", 1},
      {"1e+", 1},
      {"1e-", 1},
      {".e5", 0},
      {"1e00000000001", 10},
      {"2.5e-1", 0.25L},
      {"0012.50", 12.5L},
      {"1e+2 ", 100},
      {"18446744073709551615", 0xFFFFFFFFFFFFFFFFp0L},
      {"18446744073709551617", 0x1p64L}, // first inexact step: the tie goes to even
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Marked(c.text));
    const Extended value = TextToNumber(Marked(c.text));
    EXPECT_EQ(value, c.value);
    EXPECT_FALSE(std::signbit(value));
  }
}

TEST_P(TextToNumberTest, MinusGivesNegativeZero) {
  for (const char *text : {"-.", "-0", "-0.000", "-0e99"}) {
    const Extended value = TextToNumber(Marked(text));
    EXPECT_EQ(value, 0) << text;
    EXPECT_TRUE(std::signbit(value)) << text;
  }
}

// Values checked through the text they are written back as.
TEST_P(TextToNumberTest, WritesBackAsExpected) {
  const struct {
    const char *text, *writtenBack;
  } cases[] = {
      {"1e0500", "1E500"}, // leading exponent zeros do not count towards the limit
      {"1e4932", "1E4932"},
      {"1.18973149535723E4932", "1.18973149535723E4932"},
      {"1e-4932", "0"}, // a denormal
      {"1e-4999", "0"},
      {"12345678901234567890123", "1.23456789012346E22"},
      {"3.36210314311209E-4932", "0"}, // just below the smallest normal
      {"3.36210314311210E-4932", "3.3621031431121E-4932"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(NumberToText(TextToNumber(Marked(c.text))), Marked(c.writtenBack)) << c.text;
}

TEST_P(TextToNumberTest, RejectsWithTheWholeTextInTheMessage) {
  const char *const rejected[] = {
      "",     " ",    "   ", "-",    "+-5",    "- 5",    "12a",      "1 000",  "1.2.3",
      "1 e5", "1e 5", "e5",  "0x10", "1e5000", "1e4999", "1.2E4932", "\t12",   "12\t",
      "12\n", "INF",  "nan", "--1",  "1e5e5",  "1e+-5",  "+",        "1E4933",
  };
  for (const char *text : rejected) {
    const std::string marked = Marked(text);
    try {
      TextToNumber(marked);
      ADD_FAILURE() << "accepted '" << marked << "'";
    } catch (const EConvertError &e) {
      EXPECT_EQ(e.what(), "'" + marked + "' is not a valid floating point value");
    }
  }
}

TEST_P(TextToNumberTest, TheOtherConventionsSeparatorIsRejected) {
  const std::string other = GetParam() == '.' ? "1,5" : "1.5";
  EXPECT_THROW(TextToNumber(other), EConvertError);
}

TEST(TextToNumberComma, ReadsTheCommaAsTheMark) {
  SetDecimalMark(',');
  EXPECT_EQ(TextToNumber("1,5"), 1.5L);
  EXPECT_EQ(TextToNumber("1,000"), 1);
  EXPECT_EQ(TextToNumber(","), 0);
  EXPECT_EQ(TextToNumber("1,5e3"), 1500);
  SetDecimalMark('.');
}

TEST(TextToNumberMessage, TextIsNeverAFormat) {
  try {
    TextToNumber("%s%n%d%%");
    FAIL();
  } catch (const EConvertError &e) {
    EXPECT_STREQ(e.what(), "'%s%n%d%%' is not a valid floating point value");
  }
}

TEST(TextToNumberLong, DigitsThatOverflowTheAccumulatorAreRejected) {
  // Even where the scale would bring the value back into range.
  const std::string overflowing = std::string(5000, '9') + "e-4999";
  try {
    TextToNumber(overflowing);
    FAIL();
  } catch (const EConvertError &e) {
    EXPECT_EQ(e.what(), "'" + overflowing + "' is not a valid floating point value");
  }
  EXPECT_THROW(TextToNumber("1." + std::string(5000, '0')), EConvertError);
}

TEST(TextToNumberLong, LongTextsWithinRangeAreAccepted) {
  EXPECT_EQ(NumberToText(TextToNumber("1." + std::string(4000, '0'))), "1");
  EXPECT_EQ(TextToNumber("0." + std::string(100000, '0') + "1"), 0); // scale below -5120
  EXPECT_EQ(NumberToText(TextToNumber(std::string(4000, '1') + "e-3999")), "1.11111111111111");
  EXPECT_EQ(TextToNumber(std::string(1 << 20, ' ') + "7"), 7);
}

// With at most 19 digits the accumulator is exact, and a scale of at most
// 27 uses one exact power: a single rounding, so the result must match the C
// library's correctly rounded one bit for bit.
TEST(TextToNumberDifferential, ShortTextsMatchCorrectRounding) {
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 200000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 19);
    std::string text;
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    const int scale = static_cast<int>(random() % 55) - 27;
    text += "e" + std::to_string(scale);
    ASSERT_EQ(TextToNumber(text), std::strtold(text.c_str(), nullptr)) << text;
  }
}

} // namespace
} // namespace zentrel
