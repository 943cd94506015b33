// What screen readers see of the month grid: a table of six weeks of seven
// days under a row of column headers (the locale's short day names, each
// described by the full name). A day cell is named by its full weekday and
// its number; blank cells have no name and cannot be selected. The chosen
// day is the table's one selected cell and its value, and a move of the day
// moves the reader's focus onto it.
#pragma once

namespace zentrel {

class MonthGrid;

// Once, before the first grid is shown to an assistive tool.
void InstallMonthGridAccessibility();

// The grid's chosen day has moved, or the grid has taken the focus.
void AnnounceSelectedDay(MonthGrid *grid);

} // namespace zentrel
