// The window follows the system's colours while it runs: after any number of
// switches between a light, a dark and a high-contrast palette, delivered as
// a platform theme delivers them, every colour of the form and its controls
// is what a window freshly built in that palette has.
#include "palettes.h"
#include "window_fixture.h"

#include <QMetaEnum>

#include <QStyle>
#include <QStyleFactory>
#include <string>
#include <utility>

namespace zentrel::test {
namespace {

// New colours as a platform theme hands them over (qt6ct's, say): the
// application's palette, then for each widget in turn its own palette
// replaced by the new one and a theme change.
void SwitchTheme(const QPalette &palette) {
  QApplication::setPalette(palette);
  for (QWidget *widget : QApplication::allWidgets()) {
    widget->setPalette(palette);
    QEvent changed(QEvent::ThemeChange);
    QApplication::sendEvent(widget, &changed);
  }
}

void ExpectTheSameColours(QWidget &switched, QWidget &fresh) {
  QList<QWidget *> controls = switched.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
  controls.prepend(&switched);
  for (QWidget *control : controls) {
    const QWidget *twin =
        control == &switched ? &fresh : fresh.findChild<QWidget *>(control->objectName());
    ASSERT_NE(twin, nullptr) << control->objectName().toStdString();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colour = [&](const QWidget *widget) {
          return widget->palette()
              .color(group, static_cast<QPalette::ColorRole>(role))
              .name(QColor::HexArgb);
        };
        EXPECT_EQ(colour(control), colour(twin))
            << control->objectName().toStdString() << ", "
            << QMetaEnum::fromType<QPalette::ColorGroup>().valueToKey(group) << ' '
            << QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(role);
      }
  }
}

class ThemeSwitchTest : public ReportingTest {
protected:
  void TearDown() override { QApplication::setPalette(saved_); }

private:
  const QPalette saved_ = QApplication::palette();
};

// Into and out of high contrast too.
TEST_F(ThemeSwitchTest, EachSwitchGivesAFreshWindowsColours) {
  const std::pair<const char *, QPalette> themes[] = {{"light", QApplication::palette()},
                                                      {"dark", DarkPalette()},
                                                      {"high contrast black", HighContrastBlack()},
                                                      {"high contrast white", HighContrastWhite()}};
  TfmConverti window;
  window.show();
  for (const int to : {1, 0, 1, 0, 2, 0, 3, 1, 2, 3, 0}) {
    SwitchTheme(themes[to].second);
    TfmConverti fresh;
    SCOPED_TRACE(std::string("to ") + themes[to].first);
    ExpectTheSameColours(window, fresh);
  }
}

// A platform theme that changes the application's palette and nothing else,
// and a new style: the window follows either.
TEST_F(ThemeSwitchTest, TheApplicationsPaletteAloneIsFollowed) {
  const QPalette light = QApplication::palette(), dark = DarkPalette();
  TfmConverti window;
  window.show();
  for (const QPalette &palette : {dark, light, dark}) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents(); // a window hears of it as the event loop runs
    TfmConverti fresh;
    SCOPED_TRACE(palette == dark ? "to dark" : "to light");
    ExpectTheSameColours(window, fresh);
  }
}

TEST_F(ThemeSwitchTest, ANewStyleIsFollowed) {
  QApplication::setPalette(DarkPalette());
  TfmConverti window;
  window.show();
  QStyle *const before = QApplication::style();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_NE(QApplication::style(), before);
  QCoreApplication::processEvents();
  TfmConverti fresh;
  ExpectTheSameColours(window, fresh);
}

} // namespace
} // namespace zentrel::test
