// Arbitrary bytes through both conversions. The first byte picks the mark.
// Properties: nothing reads past the text; an accepted text's written form is
// accepted again and writes back to itself (bar values that read back below
// the normal range, which are written as "0").
#include "figures/faults.h"
#include "figures/number_text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

using namespace zentrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0) return 0;
  SetDecimalMark((data[0] & 1) != 0 ? ',' : '.');
  // A copy of exactly the text's size, so ASan sees any read past its end.
  const std::unique_ptr<char[]> text(new char[size - 1]);
  std::memcpy(text.get(), data + 1, size - 1);

  Extended value;
  try {
    value = TextToNumber(std::string_view(text.get(), size - 1));
  } catch (const EConvertError &e) {
    if (std::string_view(e.message()).substr(1, size - 1) != std::string_view(text.get(), size - 1))
      std::abort(); // the message must carry the text byte for byte
    return 0;
  }
  if (IsInfinite(value) || IsNaN(value)) std::abort();

  const std::string written = NumberToText(value);
  if (written.size() > kMaxNumberTextLength) std::abort();
  Extended reread;
  try {
    reread = TextToNumber(written);
  } catch (const EConvertError &) {
    std::abort();
  }
  const std::string rewritten = NumberToText(reread);
  const bool belowNormal = reread.BiasedExponent() == 0;
  if (rewritten != written && !(belowNormal && rewritten == "0")) std::abort();
  return 0;
}
