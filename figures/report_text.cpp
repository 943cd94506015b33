#include "figures/report_text.h"

#include <cstddef>

namespace zentrel {
namespace {

constexpr std::size_t kShownHalf = 200; // UTF-16 units kept at each end of a long message

// The length in bytes of the UTF-8 sequence that starts with LEAD; a byte
// that starts none counts as one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xC0 && lead < 0xE0) return 2;
  return 1;
}

} // namespace

std::string WithFullStop(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

std::string ReportText(std::string_view message) {
  std::string whole = WithFullStop(message);
  const std::string_view text(whole);
  // Walks the characters: each one's first byte and length, and the UTF-16
  // units before it and its own; VISIT says whether to go on.
  const auto walk = [text](auto &&visit) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
      const std::size_t width = length == 4 ? 2 : 1;
      if (!visit(at, length, units, width)) break;
      units += width;
      at += length;
    }
    return units;
  };
  const std::size_t total = walk([](auto...) { return true; });
  if (total <= 2 * kShownHalf + 1) return whole;
  // The head ends, and the tail starts, with a whole character.
  std::size_t headEnd = 0, tailStart = text.size();
  walk([&](std::size_t at, std::size_t length, std::size_t units, std::size_t width) {
    if (units + width <= kShownHalf) headEnd = at + length;
    if (units < total - kShownHalf) return true;
    tailStart = at;
    return false;
  });
  std::string shown(text.substr(0, headEnd));
  shown += " \xE2\x80\xA6 "; // " … "
  shown += text.substr(tailStart);
  return shown;
}

} // namespace zentrel
