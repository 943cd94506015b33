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

} // namespace zentrel::test
