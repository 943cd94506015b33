// The four workout figures, each from field texts to the text to show.
// Texts are converted in the order of the parameters, each only when its
// turn comes, and the first failing step raises its fault.
#pragma once

#include <string>
#include <string_view>

namespace zentrel {

// (km × 3600) ÷ ((hours × 3600 + minutes × 60) + seconds).
std::string CalcKmh(std::string_view km, std::string_view hours, std::string_view minutes,
                    std::string_view seconds);
// km/h × 1000 ÷ 60 ÷ 60, from the speed as shown.
std::string CalcMtsec(std::string_view kmh);
// (kg ÷ 20) × km.
std::string CalcGrassi(std::string_view km, std::string_view kg);
// (kg × 0.9) × km.
std::string CalcCal(std::string_view km, std::string_view kg);

} // namespace zentrel
