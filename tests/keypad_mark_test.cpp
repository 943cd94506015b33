// The keypad's decimal key types the decimal mark in force, in a comma
// locale as in a point one, however the keyboard layout names the key; the
// main keyboard's '.' and ',' stay as typed, and are read as specified.
#include "mark_fixture.h"
#include "window_fixture.h"

namespace zentrel::test {
namespace {

class KeypadMarkTest : public WindowTest, public ::testing::WithParamInterface<char> {
protected:
  void SetUp() override {
    SetDecimalMark(GetParam());
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    SetDecimalMark('.');
  }
  const QString mark() const { return QString(QLatin1Char(GetParam())); }
  // The keypad's key as a layout gives it: Qt's key, and the text it types.
  void keypad(QLineEdit *field, Qt::Key key, char typed) {
    QTest::keyClick(field, key, Qt::KeypadModifier, typed);
  }
};

TEST_P(KeypadMarkTest, TheKeypadsDecimalKeyTypesTheMark) {
  typeInto("etOre", "1");
  QLineEdit *km = field("etKm");
  for (const auto &[key, typed] : {std::pair{Qt::Key_Period, '.'}, std::pair{Qt::Key_Comma, ','}}) {
    typeInto("etKm", "10");
    keypad(km, key, typed);
    QTest::keyClick(km, Qt::Key_5, Qt::KeypadModifier, '5');
    EXPECT_EQ(km->text(), "10" + mark() + "5") << typed;
    EXPECT_EQ(text("etKmh"), "10" + mark() + "5") << typed;
  }
  // Over a selection, as typing is.
  QTest::keyClick(km, Qt::Key_A, Qt::ControlModifier);
  keypad(km, Qt::Key_Period, '.');
  EXPECT_EQ(km->text(), mark());
  EXPECT_EQ(reports.texts(), QStringList{});
}

TEST_P(KeypadMarkTest, TheMainKeyboardsPointStaysAPoint) {
  reports.expected = GetParam() == ',';
  typeInto("etOre", "1");
  typeInto("etKm", "10.5");
  EXPECT_EQ(text("etKm"), "10.5");
  if (GetParam() == ',') {
    EXPECT_EQ(reports.texts(), (QStringList{"'10.' is not a valid floating point value.",
                                            "'10.5' is not a valid floating point value."}));
  } else {
    EXPECT_EQ(text("etKmh"), "10.5");
  }
}

ZENTREL_FOR_EACH_MARK(KeypadMarkTest);

} // namespace
} // namespace zentrel::test
