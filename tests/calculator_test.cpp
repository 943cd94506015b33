// The calculator driven as a user drives it: real clicks and keys into the
// shown window, checking the nine field texts and every report shown.
#include "window_fixture.h"

#include "figures/number_text.h"

#include <QLocale>
#include <QSignalSpy>

#include <map>

namespace zentrel::test {
namespace {

const char *const kFields[] = {"etOre", "etMinuti", "etSecondi", "etKm", "etPeso",
                               "etKmh", "etMtsec",  "etGrassi",  "etCal"};

class CalculatorTest : public WindowTest {
protected:
  std::map<std::string, QString> texts() {
    std::map<std::string, QString> all;
    for (const char *name : kFields) all[name] = text(name);
    return all;
  }
  // Types each step into its field, one key at a time, in order.
  void enter(std::initializer_list<std::pair<const char *, const char *>> steps) {
    for (const auto &[name, typed] : steps) typeInto(name, QString::fromLatin1(typed));
  }
};

TEST_F(CalculatorTest, StartsWithEveryFieldAtZeroAndNoReport) {
  for (const char *name : kFields) EXPECT_EQ(text(name), "0") << name;
  EXPECT_TRUE(reports.reports().empty());
}

// Each case types into fields in order ("+" appends instead of replacing),
// then checks the outputs and the reports shown meanwhile.
struct Workout {
  const char *label;
  std::vector<std::pair<const char *, const char *>> steps;
  std::vector<std::pair<const char *, const char *>> expected;
  QStringList reports;
};

TEST_F(CalculatorTest, Workouts) {
  const Workout workouts[] = {
      {"an hour for 36 km",
       {{"etOre", "1"}, {"etKm", "36"}},
       {{"etKmh", "36"}, {"etMtsec", "10"}, {"etGrassi", "0"}, {"etCal", "0"}},
       {}},
      {"the shown speed gives the m/s",
       {{"etOre", "1"}, {"etKm", "1.000000000000004"}},
       {{"etKmh", "1"}, {"etMtsec", "0.277777777777778"}},
       {}},
      {"fat and calories, then only speeds refresh",
       {{"etOre", "1"}, {"etKm", "10"}, {"etPeso", "70"}, {"etKm", "20"}},
       {{"etKmh", "20"}, {"etMtsec", "5.55555555555556"}, {"etGrassi", "35"}, {"etCal", "630"}},
       {}},
      {"time fields compute nothing",
       {{"etOre", "1"}, {"etKm", "36"}, {"etOre", "2"}, {"etMinuti", "5"}, {"etSecondi", "9"}},
       {{"etKmh", "36"}, {"etMtsec", "10"}},
       {}},
      {"no time",
       {{"etKm", "5"}},
       {{"etKm", "5"}, {"etKmh", "0"}, {"etMtsec", "0"}},
       {"Floating point division by zero."}},
      {"zero over zero",
       {{"etKm", "+0"}},
       {{"etKm", "00"}, {"etKmh", "0"}},
       {"Invalid floating point operation."}},
      {"emptied distance",
       {{"etOre", "1"}, {"etKm", "3"}, {"etKm", ""}},
       {{"etKm", ""}, {"etKmh", "3"}, {"etMtsec", "0.833333333333333"}},
       {"'' is not a valid floating point value."}},
      {"empty hours reported on the next distance edit",
       {{"etOre", ""}, {"etKm", "7"}},
       {{"etOre", ""}, {"etKmh", "0"}},
       {"'' is not a valid floating point value."}},
      {"empty distance reported from the weight",
       {{"etKm", ""}, {"etPeso", "7"}},
       {{"etGrassi", "0"}, {"etCal", "0"}},
       {"'' is not a valid floating point value.", "'' is not a valid floating point value."}},
      {"overflow in the nested step keeps the first output",
       {{"etSecondi", "1"}, {"etKm", "1E4928"}},
       {{"etKmh", "3.6E4931"}, {"etMtsec", "1E495"}}, // m/s as for 1E492 km
       {"Floating point overflow."}},
  };
  for (const Workout &w : workouts) {
    SCOPED_TRACE(w.label);
    QTest::mouseClick(control<QPushButton>("BotAzzera"), Qt::LeftButton);
    const auto before = reports.reports().size();
    for (const auto &[name, typed] : w.steps) {
      if (typed[0] == '+') {
        QTest::mouseClick(field(name), Qt::LeftButton);
        QTest::keyClick(field(name), Qt::Key_End);
        QTest::keyClicks(field(name), QString::fromLatin1(typed + 1));
      } else {
        typeInto(name, QString::fromLatin1(typed));
      }
    }
    for (const auto &[name, value] : w.expected) EXPECT_EQ(text(name), value) << name;
    EXPECT_EQ(reports.texts().mid(static_cast<qsizetype>(before)), w.reports);
  }
}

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

TEST_F(CalculatorTest, ResetPutsZeroEverywhereAndNeverReports) {
  enter({{"etOre", "1"}, {"etKm", "36"}, {"etPeso", "70"}, {"etSecondi", "1e"}, {"etKm", "4x"}});
  const auto before = reports.reports().size();
  QTest::mouseClick(control<QPushButton>("BotAzzera"), Qt::LeftButton);
  for (const char *name : kFields) EXPECT_EQ(text(name), "0") << name;
  EXPECT_EQ(reports.reports().size(), before);
  EXPECT_EQ(focusName(), "BotAzzera");
}

TEST_F(CalculatorTest, ResetOfZerosRaisesNoChangeEvent) {
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (const char *name : kFields)
    spies.push_back(std::make_unique<QSignalSpy>(field(name), &QLineEdit::textChanged));
  QTest::mouseClick(control<QPushButton>("BotAzzera"), Qt::LeftButton);
  for (const auto &spy : spies) EXPECT_EQ(spy->count(), 0);
}

TEST_F(CalculatorTest, EnterInAFieldDoesNotReset) {
  enter({{"etOre", "1"}, {"etKm", "36"}});
  QTest::keyClick(field("etKm"), Qt::Key_Return);
  EXPECT_EQ(text("etKm"), "36");
  EXPECT_EQ(text("etKmh"), "36");
}

// Only the focus test decides: before the window is shown nothing computes.
TEST(CalculatorCreation, FieldsSetBeforeShowingComputeNothing) {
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
