// The steps of start-up that the program and its start-up benchmark share.
#pragma once

#include <exception>

namespace zentrel {

inline constexpr char kTitle[] = "Zentrel";
inline constexpr char kDesktopId[] = "it.zentrel.Zentrel";

// Before the application object exists: the float environment, then the
// locale's decimal mark.
void PrepareProcess();

// The application's title (also its window class), desktop entry and icon.
void PrepareApplication();

// The last resort for a fault outside any event: says which and where.
void ShowStartupFault(const std::exception &fault);

} // namespace zentrel
