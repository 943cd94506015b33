#include "designed_controls.h"
#include "window/layout_fitting.h"
#include "window/link_label.h"
#include "window/month_grid.h"
#include "window_fixture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

#include <cmath>
#include <limits>
#include <string>

namespace zentrel::test {
namespace {

enum Kind { Label, Edit, Button, Calendar };

Kind KindOf(const DesignedControl &c) {
  if (c.kind == QLatin1String("QLineEdit")) return Edit;
  if (c.kind.endsWith(QLatin1String("PushButton"))) return Button;
  if (c.kind.endsWith(QLatin1String("MonthGrid"))) return Calendar;
  return Label;
}

// Places and sizes as designed, which hold where the designed face or its
// stand-in draws the window; with any other face the layout scales
// (LayoutScaling below), as offscreen under Wine, which finds no face.
class WindowLayoutTest : public WindowTest {
protected:
  // The base SetUp has to run first, since it makes the window whose font is asked about.
  // QFontInfo tells which face is really used, where QFont would only repeat the one requested. A
  // skip here keeps the test body from running.
  void SetUp() override {
    WindowTest::SetUp();
    const QString face = QFontInfo(window().font()).family();
    if (face != kDesignedFaceStandIn)
      GTEST_SKIP() << "the window font here is "
                   << (face.isEmpty() ? std::string("no face at all") : face.toStdString())
                   << ", not " << kDesignedFaceStandIn << ": the layout scales";
  }
};

TEST_F(WindowLayoutTest, TheWindowFrame) {
  EXPECT_EQ(window().windowTitle(), "Zentrel v1.0");
  EXPECT_EQ(window().objectName(), "fmConverti");
  EXPECT_EQ(QFontMetrics(window().font()).height(), kDesignedTextHeight); // so no scaling here
  EXPECT_EQ(window().size(), QSize(278, 266));
  EXPECT_EQ(window().minimumSize(), window().maximumSize()); // not resizable
  const Qt::WindowFlags flags = window().windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // Window types in Qt share bits, so the type is compared whole under the mask instead of being
  // tested as a single flag.
  EXPECT_NE(flags & Qt::WindowType_Mask, Qt::Tool); // keeps its task-bar entry
  EXPECT_EQ(window().pos(), QPoint(367, 202));
  EXPECT_EQ(window().palette().color(QPalette::Window),
            window().palette().color(QPalette::Base)); // the system window colour
  EXPECT_EQ(QApplication::applicationName(), "Zentrel");
  EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST_F(WindowLayoutTest, EveryControlAsDesigned) {
  const QList<QWidget *> children = window().findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
  const std::vector<DesignedControl> designed = DesignedControls();
  ASSERT_FALSE(designed.empty()) << "no description read";
  ASSERT_EQ(static_cast<std::size_t>(children.size()), designed.size());
  const QFont windowFont = window().font();
  for (std::size_t i = 0; i < designed.size(); ++i) {
    const DesignedControl &c = designed[i];
    SCOPED_TRACE(c.name.toStdString());
    QWidget *widget = children[static_cast<qsizetype>(i)];
    EXPECT_EQ(widget->objectName(), c.name); // creation order
    EXPECT_EQ(widget->isEnabled(), c.enabled);
    EXPECT_EQ(widget->pos(), c.geometry.topLeft());

    // The banner's 10 points and the window's 8, at the designed resolution.
    const bool banner = c.pointSize == 10, link = c.underline;
    const QFont font = widget->font();
    EXPECT_EQ(font.family(), windowFont.family());
    EXPECT_EQ(font.pixelSize(), banner ? 13 : 11);
    EXPECT_EQ(font.bold(), c.bold);
    EXPECT_EQ(font.underline(), c.underline);

    switch (KindOf(c)) {
    case Label: {
      auto *label = qobject_cast<QLabel *>(widget);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), c.text);
      EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
      EXPECT_TRUE(label->autoFillBackground()); // opaque
      const QFontMetrics metrics(font);
      EXPECT_EQ(label->size(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
      const QPalette colours = label->palette();
      if (banner) {
        EXPECT_EQ(colours.color(QPalette::Window), QColor(Qt::yellow));
        EXPECT_EQ(colours.color(QPalette::WindowText), QColor(Qt::red));
      } else if (link) {
        EXPECT_EQ(colours.color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(colours.color(QPalette::Window), window().palette().color(QPalette::Button));
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
      } else {
        EXPECT_EQ(colours.color(QPalette::Window), window().palette().color(QPalette::Base));
      }
      break;
    }
    case Edit:
      ASSERT_NE(qobject_cast<QLineEdit *>(widget), nullptr);
      // The creation event writes its zero over the description's text.
      EXPECT_EQ(qobject_cast<QLineEdit *>(widget)->text(), "0");
      EXPECT_EQ(widget->size(), c.geometry.size());
      EXPECT_EQ(qobject_cast<QLineEdit *>(widget)->maxLength(), std::numeric_limits<int>::max());
      EXPECT_EQ(widget->accessibleName().isEmpty(), false);
      break;
    case Button: {
      auto *button = qobject_cast<QPushButton *>(widget);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), c.text);
      EXPECT_EQ(widget->size(), c.geometry.size());
      EXPECT_FALSE(button->isDefault());
      break;
    }
    case Calendar:
      ASSERT_NE(qobject_cast<MonthGrid *>(widget), nullptr);
      EXPECT_EQ(widget->size(), c.geometry.size());
      break;
    }
  }
}

// The stand-in draws each caption no wider than the designed face did (a
// condensing the toolkit makes up, where the condensed face is not
// installed, is narrower still), so that none runs into its neighbour or
// past the window's edge, as the banner would in the stand-in's normal
// width. The link's designed width is its own, not its caption's.
TEST_F(WindowLayoutTest, CaptionsNoWiderThanTheDesignedFaceDrewThem) {
  constexpr int kWidthSlack = 6; // the stand-in's widths against the designed face's
  const QList<QWidget *> children = window().findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
  const std::vector<DesignedControl> designed = DesignedControls();
  ASSERT_EQ(static_cast<std::size_t>(children.size()), designed.size());
  for (std::size_t i = 0; i < designed.size(); ++i) {
    const DesignedControl &c = designed[i];
    if (KindOf(c) != Label || c.underline) continue;
    SCOPED_TRACE(c.name.toStdString());
    const QWidget *label = children[static_cast<qsizetype>(i)];
    EXPECT_LE(label->width(), c.geometry.width() + kWidthSlack);
    EXPECT_LE(label->geometry().right(), window().width() - 1);
  }
}

// The banner keeps both spaces before "tempo", and labels are as wide as
// their captions rather than their designed widths.
TEST_F(WindowTest, CaptionsAreShownAsWritten) {
  EXPECT_TRUE(control<QLabel>("Label8")->text().contains("il  tempo"));
  auto *link = control<QLabel>("Label7");
  // 200 is the width in Label7's row of kControls.
  EXPECT_LT(link->width(), 200);
}

} // namespace
} // namespace zentrel::test

