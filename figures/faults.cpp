#include "figures/faults.h"

namespace zentrel {

// Built by appending, never by formatting: the text may contain '%'.
static std::string ConvertMessage(std::string_view text) {
  static constexpr std::string_view tail = "' is not a valid floating point value";
  std::string message;
  message.reserve(text.size() + tail.size() + 1);
  message += '\'';
  message += text;
  message += tail;
  return message;
}

EConvertError::EConvertError(std::string_view rejectedText)
    : Exception(ConvertMessage(rejectedText)) {}

} // namespace zentrel
