// The toolkit's floor: one empty Qt Widgets window to its first frame.
#include "first_frame.h"

#include <QWidget>

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(ZENTREL_WINDOW_WIDTH, ZENTREL_WINDOW_HEIGHT);
  QuitAfterFirstPaint quit(&window);
  window.show();
  return QApplication::exec();
}
