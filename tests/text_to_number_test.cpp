#include "figures/faults.h"
#include "figures/number_text.h"
#include "tests/extended_oracles.h"
#include "tests/mark_fixture.h"

#include <random>
#include <string>

namespace zentrel {
namespace {

using test::EachMark;
using test::Nearest;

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
      {"+.5", Nearest("0.5")},
      {"5.", 5},
      {".", 0},
      {"1E3", 1000},
      {"1e3", 1000},
      {"1e", 1},
      {"1e+", 1},
      {"1e-", 1},
      {".e5", 0},
      {"1e00000000001", 10},
      {"2.5e-1", Nearest("0.25")},
      {"0012.50", Nearest("12.5")},
      {"1e+2 ", 100},
      {"18446744073709551615", ~0ull},
      {"18446744073709551617",
       Extended::Hex(1ull << 63, 1)}, // first inexact step: the tie goes to even
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Marked(c.text));
    const Extended value = TextToNumber(Marked(c.text));
    EXPECT_EQ(value, c.value);
    EXPECT_FALSE(value.SignBit());
  }
}

TEST_P(TextToNumberTest, MinusGivesNegativeZero) {
  for (const char *text : {"-.", "-0", "-0.000", "-0e99"}) {
    const Extended value = TextToNumber(Marked(text));
    EXPECT_EQ(value, 0) << text;
    EXPECT_TRUE(value.SignBit()) << text;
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
      "",
      " ",
      "   ",
      "-",
      "+-5",
      "- 5",
      "12a",
      "1 000",
      "1.2.3",
      "1 e5",
      "1e 5",
      "e5",
      "0x10",
      "1e5000",
      "1e4999",
      "1.2E4932",
      "\t12",
      "12\t",
      "12\n",
      "INF",
      "nan",
      "--1",
      "1e5e5",
      "1e+-5",
      "+",
      "1E4933",
      // ':' follows '9': no digit, in either path.
      ":",
      "1:",
      "9:9",
      "1.:",
      "-1:",
      "1e:",
      // The exponent's digits stop at 500 however small the value: the last one is left.
      "1e-5000",
      "0e5000",
      "0e-05000",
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

// A text is read to its end and no further, however long the buffer it is
// cut from: its digits are taken eight at a time where they can be.
TEST_P(TextToNumberTest, ReadsTheTextAndNothingBeyondIt) {
  const struct {
    const char *buffer;
    std::size_t size;
    Extended value;
  } cases[] = {
      {"123", 2, 12},
      {"1.25", 3, Nearest("1.2")},
      {"12345678.91234567", 10, Nearest("12345678.9")},
      {"1234567812345678.9", 16, 1234567812345678},
      {"1234567890123456789", 18, 123456789012345678},
      {"5e123", 3, 50},
  };
  for (const auto &c : cases) {
    const std::string buffer = Marked(c.buffer);
    EXPECT_EQ(TextToNumber(std::string_view(buffer).substr(0, c.size)), c.value) << buffer;
  }
}

TEST_P(TextToNumberTest, TheOtherConventionsSeparatorIsRejected) {
  const std::string other = GetParam() == '.' ? "1,5" : "1.5";
  EXPECT_THROW(TextToNumber(other), EConvertError);
}

TEST(TextToNumberComma, ReadsTheCommaAsTheMark) {
  SetDecimalMark(',');
  EXPECT_EQ(TextToNumber("1,5"), Nearest("1.5"));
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

// Texts whose digits overflow 64 bits, against an exact model of the method
// (tests/oracle/text_to_number_oracle.py). Half of them are deliberately not
// the nearest value, so they must differ from the correctly rounded one.
TEST(TextToNumberOracle, LongTextsFollowTheAccumulatorAndScaling) {
  const struct {
    const char *text;
    Extended value;
  } cases[] = {
      {"36018159083016613186091.3909960e-353",
       Extended::Hex(0x9C8E0F3CC8E67B33, -1161)}, // not the nearest
      {"3462.819482199351819093786579754323194e106", Extended::Hex(0xEBE9A95E70C2FEAF, 300)},
      {"8491186252.76018955597971147104e191",
       Extended::Hex(0xB17D2962134F1DBE, 604)}, // not the nearest
      {"3686563551505877065894811.31e-129", Extended::Hex(0x874834B86F58AF3C, -410)},
      {"1.242646288975140261401419314e-276",
       Extended::Hex(0xB0392F44BDBA5874, -980)}, // not the nearest
      {"75444463478612213878.375762833125815e-23", Extended::Hex(0xC5C5EC21D79CC662, -74)},
      {"89701687731322.8171800239042486111e137",
       Extended::Hex(0xAF618EE32F5F2B9A, 438)}, // not the nearest
      {"46439008474537838306400376.143653705656e-394", Extended::Hex(0xABB6F9D41904C31E, -1287)},
      {"9137343373441979.2376092603092e-347",
       Extended::Hex(0x9EDD26C4CA797DE9, -1163)}, // not the nearest
      {"8379.7276112565178800215810862019132e-106", Extended::Hex(0xF03C75B3A055C7B9, -403)},
      {"5562418057889148654659255173290.484495003e-103",
       Extended::Hex(0xFB98669BB59722B7, -304)}, // not the nearest
      {"7685027390000954185836.94923597220327112e11", Extended::Hex(0x978F79199440CF47, 46)},
      {"108599798732000.8062320109832e-196",
       Extended::Hex(0xB894AAEE00C2E8A8, -668)}, // not the nearest
      {"247121.345564054405598e-106", Extended::Hex(0xDD653F1448FD5371, -398)},
      {"16068157089319426083400571727.9584924337e-288",
       Extended::Hex(0xFCFBCA4DDBAD27F1, -927)}, // not the nearest
      {"673834492235.985235341213e-246", Extended::Hex(0x891EA43D3C730EC2, -841)},
      {"546431143670066384702496.e358", Extended::Hex(0x89A11A063A2D3725, 1205)}, // not the nearest
      {"7996393.21765416362467709682e-65", Extended::Hex(0x807F40F2C6746434, -256)},
      {"7710.4832385197837805e-49", Extended::Hex(0x8CDC6DAC30C7D659, -213)}, // not the nearest
      {"131449192327523682.99e284", Extended::Hex(0x9D06B7921D961E3B, 937)},
      {"53738171814.63277807727372890257974756e292",
       Extended::Hex(0xC89B869BDCE761CD, 942)}, // not the nearest
      {"23.0721206105248442605069907980169671069e275", Extended::Hex(0x85476745DC322A78, 855)},
      {"3215267674954409959.0294963666937405e-126",
       Extended::Hex(0xF1A35F9B4079B36C, -421)}, // not the nearest
      {"832073023195271601755.3715e-61", Extended::Hex(0xE7F2B7127DF69B98, -197)},
  };
  int notNearest = 0;
  for (const auto &c : cases) {
    EXPECT_EQ(TextToNumber(c.text), c.value) << c.text;
    notNearest += TextToNumber(c.text) != Nearest(c.text);
  }
  EXPECT_EQ(notNearest, 12);
}

// With at most 19 digits the accumulator is exact, and a scale of at most
// 27 uses one exact power: a single rounding, so the result must match the
// correctly rounded one bit for bit. Half the texts are plain decimals, as
// typed into a field, half carry an exponent.
TEST(TextToNumberDifferential, ShortTextsMatchCorrectRounding) {
  std::mt19937_64 random(20261215);
  test::Mpfr mpfr;
  for (int i = 0; i < 400000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 19);
    std::string text;
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    if (i % 2 == 0) {
      text.insert(random() % (text.size() + 1), 1, '.');
    } else {
      const int scale = static_cast<int>(random() % 55) - 27;
      text += "e" + std::to_string(scale);
    }
    ASSERT_PRED2(test::SameBits, TextToNumber(text), mpfr.Nearest(text.c_str())) << text;
  }
}

// A plain decimal, as typed into a field, is its digits divided by one exact
// power of ten, with no division on the way: the same bits as the division.
TEST(TextToNumberDifferential, PlainDecimalsAreTheirDigitsOverAPowerOfTen) {
  std::mt19937_64 random(19);
  const std::uint64_t count = test::DifferentialCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    const int length = 1 + static_cast<int>(random() % 19);
    std::string text;
    std::uint64_t digits = 0;
    for (int d = 0; d < length; ++d) {
      const unsigned digit = random() % 10;
      text += static_cast<char>('0' + digit);
      digits = digits * 10 + digit;
    }
    const int fractionDigits = 1 + static_cast<int>(random() % length);
    text.insert(text.end() - fractionDigits, '.');
    std::uint64_t power = 1;
    for (int d = 0; d < fractionDigits; ++d) power *= 10;
    ASSERT_PRED2(test::SameBits, TextToNumber(text), Extended(digits) / Extended(power)) << text;
  }
}

} // namespace
} // namespace zentrel
