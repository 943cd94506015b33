// What screen readers see of the month grid: a table of 7 × 7 cells, the
// header cells named after the days, the day cells after their numbers, the
// selected day marked, and the chosen date as the grid's value.
#pragma once

namespace zentrel {

// Once, before the first grid is shown to an assistive tool.
void InstallMonthGridAccessibility();

} // namespace zentrel
