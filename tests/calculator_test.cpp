// The field semantics the calculator rests on, seen from inside: which
// change events run, and when nothing computes. What a user sees of them is
// in behaviours.json.
#include "window_fixture.h"

#include "figures/number_text.h"

#include <QLocale>
#include <QSignalSpy>

namespace zentrel::test {
namespace {

const char *const kFields[] = {"etOre", "etMinuti", "etSecondi", "etKm", "etPeso",
                               "etKmh", "etMtsec",  "etGrassi",  "etCal"};

class CalculatorTest : public WindowTest {
protected:
  // Types each step into its field, one key at a time, in order.
  void enter(std::initializer_list<std::pair<const char *, const char *>> steps) {
    for (const auto &[name, typed] : steps) typeInto(name, QString::fromLatin1(typed));
  }
};

// A set that leaves an output text unchanged raises no change event, so the
// chain ends there.
TEST_F(CalculatorTest, AnUnchangedOutputEndsTheChain) {
  enter({{"etOre", "1"}, {"etKm", "36"}, {"etPeso", "70"}});
  QSignalSpy kmh(field("etKmh"), &QLineEdit::textChanged);
  QSignalSpy mtsec(field("etMtsec"), &QLineEdit::textChanged);
  QTest::keyClick(field("etKm"), Qt::Key_Home);
  QTest::keyClick(field("etKm"), Qt::Key_0); // 036
  EXPECT_EQ(text("etKm"), "036");
  EXPECT_EQ(kmh.count(), 0);
  EXPECT_EQ(mtsec.count(), 0);

  QSignalSpy grassi(field("etGrassi"), &QLineEdit::textChanged);
  QSignalSpy cal(field("etCal"), &QLineEdit::textChanged);
  QTest::keyClick(field("etPeso"), Qt::Key_Home);
  QTest::keyClick(field("etPeso"), Qt::Key_0); // 070
  EXPECT_EQ(grassi.count(), 0);
  EXPECT_EQ(cal.count(), 0);
  EXPECT_TRUE(reports.reports().empty());
}

// Each user edit raises one change event, after the text is in place; so does
// each differing set, also on a disabled field; an equal set raises none.
TEST_F(CalculatorTest, FieldChangeEvents) {
  reports.expected = true; // each distance here is over no time
  QLineEdit *km = field("etKm");
  QStringList seen;
  QObject::connect(km, &QLineEdit::textChanged, [&] { seen << km->text(); });
  QTest::mouseClick(km, Qt::LeftButton);
  QTest::keyClick(km, Qt::Key_End);
  QTest::keyClick(km, Qt::Key_5);         // typed: 05
  QTest::keyClick(km, Qt::Key_Backspace); // deleted: 0
  QTest::keyClick(km, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(km, Qt::Key_X, Qt::ControlModifier); // cut: ""
  QTest::keyClick(km, Qt::Key_V, Qt::ControlModifier); // paste: 0
  QTest::keyClick(km, Qt::Key_Z, Qt::ControlModifier); // undo: ""
  EXPECT_EQ(seen, (QStringList{"05", "0", "", "0", ""}));

  QSignalSpy disabled(field("etCal"), &QLineEdit::textChanged);
  field("etCal")->setText("1");
  field("etCal")->setText("1");
  EXPECT_EQ(disabled.count(), 1);
}

TEST_F(CalculatorTest, ResetOfZerosRaisesNoChangeEvent) {
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (const char *name : kFields)
    spies.push_back(std::make_unique<QSignalSpy>(field(name), &QLineEdit::textChanged));
  QTest::mouseClick(control<QPushButton>("BotAzzera"), Qt::LeftButton);
  for (const auto &spy : spies) EXPECT_EQ(spy->count(), 0);
}

// Only the focus test decides: before the window is shown nothing computes,
// not even the reset's 0 ÷ 0.
using CalculatorCreation = ReportingTest;
TEST_F(CalculatorCreation, FieldsSetBeforeShowingComputeNothing) {
  TfmConverti hidden;
  auto *km = hidden.findChild<QLineEdit *>("etKm");
  km->setText("36");
  EXPECT_EQ(hidden.findChild<QLineEdit *>("etKmh")->text(), "0");
}

} // namespace
} // namespace zentrel::test

namespace zentrel::test {
namespace {

// When the system announces new settings the mark is read again; what the
// fields show stays as it is and is read with the new mark from then on.
TEST_F(CalculatorTest, TheDecimalMarkIsReadAgainOnALocaleChange) {
  const char systemMark = DecimalMarkFromSeparator(QLocale::system().decimalPoint().toStdString());
  const char otherMark = systemMark == ',' ? '.' : ',';
  SetDecimalMark(otherMark);
  enter({{"etOre", "1"}, {"etKm", "10"}});
  const QString shownMtsec = text("etMtsec"); // written with the other mark
  QEvent announced(QEvent::LocaleChange);
  QApplication::sendEvent(&window(), &announced);
  EXPECT_EQ(DecimalMark(), systemMark);
  EXPECT_EQ(text("etMtsec"), shownMtsec);
  SetDecimalMark(systemMark);
}

} // namespace
} // namespace zentrel::test
