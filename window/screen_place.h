// The window opens at its designed place; where that would put part of it
// off the screen it opens on (a small or scaled screen), it moves just
// enough to be whole on it.
#pragma once

#include <QPoint>
#include <QRect>

namespace zentrel {

// Where a window whose frame is FRAME goes to lie within AREA: its own place
// if it does already; a window larger than AREA keeps its top left corner
// in it.
QPoint PlaceWithin(const QRect &frame, const QRect &area);

} // namespace zentrel
