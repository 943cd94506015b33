// Ends the event loop once a window has painted its first frame, so that a
// program's start-up can be timed from exec to first frame.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>

class QuitAfterFirstPaint : public QObject {
public:
  explicit QuitAfterFirstPaint(QObject *window) { window->installEventFilter(this); }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint)
      QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
    return false;
  }
};
