// GoogleTest main for the window tests: one QApplication, started the way
// the program starts, on the offscreen platform unless one is given.
#include "window/startup.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  zentrel::PrepareProcess();
  QApplication application(argc, argv);
  zentrel::PrepareApplication();
  return RUN_ALL_TESTS();
}
