#include "window/link_label.h"

#include <QMouseEvent>

namespace zentrel {

void LinkLabel::mousePressEvent(QMouseEvent *event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click) emit clicked();
}

// The second press of a double click starts no second click.
void LinkLabel::mouseDoubleClickEvent(QMouseEvent *event) {
  pressed_ = false;
  event->accept();
}

} // namespace zentrel
