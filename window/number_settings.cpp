#include "window/number_settings.h"

#include "figures/number_text.h"

#include <QLocale>

namespace zentrel {

void ReadNumberSettings() {
  SetDecimalMark(DecimalMarkFromSeparator(QLocale::system().decimalPoint().toStdString()));
}

} // namespace zentrel
