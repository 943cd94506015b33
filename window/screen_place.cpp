/*
 * Clamps a window's position to an area, each axis on its own.
 */
#include "window/screen_place.h"

#include <algorithm>

namespace zentrel {

QPoint PlaceWithin(const QRect &frame, const QRect &area) {
  const auto axis = [](int at, int length, int start, int areaLength) {
    // The outer max wins when the window is too long: 900 in an area of 800 from 0 gives at most
    // -100, then 0.
    return std::max(start, std::min(at, start + areaLength - length));
  };
  return {axis(frame.x(), frame.width(), area.x(), area.width()),
          axis(frame.y(), frame.height(), area.y(), area.height())};
}

} // namespace zentrel
