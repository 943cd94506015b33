#include "window/startup.h"

#include "figures/faults.h"
#include "figures/number_text.h"
#include "window/number_settings.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

// The icon's resources live in the static window library; the macro must
// stand outside any namespace.
static void InitResources() { Q_INIT_RESOURCE(zentrel); }

namespace zentrel {

void PrepareProcess() {
  LoadFloatEnvironment();
  ReadNumberSettings();
  PreferTheXDisplay();
}

void PreferTheXDisplay() {
#ifndef _WIN32 // Wine passes DISPLAY on to Windows programs, which have no X11 platform
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}

void PrepareApplication() {
  InitResources();
  QApplication::setApplicationName(QString::fromLatin1(kTitle));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zentrel-32.png")));
}

namespace {

// The class a fault names itself by; the language's name for any other.
QString ClassOf(const std::exception &fault) {
  if (const auto *own = dynamic_cast<const Exception *>(&fault)) {
    return QString::fromLatin1(own->ClassName());
  }
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(fault).name(), nullptr, nullptr, &status), &std::free);
  return QString::fromLatin1(status == 0 ? demangled.get() : typeid(fault).name());
}

} // namespace

void ShowStartupFault(const std::exception &fault) {
  const QString kind = ClassOf(fault);
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                  QStringLiteral("Exception %1 in module zentrel.\n%2")
                      .arg(kind, QString::fromUtf8(fault.what())),
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

} // namespace zentrel
