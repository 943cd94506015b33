// The program's own start-up, unchanged, ending at its first painted frame.
#include "first_frame.h"
#include "window/conv.h"
#include "window/startup.h"

int main(int argc, char *argv[]) {
  zentrel::PrepareProcess();
  QApplication application(argc, argv);
  zentrel::PrepareApplication();
  zentrel::TfmConverti fmConverti;
  QuitAfterFirstPaint quit(&fmConverti);
  fmConverti.show();
  return QApplication::exec();
}
