// On X11, Qt writes a window's Motif hints from its flags, where one set of
// bits stands both for a caption button and for what the window manager may
// do: without a minimize box, task bars may not minimize the window either.
// This sets the two apart. It does nothing on any other platform.
#pragma once

class QWidget;

namespace zentrel {

// Lets the window manager close, move and minimize the window, but neither
// maximize nor resize it, while the frame keeps its title, border and menu
// and shows no minimize or maximize box. Needs the native window; Qt writes
// its own hints on creating it, so call it after that.
void AllowMinimizeWithoutItsBox(QWidget *window);

} // namespace zentrel
