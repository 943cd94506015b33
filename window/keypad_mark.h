// The keypad's decimal key types the decimal mark in force, as spreadsheets
// and desktop calculators have it, whatever the keyboard layout makes of
// that key ('.' in most, an Italian one too). A '.' or ',' typed on the main
// keyboard stays as typed.
#pragma once

class QLineEdit;

namespace zentrel {

void TypeDecimalMarkFromKeypad(QLineEdit *field);

} // namespace zentrel
