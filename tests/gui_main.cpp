// GoogleTest main for the window tests: one QApplication on the offscreen
// platform, started the way the program starts.
#include "window/startup.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  zentrel::PrepareProcess();
  QApplication application(argc, argv);
  zentrel::PrepareApplication();
  return RUN_ALL_TESTS();
}
