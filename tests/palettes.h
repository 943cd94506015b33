// The palettes the window's colours are checked in, beside the platform's own.
#pragma once

#include <QColor>
#include <QPalette>

namespace zentrel::test {

// A dark theme whose greyed text is nearly lost on its fields (1.9:1).
inline QPalette DarkPalette() {
  QPalette dark(Qt::white, QColor(0x35, 0x35, 0x35), QColor(0x50, 0x50, 0x50),
                QColor(0x20, 0x20, 0x20), QColor(0x2a, 0x2a, 0x2a), Qt::white, Qt::white,
                QColor(0x2a, 0x2a, 0x2a), QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x55, 0x55, 0x55));
  dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0x35, 0x35, 0x35));
  return dark;
}

// A high-contrast theme as a platform theme hands it to Qt: one colour for
// every background, one for every text and edge, the selection, the links
// and the greyed text in colours of their own. Windows' High Contrast Black
// and High Contrast White, as KDE's and GNOME's high-contrast themes give
// them too.
inline QPalette HighContrast(QColor back, QColor ink, QColor selection, QColor selected,
                             QColor link, QColor greyed) {
  QPalette palette(ink, back, ink, ink, ink, ink, ink, back, back);
  palette.setColor(QPalette::ButtonText, ink);
  for (const QPalette::ColorRole edge :
       {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
    palette.setColor(edge, ink);
  palette.setColor(QPalette::Highlight, selection);
  palette.setColor(QPalette::HighlightedText, selected);
  palette.setColor(QPalette::Link, link);
  palette.setColor(QPalette::LinkVisited, link);
  for (const QPalette::ColorRole text :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, text, greyed);
  return palette;
}
inline QPalette HighContrastBlack() {
  return HighContrast(Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff), Qt::black, Qt::yellow,
                      QColor(0x3f, 0xf2, 0x3f));
}
inline QPalette HighContrastWhite() {
  return HighContrast(Qt::white, Qt::black, QColor(0x37, 0x00, 0x6e), Qt::white,
                      QColor(0x00, 0x00, 0x9f), QColor(0x60, 0x00, 0x00));
}

} // namespace zentrel::test
