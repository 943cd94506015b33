// Shows a fault to the user: a modal box captioned with the application's
// title, the stop icon, one OK button and the fault's message.
#pragma once

#include <QString>

#include <exception>
#include <string_view>

namespace zentrel {

// The message with a full stop appended unless it is empty or already ends in
// a character at or below '.' (a quote, a space, a parenthesis...).
std::string WithFullStop(std::string_view message);

// What the box shows: the message with its full stop, shortened in the middle
// past a few hundred characters so that even a pasted megabyte lays out at once.
QString ReportText(std::string_view message);

// Modal; returns when the user has dismissed it.
void ShowErrorReport(const std::exception &fault);

} // namespace zentrel
