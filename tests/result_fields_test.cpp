// The four results as a user sees them: their whole figure (with the pace
// under km/h) as tooltip and accessible description, copied from their menu;
// how they read is readable_test.cpp's.
#include "window/result_fields.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QToolTip>

namespace zentrel::test {
namespace {

const char *const kResults[] = {"etKmh", "etMtsec", "etGrassi", "etCal"};

// Contrast as WCAG measures it: from the colours' relative luminance.
TEST(ContrastRatio, IsWcags) {
  const struct {
    QColor a, b;
    double ratio;
  } cases[] = {
      {Qt::white, Qt::black, 21},
      {QColor(0x76, 0x76, 0x76), Qt::white, 4.54}, // the lightest grey that reads on white
      {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
      {QColor(0x59, 0x59, 0x59), Qt::white, 7.0},
      {QColor(0x08, 0x08, 0x08), Qt::black, 1.05}, // on the straight part of the curve
      {Qt::blue, Qt::black, 2.44},
      {Qt::red, Qt::white, 4.0},
  };
  for (const auto &c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005) << c.a.name().toStdString();
    EXPECT_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
  }
}

TEST(ReadableGreyedText, KeepsAGreyThatIsAlreadyReadable) {
  QPalette palette;
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6d, 0x6d, 0x6d));
  palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xf0, 0xf0, 0xf0));
  EXPECT_EQ(ReadableGreyedText(palette), QColor(0x6d, 0x6d, 0x6d));
}

class ResultToolTipTest : public WindowTest {
protected:
  QString toolTip(const char *name) { return field(name)->toolTip(); }
};

// What each tooltip holds, the pace with it, is the shared scenarios'
// (behaviours.json); a screen reader reads the same as the description, a
// negative speed's and a fault's left tooltip too.
TEST_F(ResultToolTipTest, EachResultsDescriptionIsItsToolTip) {
  const auto describedAsShown = [&](const char *when) {
    for (const char *name : kResults) {
      QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field(name));
      ASSERT_NE(accessible, nullptr);
      EXPECT_EQ(accessible->text(QAccessible::Description), toolTip(name)) << name << ", " << when;
    }
  };
  describedAsShown("from the start");
  typeInto("etOre", "1");
  typeInto("etKm", "10");
  typeInto("etPeso", "70");
  ASSERT_TRUE(toolTip("etKmh").contains('\n')) << "no pace";
  describedAsShown("with the pace");
  typeInto("etOre", "-1");
  typeInto("etKm", "10");
  ASSERT_EQ(toolTip("etKmh"), field("etKmh")->text());
  describedAsShown("with no pace");
  reports.expected = true;
  typeInto("etKm", "");
  ASSERT_EQ(reports.texts().size(), 1);
  describedAsShown("after a fault");
}

// The fields are disabled; hovering one in the active window still shows it.
TEST_F(ResultToolTipTest, HoveringADisabledResultShowsItsToolTip) {
  typeInto("etOre", "1");
  typeInto("etKm", "10");
  QLineEdit *mtsec = field("etMtsec");
  QTest::mouseMove(mtsec, mtsec->rect().center());
  QTest::mouseMove(mtsec, mtsec->rect().center() + QPoint(1, 0));
  QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
  EXPECT_EQ(QToolTip::text(), "2.77777777777778");
  QToolTip::hideText();
}

// A right click on a result offers "Copia", which copies its whole figure,
// far wider than its field; elsewhere no menu comes. The result stays
// greyed and out of the focus.
class ResultCopyTest : public WindowTest {
protected:
  // Through the window, as the platform's click comes: a disabled field's
  // menu event goes on to the window.
  void rightClick(QWidget *on) {
    QTest::mouseClick(window().windowHandle(), Qt::RightButton, {},
                      on->mapTo(&window(), on->rect().center()));
  }
};
TEST_F(ResultCopyTest, ARightClickOnAResultCopiesItsWholeFigure) {
  typeInto("etOre", "3");
  typeInto("etKm", "10");
  QLineEdit *mtsec = field("etMtsec");
  const QString whole = mtsec->text(); // wider than the field shows it
  ASSERT_GT(whole.size(), 8);
  QGuiApplication::clipboard()->clear();
  QStringList offered;
  QTimer::singleShot(0, [&] {
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (const QAction *action : menu->actions()) offered << action->text();
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  rightClick(mtsec);
  QCoreApplication::processEvents();
  EXPECT_EQ(offered, QStringList{"Copia"});
  EXPECT_EQ(QGuiApplication::clipboard()->text(), whole);
  EXPECT_FALSE(mtsec->isEnabled());
  // The window's own focus: the offscreen platform gives no activation back.
  ASSERT_NE(window().focusWidget(), nullptr);
  EXPECT_EQ(window().focusWidget()->objectName(), "etKm");

  bool menuOnACaption = false;
  QTimer::singleShot(0, [&] {
    if (QWidget *popup = QApplication::activePopupWidget()) {
      menuOnACaption = true;
      popup->close();
    }
  });
  rightClick(control<QWidget>("Label4"));
  QCoreApplication::processEvents();
  EXPECT_FALSE(menuOnACaption);
}

} // namespace
} // namespace zentrel::test

namespace zentrel::test {
namespace {

// A figure wider than its field shows its leading digits.
TEST_F(WindowTest, ALongFigureShowsFromItsStart) {
  typeInto("etOre", "3");
  typeInto("etKm", "1");
  for (const char *name : {"etKmh", "etMtsec"}) {
    ASSERT_GT(field(name)->fontMetrics().horizontalAdvance(text(name)), field(name)->width())
        << name;
    EXPECT_EQ(field(name)->cursorPosition(), 0) << name;
  }
}

} // namespace
} // namespace zentrel::test
