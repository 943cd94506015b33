// What a report says of a fault, in every front end: the class's name, and
// the message with its full stop, shortened in the middle when long.
#include "figures/faults.h"
#include "figures/report_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zentrel::test {
namespace {

TEST(FaultClass, EachFaultNamesItsOwnClass) {
  const std::pair<std::unique_ptr<Exception>, const char *> cases[] = {
      {std::make_unique<Exception>("x"), "Exception"},
      {std::make_unique<EConvertError>("x"), "EConvertError"},
      {std::make_unique<EExternal>("x"), "EExternal"},
      {std::make_unique<EMathError>("x"), "EMathError"},
      {std::make_unique<EInvalidOp>(), "EInvalidOp"},
      {std::make_unique<EZeroDivide>(), "EZeroDivide"},
      {std::make_unique<EOverflow>(), "EOverflow"},
      {std::make_unique<EUnderflow>(), "EUnderflow"},
  };
  for (const auto &[fault, name] : cases) EXPECT_STREQ(fault->ClassName(), name);
}

TEST(FullStopRule, AddsAStopOnlyAfterCharactersAboveIt) {
  const struct {
    const char *message, *shown;
  } cases[] = {
      {"'12a' is not a valid floating point value", "'12a' is not a valid floating point value."},
      {"Floating point division by zero", "Floating point division by zero."},
      {"Already ends.", "Already ends."},
      {"'' is not a valid floating point value", "'' is not a valid floating point value."},
      {"quote'", "quote'"},  // 39
      {"space ", "space "},  // 32
      {"paren)", "paren)"},  // 41
      {"comma,", "comma,"},  // 44
      {"dash-", "dash-"},    // 45
      {"slash/", "slash/."}, // 47, the first above
      {"digit 7", "digit 7."},
      {"", ""},
      {"caff\xC3\xA8", "caff\xC3\xA8."}, // beyond ASCII
  };
  for (const auto &c : cases) EXPECT_EQ(WithFullStop(c.message), c.shown) << c.message;
}

TEST(ReportText, ShortensOnlyWhatIsShownOfAHugeMessage) {
  const std::string pasted(1 << 20, '9');
  const EConvertError fault(pasted);
  EXPECT_EQ(fault.message().size(), pasted.size() + 38); // the fault keeps it whole
  const std::string shown = ReportText(fault.message());
  const std::string tail = "' is not a valid floating point value.";
  EXPECT_EQ(shown, "'" + std::string(199, '9') + " \xE2\x80\xA6 " +
                       std::string(200 - tail.size(), '9') + tail);
  EXPECT_EQ(ReportText("Floating point overflow"), "Floating point overflow.");
}

// Counted in UTF-16 units, as the window and the page count their texts: a
// character outside the first plane counts two, and a character that would
// be cut at either end is left out whole.
TEST(ReportText, CountsAsTheTextsDoAndNeverSplitsACharacter) {
  const std::string clef = "\xF0\x9D\x84\x9E"; // U+1D11E, two UTF-16 units
  const std::string e = "\xC3\xA8";            // U+00E8, one unit in two bytes
  const std::string ha = "\xE0\xA4\xB9";       // U+0939, one unit in three bytes, the first E0
  std::string has;
  for (int i = 0; i < 401; ++i) has += ha;
  const struct {
    std::string message, shown;
  } cases[] = {
      // 401 units with the stop: whole.
      {std::string(400, 'a'), std::string(400, 'a') + "."},
      {e + std::string(399, 'a'), e + std::string(399, 'a') + "."},
      // 402: shortened, 200 units each side.
      {std::string(401, 'a'),
       std::string(200, 'a') + " \xE2\x80\xA6 " + std::string(199, 'a') + "."},
      // The head's last character would straddle its 200th unit: left out.
      {std::string(199, 'a') + clef + std::string(199, 'b') + clef + std::string(100, 'c'),
       std::string(199, 'a') + " \xE2\x80\xA6 " + std::string(97, 'b') + clef +
           std::string(100, 'c') + "."},
      // The tail's first character would straddle its 200th unit from the end: left out.
      {std::string(302, 'a') + clef + std::string(198, 'b'),
       std::string(200, 'a') + " \xE2\x80\xA6 " + std::string(198, 'b') + "."},
      // Three bytes a character, cut between characters.
      {has, has.substr(0, 600) + " \xE2\x80\xA6 " + has.substr(0, 597) + "."},
      // A byte that starts no sequence counts as one character of one unit.
      {"\xF8" + std::string(399, 'a'), "\xF8" + std::string(399, 'a') + "."},
      {"\xF8" + std::string(400, 'a'),
       "\xF8" + std::string(199, 'a') + " \xE2\x80\xA6 " + std::string(199, 'a') + "."},
  };
  for (const auto &c : cases) EXPECT_EQ(ReportText(c.message), c.shown) << c.message.size();
}

} // namespace
} // namespace zentrel::test
