// Shows a fault to the user: a modal box captioned with the application's
// title, the stop icon, one OK button and the fault's message.
#pragma once

#include <exception>

namespace zentrel {

// Modal; returns when the user has dismissed it. The box shows the message
// as ReportText (figures/report_text.h) gives it.
void ShowErrorReport(const std::exception &fault);

} // namespace zentrel
