#include "figures/pace.h"

#include "figures/extended_math.h"
#include "figures/faults.h"

#include <cstdint>

namespace zentrel {
namespace {

constexpr std::uint32_t kLongestPace = 99 * 3600;
constexpr Extended kHalf = Extended::Hex(1ull << 63, -64);

void AppendTwoDigits(std::string &out, std::uint32_t value) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

std::string PaceLine(std::uint32_t seconds) {
  const std::uint32_t hours = seconds / 3600, minutes = seconds / 60 % 60;
  std::string line = "Passo: ";
  if (hours > 0) {
    line += std::to_string(hours);
    line += ':';
    AppendTwoDigits(line, minutes);
  } else {
    line += std::to_string(minutes);
  }
  line += ':';
  AppendTwoDigits(line, seconds % 60);
  line += " /km";
  return line;
}

} // namespace

std::optional<std::string> CalcPasso(std::string_view kmh) {
  Extended secondsPerKm;
  try {
    const Extended speed = TextToNumber(kmh);
    if (!(speed > 0)) return std::nullopt;
    secondsPerKm = detail::Div(3600, speed);
  } catch (const Exception &) {
    return std::nullopt; // not a number, or a speed so small the pace overflows
  }
  // Half up. Paces this short have bits to spare, so adding the half is exact.
  if (!(secondsPerKm < Extended(kLongestPace) + kHalf)) return std::nullopt;
  const auto whole = static_cast<std::uint32_t>(TruncateToUint64(secondsPerKm + kHalf));
  if (whole == 0) return std::nullopt;
  return PaceLine(whole);
}

} // namespace zentrel
