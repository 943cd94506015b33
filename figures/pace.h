// The pace a runner thinks in, worked out from the km/h text as shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentrel {

// "Passo: 4:58 /km" (or "Passo: 1:02:05 /km" from an hour on): 3600 ÷ km/h
// seconds, rounded half up to a whole second. Nothing for a speed that is not
// a positive number, or a pace that rounds to 0 s or to over 99 hours. Never
// raises: a fault only leaves the line out.
std::optional<std::string> CalcPasso(std::string_view kmh);

} // namespace zentrel
