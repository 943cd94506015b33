// The window's place on a screen: where it is designed to be when it fits,
// moved just enough when it does not, and never with its top left corner
// off a screen too small for it.
#include "window/screen_place.h"

#include <gtest/gtest.h>

namespace zentrel {
namespace {

struct PlaceCase {
  const char *what;
  QRect frame, area;
  QPoint expected;
};

TEST(PlaceWithin, MovesJustEnoughToBeWhole) {
  const QRect screen(0, 0, 1280, 800);
  const PlaceCase cases[] = {
      {"fits as designed", {367, 202, 278, 266}, screen, {367, 202}},
      {"scale 2 on 1280 x 800: 640 x 400", {367, 202, 278, 266}, {0, 0, 640, 400}, {362, 134}},
      {"right edge exactly on the screen's", {1002, 10, 278, 266}, screen, {1002, 10}},
      {"one past the right", {1003, 10, 278, 266}, screen, {1002, 10}},
      {"off the top left", {-50, -20, 278, 266}, screen, {0, 0}},
      {"a panel above: the area starts lower", {367, 10, 278, 266}, {0, 32, 1280, 768}, {367, 32}},
      {"a second screen to the right", {1900, 700, 278, 266}, {1280, 0, 1920, 1080}, {1900, 700}},
      {"larger than the screen", {100, 100, 700, 500}, {0, 0, 640, 400}, {0, 0}},
  };
  for (const auto &c : cases) EXPECT_EQ(PlaceWithin(c.frame, c.area), c.expected) << c.what;
}

} // namespace
} // namespace zentrel
