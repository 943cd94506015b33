#include "window/error_report.h"

#include "figures/faults.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace zentrel {
namespace {
constexpr qsizetype kShownHalf = 200; // characters kept at each end of a long message
}

std::string WithFullStop(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

QString ReportText(std::string_view message) {
  QString text = QString::fromUtf8(WithFullStop(message));
  if (text.size() > 2 * kShownHalf + 1) {
    qsizetype head = kShownHalf, tail = text.size() - kShownHalf;
    if (text.at(head - 1).isHighSurrogate()) --head; // never split a character
    if (text.at(tail).isLowSurrogate()) ++tail;
    text = text.left(head) + QStringLiteral(" … ") + text.mid(tail);
  }
  return text;
}

void ShowErrorReport(const std::exception &fault) {
  // A fault's own message when it has one; what() for anything else.
  const auto *own = dynamic_cast<const Exception *>(&fault);
  const std::string_view message =
      own != nullptr ? std::string_view(own->message()) : std::string_view(fault.what());
  if (QWidget *grabber = QWidget::mouseGrabber()) grabber->releaseMouse();

  const QPointer<QWidget> activeWindow = QApplication::activeWindow();
  const QPointer<QWidget> focus = QApplication::focusWidget();
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), ReportText(message),
                  QMessageBox::Ok, activeWindow);
  box.setTextFormat(Qt::PlainText); // a field's text is never markup
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  // Back to where the user was, without selecting the field's text.
  if (activeWindow) activeWindow->activateWindow();
  if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace zentrel
