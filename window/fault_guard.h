// Every event handler of ours runs inside Guarded: a fault ends the handler,
// is reported once, and control returns normally to whatever raised the
// event. Qt's own frames are never unwound by our exceptions.
#pragma once

#include "figures/report_text.h"
#include "window/error_report.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace zentrel {

template <typename Handler> void Guarded(Handler &&handler) noexcept {
  try {
    handler();
  } catch (const std::exception &fault) {
    ShowErrorReport(fault);
  } catch (...) {
    ShowErrorReport(std::runtime_error(std::string(kUnknownFault)));
  }
}

} // namespace zentrel
