/*
 * Stores the shared decimal mark and derives one from a separator.
 */
#include "figures/number_text.h"

namespace zentrel {
void SetDecimalMark(char mark) { detail::gDecimalMark = mark; }

// An empty or multi-byte separator gives '.', since a mark is one char.
char DecimalMarkFromSeparator(std::string_view separator) {
  return separator.size() == 1 ? separator.front() : '.';
}

} // namespace zentrel
