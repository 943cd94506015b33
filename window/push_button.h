// A push button that, like a dialog's, passes the focus on with all four
// arrow keys (Qt's own only uses Left and Right outside button groups), and
// shows the keyboard's focus as a dotted frame inside it in its text's
// colour, which every theme makes readable on the button: a style's own
// frame can be lost on it (Fusion's reads at 2.7:1).
#pragma once

#include <QKeyEvent>
#include <QPushButton>

namespace zentrel {

class PushButton : public QPushButton {
  Q_OBJECT
public:
  using QPushButton::QPushButton;

protected:
  void keyPressEvent(QKeyEvent *event) override {
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: focusNextPrevChild(true); return;
    case Qt::Key_Left:
    case Qt::Key_Up: focusNextPrevChild(false); return;
    default: QPushButton::keyPressEvent(event);
    }
  }
  void paintEvent(QPaintEvent *event) override;
};

} // namespace zentrel
