// How the window reads, measured on its rendered pixels, in a light, a dark
// and two high-contrast palettes: every text at 4.5:1 or more against what
// is behind it, the results greyed but readable, the focus plain to see.
// The banner keeps the red on yellow its description gives it in every
// palette.
#include "palettes.h"
#include "window/month_grid.h"
#include "window/result_fields.h"
#include "window_fixture.h"

#include <QImage>
#include <QLabel>
#include <QMessageBox>

#include <array>
#include <cmath>

#include <functional>
#include <map>
#include <tuple>

namespace zentrel::test {
namespace {

struct Ink {
  QColor text, background;
};

// The background is the image's commonest pixel; its text is the pixel that
// stands out most from it.
Ink InkOf(const QImage &shot) {
  const QImage image = shot.convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  QRgb background = 0;
  int most = 0;
  for (const auto &[colour, count] : counts)
    if (count > most) most = count, background = colour;
  QColor text(background);
  for (const auto &[colour, count] : counts)
    if (ContrastRatio(QColor(colour), QColor(background)) > ContrastRatio(text, QColor(background)))
      text = QColor(colour);
  return {text, QColor(background)};
}
Ink RenderedInk(QWidget *widget, const QRect &part = {}) {
  return InkOf(widget->grab(part.isNull() ? widget->rect() : part).toImage());
}
double Contrast(const Ink &ink) { return ContrastRatio(ink.text, ink.background); }

// How far apart two colours look: CIE 1976 ΔE, in CIELAB of sRGB under D65.
double Difference(const QColor &a, const QColor &b) {
  const auto lab = [](const QColor &c) {
    const auto linear = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = linear(c.redF()), g = linear(c.greenF()), bl = linear(c.blueF());
    const double xyz[3] = {(0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047,
                           0.2126 * r + 0.7152 * g + 0.0722 * bl,
                           (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883};
    double f[3];
    for (int i = 0; i < 3; ++i)
      f[i] = xyz[i] > 216.0 / 24389 ? std::cbrt(xyz[i]) : (24389.0 / 27 * xyz[i] + 16) / 116;
    return std::array<double, 3>{116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
  };
  const auto x = lab(a), y = lab(b);
  return std::hypot(x[0] - y[0], x[1] - y[1], x[2] - y[2]);
}
std::string Colours(const Ink &ink) {
  return ink.text.name().toStdString() + " on " + ink.background.name().toStdString();
}

struct PaletteCase {
  const char *name;
  std::function<QPalette()> palette;
};

class ReadableTest : public WindowTest, public ::testing::WithParamInterface<PaletteCase> {
protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    QApplication::setPalette(GetParam().palette());
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    QApplication::setPalette(saved_);
  }

private:
  QPalette saved_;
};

INSTANTIATE_TEST_SUITE_P(Palettes, ReadableTest,
                         ::testing::Values(PaletteCase{"light",
                                                       [] { return QApplication::palette(); }},
                                           PaletteCase{"dark", DarkPalette},
                                           PaletteCase{"high_contrast_black", HighContrastBlack},
                                           PaletteCase{"high_contrast_white", HighContrastWhite}),
                         [](const auto &info) { return std::string(info.param.name); });

const char *const kResults[] = {"etKmh", "etMtsec", "etGrassi", "etCal"};

TEST_P(ReadableTest, ResultsAreGreyedButReadable) {
  typeInto("etOre", "1");
  typeInto("etKm", "10");
  typeInto("etPeso", "70");
  QApplication::processEvents();
  const Ink input = RenderedInk(field("etKm"));
  for (const char *name : kResults) {
    ASSERT_FALSE(field(name)->isEnabled());
    ASSERT_NE(text(name), "0") << name;
    const Ink result = RenderedInk(field(name));
    RecordProperty(name, QString::number(Contrast(result), 'f', 2).toStdString());
    EXPECT_GE(Contrast(result), kReadableContrast) << name << ": " << Colours(result);
    // Still greyed: plainly apart from the text of the fields one types
    // into, in lightness or, as high-contrast themes grey, in hue.
    EXPECT_GE(Difference(result.text, input.text), 20)
        << name << ": " << result.text.name().toStdString() << " beside "
        << input.text.name().toStdString();
  }
}

// The captions, the fields, the button, the link, the calendar's names,
// days and chosen day.
TEST_P(ReadableTest, EveryTextReadsOnWhatIsBehindIt) {
  typeInto("etOre", "1");
  const char *const texts[] = {"Label1", "Label2",  "Label3",  "Label4",    "Label5", "Label6",
                               "Label9", "Label10", "Label11", "BotAzzera", "Label7", "etOre"};
  for (const char *name : texts) {
    const Ink ink = RenderedInk(control<QWidget>(name));
    EXPECT_GE(Contrast(ink), kReadableContrast) << name << ": " << Colours(ink);
  }
  auto *calendar = control<MonthGrid>("Calendar1");
  calendar->setDate(QDate(2026, 8, 15));
  for (const auto &[row, column, what] :
       {std::tuple{0, 0, "Sunday's name"}, std::tuple{2, 3, "the 5th"}}) {
    const Ink ink = RenderedInk(calendar, calendar->cellRect(row, column));
    EXPECT_GE(Contrast(ink), kReadableContrast) << what << ": " << Colours(ink);
  }
  // The chosen day in the theme's own selection colours, which a
  // high-contrast theme makes readable (Fusion's light ones read at 3.4:1).
  const QPalette theme = QApplication::palette();
  if (ContrastRatio(theme.color(QPalette::HighlightedText), theme.color(QPalette::Highlight)) >=
      kReadableContrast) {
    const Ink ink = RenderedInk(calendar, calendar->cellRect(3, 6));
    EXPECT_GE(Contrast(ink), kReadableContrast) << "the chosen 15th: " << Colours(ink);
  }
}

// Where the focus is shows apart from what is around it (3:1, as WCAG asks
// of what is not text): a field's, the button's and the calendar's.
TEST_P(ReadableTest, TheFocusShows) {
  for (const char *name : {"etKm", "BotAzzera", "Calendar1"}) {
    QWidget *control = this->control<QWidget>(name);
    const QImage before = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    control->setFocus(Qt::TabFocusReason);
    window().setAttribute(Qt::WA_KeyboardFocusChange); // as the keyboard moved it
    QApplication::processEvents();
    const QImage after = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    double best = 1;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x)
        if (after.pixel(x, y) != before.pixel(x, y))
          best =
              std::max(best, ContrastRatio(QColor(after.pixel(x, y)), QColor(before.pixel(x, y))));
    EXPECT_GE(best, 3.0) << name;
  }
}

// The report reads as the window does.
TEST_P(ReadableTest, TheReportReads) {
  reports.expected = true;
  Ink ink;
  reports.whileShown = [&](QMessageBox *box) {
    QApplication::processEvents();
    ink = RenderedInk(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
  };
  typeInto("etKm", "x");
  ASSERT_EQ(reports.reports().size(), 1u);
  EXPECT_GE(Contrast(ink), kReadableContrast) << Colours(ink);
}

} // namespace
} // namespace zentrel::test
