// The main window's frame: a small caption with a close box as its only
// button, a size that cannot change, and yet a task bar that can minimize
// and restore the program. No platform says all of that with Qt's window
// flags alone, so each has its own file: frame_x11.cpp, frame_windows.cpp.
#pragma once

#include <QtCore/qnamespace.h>

class QWidget;

namespace zentrel {

#ifdef _WIN32
// A tool window, which on Windows also means no task-bar button of its own:
// the program's one entry is a window of the application's that owns this
// one (frame_windows.cpp).
inline constexpr Qt::WindowFlags kFrame = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowCloseButtonHint |
                                          Qt::MSWindowsFixedSizeDialogHint;
#else
// A tool window's look. Qt::Tool is avoided on purpose: many task bars hide
// such transient utility windows.
inline constexpr Qt::WindowFlags kFrame =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
#endif

// Lets the task bar minimize and restore the window although it has no
// minimize box. Call it when the window is first shown.
//
// X11: Qt writes a window's Motif hints from its flags, where one set of bits
// stands both for a caption button and for what the window manager may do.
// This sets the two apart: the window manager may close, move and minimize
// the window, but neither maximize nor resize it, while the frame keeps its
// title, border and menu and shows no minimize or maximize box.
//
// Windows: the program's task-bar entry is a window of its own, captioned
// with the application's name and of no size, that owns the main window.
// Minimizing it hides the main window and restoring it shows it again;
// closing it closes the main window.
void AllowMinimizeWithoutItsBox(QWidget *window);

} // namespace zentrel
