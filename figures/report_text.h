// What an error report shows of a fault's message, in every front end: the
// message with its full stop, shortened in the middle when it is long.
#pragma once

#include <string>
#include <string_view>

namespace zentrel {

// What a report says of a fault that carries no message of its own.
inline constexpr std::string_view kUnknownFault = "Unknown fault";

// The message with a full stop appended unless it is empty or already ends in
// a character at or below '.' (a quote, a space, a parenthesis...).
std::string WithFullStop(std::string_view message);

// The message with its full stop, shortened in the middle past a few hundred
// characters, so that even a pasted megabyte lays out at once. Characters are
// counted in UTF-16 units, as the window's and the page's texts count them,
// and none is ever split. UTF-8 in and out.
std::string ReportText(std::string_view message);

} // namespace zentrel
