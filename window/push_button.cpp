/*
 * Lets the style paint the button without its focus mark, then draws the keyboard's focus on top.
 */
#include "window/push_button.h"

#include "window/fault_guard.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zentrel {

void PushButton::paintEvent(QPaintEvent *) {
  Guarded([this] {
    QStylePainter painter(this);
    QStyleOptionButton button;
    initStyleOption(&button);
    const bool focus = (button.state & QStyle::State_HasFocus) &&
                       (button.state & QStyle::State_KeyboardFocusChange);
    // Cleared only after the focus has been read, or the style would draw its own frame as well.
    button.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, button);
    if (!focus) return;
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    // An outline one pixel wide reaches one pixel beyond the rectangle's width and height, so 5 on
    // the right and bottom leaves the same 4 pixel margin as on the left and top.
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
  });
}

} // namespace zentrel
