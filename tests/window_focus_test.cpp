/*
 * Drives the shown window with real key and mouse events and checks where the keyboard focus lands
 * and what the next key does there. Every test gets a fresh window from WindowTest, so the focus
 * starts in etOre, and an unexpected report fails the test through the watcher. Where keys go to
 * the focused widget, each step starts from where the one before it ended.
 */
#include "window_fixture.h"

namespace zentrel::test {
namespace {

class WindowFocusTest : public WindowTest {};

TEST_F(WindowFocusTest, StartsInTheHoursWithTheTextSelected) {
  EXPECT_EQ(focusName(), "etOre");
  EXPECT_EQ(field("etOre")->selectedText(), "0");
  QTest::keyClick(field("etOre"), Qt::Key_1);
  EXPECT_EQ(text("etOre"), "1"); // replaced, not "01"
}

TEST_F(WindowFocusTest, TabCyclesTheInputsButtonAndCalendar) {
  const QStringList forward = {"etMinuti",  "etSecondi", "etKm", "etPeso",
                               "BotAzzera", "Calendar1", "etOre"};
  for (const QString &expected : forward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), expected);
    if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
      EXPECT_EQ(edit->selectedText(), edit->text()); // tabbed into: all selected
    }
  }
  QStringList backward = forward;
  std::reverse(backward.begin(), backward.end());
  // Reversed, the list begins with etOre, where the forward round has just ended. Moving that name
  // to the end makes the way back start at Calendar1 and close at etOre.
  backward.removeFirst();
  backward << "etOre";
  for (const QString &expected : backward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), expected);
  }
}

TEST_F(WindowFocusTest, AClickPlacesTheCaretAndSelectsNothing) {
  QLineEdit *km = field("etKm");
  // Four pixels in from the right edge lies past the single "0", so the caret lands behind it and
  // the 5 gives "05". With the text selected it would give "5".
  QTest::mouseClick(km, Qt::LeftButton, {}, QPoint(km->width() - 4, km->height() / 2));
  EXPECT_EQ(focusName(), "etKm");
  EXPECT_FALSE(km->hasSelectedText());
  QTest::keyClick(km, Qt::Key_5);
  EXPECT_EQ(km->text(), "05");
}

TEST_F(WindowFocusTest, ArrowsOnTheButtonMoveTheFocus) {
  const struct {
    Qt::Key key;
    const char *lands;
  } cases[] = {{Qt::Key_Right, "Calendar1"},
               {Qt::Key_Down, "Calendar1"},
               {Qt::Key_Left, "etPeso"},
               {Qt::Key_Up, "etPeso"}};
  for (const auto &c : cases) {
    // The arrow of the previous case has moved the focus away, so it is put back first.
    control<QPushButton>("BotAzzera")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_EQ(focusName(), c.lands) << c.key;
  }
}

TEST_F(WindowFocusTest, EnterAndSpaceOnTheButtonReset) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    // The previous key has already reset the field to 0, so without a new 7 a key that does
    // nothing would pass.
    typeInto("etOre", "7");
    control<QPushButton>("BotAzzera")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(text("etOre"), "0") << key;
  }
}

TEST_F(WindowFocusTest, EnterAndEscapeInAFieldPressNothing) {
  typeInto("etOre", "7");
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QTest::keyClick(field("etOre"), key);
    // A press of the reset button would have left "0" here.
    EXPECT_EQ(text("etOre"), "7");
    EXPECT_EQ(focusName(), "etOre");
  }
  EXPECT_TRUE(reports.reports().empty());
}

TEST_F(WindowFocusTest, OutputsNeverTakeTheFocus) {
  for (const char *name : {"etKmh", "etMtsec", "etGrassi", "etCal"}) {
    QTest::mouseClick(field(name), Qt::LeftButton);
    EXPECT_NE(focusName(), name);
  }
}

} // namespace
} // namespace zentrel::test
