#!/usr/bin/env bash
# The real program heard through a real screen reader (Orca), as a runner who
# cannot see the screen uses it: the window and its instruction, tabbing
# round, a workout typed and its results announced (only the latest when the
# typing is fast), a fault reported and dismissed and the results held back
# under it heard after it, the day moved in the calendar, and the link
# followed. Each check names what was not heard.
# Usage: screen_reader_e2e.sh path/to/zentrel
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/display.sh"
source "$here/../../testing/screen_reader.sh"
needs "${x_display_tools[@]}" "${screen_reader_tools[@]}" "file:$faked_clock_library"
on_virtual_display --bus "$@"
program=$(realpath "$1")

scratch_folder work
trap stop_screen_reader EXIT
start_screen_reader "$work"
mkdir "$work/bin" # the desktop's browser, as the link asks for it
printf '#!/bin/sh\necho "$@" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

# Built with a leak checker, the program unwinds whole stacks, for the
# suppressions to see through Qt's frames.
suppressions=$(realpath "$here/../../testing/screen_reader_leaks.supp")
listen
note_today
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
  LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$suppressions" \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=it_IT.UTF-8 PATH=$work/bin:$PATH \
  tied "${on_today[@]}" "$program" & pid=$!
expect "the window" "Zentrel v1.0"
expect "the instruction, with the window" "Inserire i Km percorsi ed il tempo trascorso"
expect "the focus in the hours" "Ore"

hear_a_workout
expect "the report" "'$mistyped' is not a valid floating point value."
listen
press Return
expect "the focus back after the report" "Peso Kg"
hear_the_weights_results

hear_the_day_moved

# Flat review from the button: a key for the reader that it answers late (a
# busy machine) Qt's bridge hands to the window as well, where Page Up in
# the calendar would move the day under review; on the button it does
# nothing.
listen
press shift+Tab
expect "back on the button" "Azzera"
listen
press KP_Subtract Insert+KP_Page_Up Insert+KP_Begin # flat review: the bottom line's object
expect "the link" "www.zentrel.it link"
press KP_Divide
following() { grep -qx 'https://zentrel.it' "$work/opened" 2>/dev/null; }
until_true following || fail "the link was not followed"

finish_hearing
close_window "$(find_window 10)" # before the reader goes, which the program would miss
expect_clean_exit "$pid"
echo "1 passed, 0 failed"