namespace zentrel::test {
namespace {

// On a screen whose text height is not 13 pixels the whole layout follows it.
TEST(LayoutScaling, ATallerFontScalesEveryPlaceAndSize) {
  QWidget form;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(12); // 16 pixels at 96 dpi
  form.setFont(font);
  // The form and its controls get their designed places before FitLayout runs, as those are the
  // numbers it scales.
  form.resize(278, 266);
  auto *edit = new QLineEdit(&form);
  edit->setGeometry(160, 45, 52, 21);
  auto *caption = new QLabel(QStringLiteral("Ore"), &form);
  caption->move(8, 33);

  FitLayout(&form);
  // A font set in points reports a pixel size of -1, so 16 also shows that FitLayout has turned
  // the size into pixels.
  EXPECT_EQ(form.font().pixelSize(), 16);
  // The factor is the real text height over the designed 13. With a height of 19 it would be about
  // 1.46, taking a left edge of 8 to 12 and the form's width of 278 to 406.
  const double scale = QFontMetrics(form.font()).height() / 13.0;
  // With a factor near 1 the checks below would pass even if nothing had been scaled. The bound
  // asks for a text height of at least 16.
  ASSERT_GT(scale, 1.2);
  // Places and sizes are rounded one by one, so a control's right edge is its rounded left plus
  // its rounded width.
  const auto scaled = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  EXPECT_EQ(form.size(), QSize(scaled(278), scaled(266)));
  EXPECT_EQ(edit->geometry(), QRect(scaled(160), scaled(45), scaled(52), scaled(21)));
  EXPECT_EQ(caption->pos(), QPoint(scaled(8), scaled(33)));
  EXPECT_EQ(caption->height(), QFontMetrics(form.font()).height()); // still fits its caption
}

// Where the designed face is installed it draws the window, not its
// stand-in; here a face of its own stands for it.
TEST(LayoutScaling, AnInstalledDesignedFaceIsKept) {
  const QString installed = QStringLiteral("DejaVu Sans Mono");
  QWidget form;
  form.setFont(QFont(installed));
  if (QFontInfo(form.font()).family() != installed)
    GTEST_SKIP() << installed.toStdString() << " is not installed here";
  FitLayout(&form);
  EXPECT_EQ(QFontInfo(form.font()).family(), installed);
}

} // namespace
} // namespace zentrel::test
