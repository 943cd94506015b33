#include "figures/workout.h"

#include "figures/extended_math.h"

namespace zentrel {

using detail::Add;
using detail::Div;
using detail::Mul;

namespace {
// The Extended nearest 0.9, just below it; a widened double would lie above.
constexpr Extended kCalorieFactor = Extended::Hex(0xE666666666666666, -64);
} // namespace

std::string CalcKmh(std::string_view km, std::string_view hours, std::string_view minutes,
                    std::string_view seconds) {
  // Each scaling runs before the next text is converted: a huge distance
  // overflows before a bad hours text is looked at.
  const Extended distance = Mul(TextToNumber(km), 3600);
  const Extended hourSeconds = Mul(TextToNumber(hours), 3600);
  const Extended minuteSeconds = Add(Mul(TextToNumber(minutes), 60), hourSeconds);
  const Extended totalSeconds = Add(TextToNumber(seconds), minuteSeconds);
  return NumberToText(Div(distance, totalSeconds));
}

std::string CalcMtsec(std::string_view kmh) {
  return NumberToText(Div(Div(Mul(TextToNumber(kmh), 1000), 60), 60));
}

std::string CalcGrassi(std::string_view km, std::string_view kg) {
  const Extended distance = TextToNumber(km);
  const Extended weight = TextToNumber(kg);
  return NumberToText(Mul(Div(weight, 20), distance));
}

std::string CalcCal(std::string_view km, std::string_view kg) {
  const Extended distance = TextToNumber(km);
  const Extended weight = TextToNumber(kg);
  return NumberToText(Mul(Mul(weight, kCalorieFactor), distance));
}

} // namespace zentrel
