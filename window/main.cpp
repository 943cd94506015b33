#include "window/conv.h"
#include "window/startup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  zentrel::PrepareProcess();
  QApplication application(argc, argv);
  try {
    zentrel::PrepareApplication();
    zentrel::TfmConverti fmConverti;
    fmConverti.show();
    return QApplication::exec();
  } catch (const std::exception &fault) {
    zentrel::ShowStartupFault(fault);
    return 1;
  }
}
