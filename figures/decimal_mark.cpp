#include "figures/number_text.h"

namespace zentrel {
namespace {
char gDecimalMark = '.';
}

char DecimalMark() { return gDecimalMark; }
void SetDecimalMark(char mark) { gDecimalMark = mark; }

char DecimalMarkFromSeparator(std::string_view separator) {
  return separator.size() == 1 ? separator.front() : '.';
}

} // namespace zentrel
