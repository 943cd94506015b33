#include "window/layout_fitting.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <cmath>

namespace zentrel {
namespace {

// The designed face is rarely installed. DejaVu Sans, semi-condensed, has
// its text height and nearly its widths at the same pixel sizes.
void SubstituteDesignedFace(QWidget *form) {
  QFont font = form->font();
  if (QFontInfo(font).family() == font.family()) return;
  font.setFamilies({QString::fromLatin1(kDesignedFaceStandIn)});
  font.setStyleHint(QFont::SansSerif);
  font.setStretch(QFont::SemiCondensed);
  form->setFont(font);
}

// Point sizes in the description mean pixels at the resolution it was
// designed at (its reader gives it to the build), whatever the screen.
void UseDesignedPixelSize(QWidget *widget, double scale) {
  QFont font = widget->font();
  if (font.pointSizeF() <= 0) return; // inherits a pixel size already
  constexpr double kDesignedDpi = ZENTREL_DESIGNED_DPI;
  font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * kDesignedDpi / 72 * scale)));
  widget->setFont(font);
}

int Scaled(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }

} // namespace

void FitLayout(QWidget *form) {
  SubstituteDesignedFace(form);
  UseDesignedPixelSize(form, 1.0);
  const int textHeight = QFontMetrics(form->font()).height();
  const double scale = static_cast<double>(textHeight) / kDesignedTextHeight;

  const QList<QWidget *> controls = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
  for (QWidget *control : controls) {
    UseDesignedPixelSize(control, scale);
    if (scale != 1.0) {
      const QRect r = control->geometry();
      control->setGeometry(Scaled(r.x(), scale), Scaled(r.y(), scale), Scaled(r.width(), scale),
                           Scaled(r.height(), scale));
    }
    if (auto *label = qobject_cast<QLabel *>(control)) {
      const QFontMetrics metrics(label->font());
      label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
    }
  }
  form->resize(Scaled(form->width(), scale), Scaled(form->height(), scale));
}

} // namespace zentrel
