#include "window/error_report.h"

#include "figures/faults.h"
#include "figures/report_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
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
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  // Back to where the user was, without selecting the field's text.
  if (activeWindow) activeWindow->activateWindow();
  if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace zentrel
