// The steps of start-up that the program and its start-up benchmark share.
#pragma once

#include <exception>

namespace zentrel {

inline constexpr char kTitle[] = "Zentrel";
inline constexpr char kDesktopId[] = "it.zentrel.Zentrel";

// Before the application object exists: the float environment, the
// locale's decimal mark, and the display to use.
void PrepareProcess();

// Under Wayland, Qt draws the frame itself, with minimize and maximize boxes,
// and a window cannot place itself. Where the session also offers an X
// display (XWayland, as GNOME and KDE do), the window uses it and gets the
// same frame and place as on X11. A platform the user chose stays chosen.
void PreferTheXDisplay();

// The application's title (also its window class), desktop entry and icon.
void PrepareApplication();

// The last resort for a fault outside any event: says which and where.
void ShowStartupFault(const std::exception &fault);

} // namespace zentrel
