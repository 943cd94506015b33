// The toolkit's floor: one empty Qt Widgets window to its first frame.
#include "first_frame.h"

#include <QWidget>

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(278, 266);
  QuitAfterFirstPaint quit(&window);
  window.show();
  return QApplication::exec();
}
