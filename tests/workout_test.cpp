/*
 * Checks the running figures as texts in and text out: speed in km/h and m/s, fat and calories,
 * and the faults that stop them. Two tables, one of results and one of faults, run under a
 * parameterised fixture; their fractions are written with a point and passed through Marked() for
 * the mark under test. The decimal mark and the processor's floating-point state outlast a single
 * call, so the tests here that change them set them again before they end.
 */
#include "figures/faults.h"
#include "figures/number_text.h"
#include "figures/workout.h"
#include "mark_fixture.h"

#include <cfenv>
#include <functional>
#include <typeinfo>

namespace zentrel {
namespace {

class WorkoutTest : public test::EachMark {};
ZENTREL_FOR_EACH_MARK(WorkoutTest);

// Rows that feed one figure's text into another show the effect of the first rounding. 42.195 km
// in 3.5 h is shown as 12.0557142857143, and that over 3.6 ends in 953; the unrounded quotient
// would end in 952.
TEST_P(WorkoutTest, WorkedFigures) {
  const struct {
    const char *label;
    std::function<std::string(WorkoutTest &)> figure;
    // At most 15 significant digits, without trailing zeros: 10 / (55/60) gives 10.9090909090909,
    // and 36 km in 1 h gives plain 36.
    const char *expected;
  } cases[] = {
      {"10 km in 55 min", [](auto &t) { return CalcKmh(t.Marked("10"), "0", "55", "0"); },
       "10.9090909090909"},
      {"m/s of 10.909…", [](auto &t) { return CalcMtsec(t.Marked("10.9090909090909")); },
       "3.03030303030303"},
      {"marathon in 3:30", [](auto &t) { return CalcKmh(t.Marked("42.195"), "3", "30", "0"); },
       "12.0557142857143"},
      {"m/s of 12.055…", [](auto &t) { return CalcMtsec(t.Marked("12.0557142857143")); },
       "3.34880952380953"},
      {"5 km in 25:30", [](auto &) { return CalcKmh("5", "0", "25", "30"); }, "11.7647058823529"},
      {"36 km in 1 h", [](auto &) { return CalcKmh("36", "1", "0", "0"); }, "36"},
      {"m/s of 36", [](auto &) { return CalcMtsec("36"); }, "10"},
      {"m/s of 10", [](auto &) { return CalcMtsec("10"); }, "2.77777777777778"},
      {"half a second", [](auto &t) { return CalcKmh("1", "0", "0", t.Marked("0.5")); }, "7200"},
      {"negative time", [](auto &) { return CalcKmh("10", "0", "0", "-1800"); }, "-20"},
      {"negative zero km", [](auto &) { return CalcKmh("-0", "1", "0", "0"); }, "0"},
      {"fat 10 km 70 kg", [](auto &) { return CalcGrassi("10", "70"); }, "35"},
      {"calories 10 km 70 kg", [](auto &) { return CalcCal("10", "70"); }, "630"},
      {"fat half marathon", [](auto &t) { return CalcGrassi(t.Marked("21.0975"), "58"); },
       "61.18275"},
      {"calories half marathon", [](auto &t) { return CalcCal(t.Marked("21.0975"), "58"); },
       "1101.2895"},
      {"calories 1 by 1", [](auto &) { return CalcCal("1", "1"); }, "0.9"},
      {"calories tenths", [](auto &t) { return CalcCal(t.Marked("0.1"), t.Marked("0.1")); },
       "0.009"},
      {"denormal fat", [](auto &) { return CalcGrassi("1E-4931", "1"); }, "0"},
      {"huge fat", [](auto &) { return CalcGrassi("1E4931", "100"); }, "5E4931"},
      {"huge speed", [](auto &) { return CalcKmh("1E4928", "0", "0", "1"); }, "3.6E4931"},
      // m/s from the 15-digit speed text, not from the unrounded quotient.
      {"speed of 1.000000000000004",
       [](auto &t) { return CalcKmh(t.Marked("1.000000000000004"), "1", "0", "0"); }, "1"},
      {"m/s via the shown speed", [](auto &) { return CalcMtsec("1"); }, "0.277777777777778"},
  };
  // The rows near the top of the range also fix the order of the arithmetic. Fat of 1E4931 by 100
  // must give 5E4931, so multiplying first and dividing by 20 afterwards would not do: 1E4933
  // overflows, as the calories of the same inputs do.
  for (const auto &c : cases) EXPECT_EQ(c.figure(*this), Marked(c.expected)) << c.label;
}

// The first failing step decides; later texts are never looked at.
TEST_P(WorkoutTest, FaultsOfTheFirstFailingStep) {
  // Two rows pin the order of reading: 1E4931 km with hours "x" overflows, so the distance is
  // scaled before the hours are read, while "x" km with huge hours reports the text. The time
  // counts as a sum: 1 hour and -60 minutes make zero.
  const struct {
    const char *label;
    std::function<std::string()> figure;
    // A reference, because type_info cannot be copied; what typeid refers to lives until the
    // program ends.
    const std::type_info &fault;
    const char *message;
  } cases[] = {
      {"no time", [] { return CalcKmh("10", "0", "0", "0"); }, typeid(EZeroDivide),
       "Floating point division by zero"},
      {"zero over zero", [] { return CalcKmh("0", "0", "0", "0"); }, typeid(EInvalidOp),
       "Invalid floating point operation"},
      {"00 over zero", [] { return CalcKmh("00", "0", "0", "0"); }, typeid(EInvalidOp),
       "Invalid floating point operation"},
      {"time cancels", [] { return CalcKmh("10", "1", "-60", "0"); }, typeid(EZeroDivide),
       "Floating point division by zero"},
      {"negative zero time", [] { return CalcKmh("5", "-0", "-0", "-0"); }, typeid(EZeroDivide),
       "Floating point division by zero"},
      {"distance overflows before hours", [] { return CalcKmh("1E4931", "x", "0", "0"); },
       typeid(EOverflow), "Floating point overflow"},
      {"bad distance before huge hours", [] { return CalcKmh("x", "1E4931", "0", "0"); },
       typeid(EConvertError), "'x' is not a valid floating point value"},
      {"tiny time", [] { return CalcKmh("5", "0", "0", "1E-4930"); }, typeid(EOverflow),
       "Floating point overflow"},
      {"hours overflow", [] { return CalcKmh("1", "1E4930", "0", "0"); }, typeid(EOverflow),
       "Floating point overflow"},
      {"empty distance", [] { return CalcKmh("", "", "", ""); }, typeid(EConvertError),
       "'' is not a valid floating point value"},
      {"empty hours", [] { return CalcKmh("5", "", "x", "y"); }, typeid(EConvertError),
       "'' is not a valid floating point value"},
      {"bad seconds", [] { return CalcKmh("5", "1", "2", "3 s"); }, typeid(EConvertError),
       "'3 s' is not a valid floating point value"},
      {"m/s overflow", [] { return CalcMtsec("1E4930"); }, typeid(EOverflow),
       "Floating point overflow"},
      {"m/s of 3.6E4931", [this] { return CalcMtsec(Marked("3.6E4931")); }, typeid(EOverflow),
       "Floating point overflow"},
      {"calories overflow", [] { return CalcCal("1E4931", "100"); }, typeid(EOverflow),
       "Floating point overflow"},
      {"fat empty distance", [] { return CalcGrassi("", "x"); }, typeid(EConvertError),
       "'' is not a valid floating point value"},
      {"calories bad weight", [] { return CalcCal("1", "70kg"); }, typeid(EConvertError),
       "'70kg' is not a valid floating point value"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    // The processor's own state, changed by someone else meanwhile.
    std::fesetround(FE_UPWARD);
    // Rounding mode and flag both start off their defaults, so the checks below cannot pass merely
    // because nothing touched them.
    std::feraiseexcept(FE_INEXACT);
    try {
      const std::string result = c.figure();
      ADD_FAILURE() << "gave " << result;
    } catch (const Exception &e) {
      // Compares the dynamic type exactly, so a base or derived class of the expected fault does
      // not pass.
      EXPECT_EQ(typeid(e), c.fault);
      EXPECT_STREQ(e.what(), c.message);
    }
    // Nothing of a fault reaches the next calculation, and an arithmetic one
    // leaves the processor's state on its defaults again.
    EXPECT_EQ(CalcKmh("36", "1", "0", "0"), "36");
    // Conversion faults are exempt: the test asks nothing of the processor's state after them.
    if (c.fault != typeid(EConvertError)) {
      EXPECT_EQ(std::fegetround(), FE_TONEAREST);
      EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    }
    // Runs after conversion faults too, where upward rounding may still be in force for whatever
    // comes next.
    LoadFloatEnvironment();
  }
}

// EXPECT_THROW also accepts classes derived from the one it names, so one division by zero, thrown
// as EZeroDivide, can prove several ancestors.
TEST(Faults, FormATree) {
  EXPECT_THROW(CalcKmh("1", "0", "0", "0"), EMathError);
  EXPECT_THROW(CalcKmh("1", "0", "0", "0"), EExternal);
  EXPECT_THROW(CalcKmh("1", "0", "0", "0"), std::exception);
  EXPECT_THROW(CalcKmh("a", "0", "0", "0"), Exception);
  // Built directly, since no row above ends in this fault: fat of 1E-4931 by 1 comes out as "0".
  EXPECT_STREQ(EUnderflow().what(), "Floating point underflow");
}

// Bytes count, not characters: two commas fall back to the point, and so does the Arabic sign, one
// character in two bytes. An empty separator does the same.
TEST(DecimalMarkRule, OnlyASingleByteSeparatorIsUsed) {
  EXPECT_EQ(DecimalMarkFromSeparator(","), ',');
  EXPECT_EQ(DecimalMarkFromSeparator("."), '.');
  EXPECT_EQ(DecimalMarkFromSeparator(""), '.');
  EXPECT_EQ(DecimalMarkFromSeparator(",,"), '.');
  EXPECT_EQ(DecimalMarkFromSeparator("\xD9\xAB"), '.'); // Arabic decimal separator in UTF-8
}

// The mark applies both to reading and to writing: 10,5 × 20 / 20 is shown as "10,5", which no
// longer reads as a number once the mark is a point.
TEST(DecimalMarkRule, TextsWrittenWithTheOldMarkAreRejectedAfterAChange) {
  SetDecimalMark(',');
  const std::string shown = CalcGrassi("10,5", "20");
  EXPECT_EQ(shown, "10,5");
  // Besides setting up the rejection, this leaves the point, not the comma, in force for later
  // tests.
  SetDecimalMark('.');
  EXPECT_THROW(TextToNumber(shown), EConvertError);
}

} // namespace
} // namespace zentrel
