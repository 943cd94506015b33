#include "window/error_report.h"

#include "figures/faults.h"
#include "figures/report_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace zentrel {

void ShowErrorReport(const std::exception &fault) {
  // A fault's own message when it has one; what() for anything else.
  const auto *own = dynamic_cast<const Exception *>(&fault);
  const std::string_view message =
      own != nullptr ? std::string_view(own->message()) : std::string_view(fault.what());
  if (QWidget *grabber = QWidget::mouseGrabber()) grabber->releaseMouse();

  const QPointer<QWidget> activeWindow = QApplication::activeWindow();
  const QPointer<QWidget> focus = QApplication::focusWidget();
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                  QString::fromUtf8(ReportText(message)), QMessageBox::Ok, activeWindow);
  box.setTextFormat(Qt::PlainText); // a field's text is never markup
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // With Qt 6.8 a screen reader can be told of the focus on OK before it is
  // told of the box, and then presents OK alone: OK carries the message.
  box.button(QMessageBox::Ok)->setAccessibleDescription(box.text());
#endif
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  // Back to where the user was, without selecting the field's text.
  if (activeWindow) activeWindow->activateWindow();
  if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace zentrel
