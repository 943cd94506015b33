#!/usr/bin/env bash
# The real program under a real window manager on an X display, driven as a
# task bar drives it: it may be minimized, closed and moved but neither
# maximized nor resized; minimized it is hidden, activated again it comes
# back with its texts and its focus; closed it exits with code 0.
# Usage: window_manager_e2e.sh WINDOW_MANAGER path/to/zentrel
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/display.sh"
needs "${x_display_tools[@]}" "$1"
on_virtual_display --bus "$@"
manager=$1 program=$2
task_bar() { /usr/bin/python3 "$here/task_bar.py" "$@"; }
viewable() { xwininfo -id "$1" | grep -q IsViewable; }

start_window_manager "$manager"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
tied "$program" & pid=$!

id=$(find_window 20) || fail "no window"
until_true viewable "$id" || fail "the window was never shown"
# Once the window manager has said what it allows.
allowed() { actions=" $(task_bar actions "$id" | tr '\n' ' ')" && [[ $actions == *" CLOSE "* ]]; }
until_true allowed || fail "the window manager allows nothing:$actions"
for wanted in MINIMIZE CLOSE MOVE; do
  [[ $actions == *" $wanted "* ]] || fail "$wanted is not allowed:$actions"
done
for unwanted in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
  [[ $actions != *" $unwanted "* ]] || fail "$unwanted is allowed:$actions"
done

# A shared scenario's workout, its distance typed in two parts, one before
# the window is minimized, the other after it comes back.
workout="an hour for 36 km and 70 kg: each result with its whole figure, the km/h with the pace"
scenario() { /usr/bin/python3 "$here/../../testing/expected.py" "$workout" "$@"; }
hours=$(scenario typed etOre) distance=$(scenario typed etKm)
speeds="Km/h=$(scenario texts etKmh)"$'\n'"mt/sec=$(scenario texts etMtsec)"
before=${distance:0:1} after=${distance:1}

xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id"
until_true reads_back 'Ore:focus=focused' Ore:focus || fail "the hours have no focus: $read_back"
xdotool type --delay 30 "$hours"
xdotool key --delay 30 Tab Tab Tab # to the distance, where the focus stays
xdotool type --delay 30 "$before"
until_true reads_back "Km percorsi=$before" "Km percorsi" || fail "the distance reads back as: $read_back"

task_bar minimize "$id"
until_true test "$(task_bar state "$id")" = Iconic || fail "not iconified"
until_true eval '! viewable "$id"' || fail "still shown after minimizing"
task_bar activate "$id"
until_true test "$(task_bar state "$id")" = Normal || fail "not restored"
until_true viewable "$id" || fail "not shown after restoring"
until_true reads_back 'Km percorsi:focus=focused' "Km percorsi:focus" ||
  fail "the distance has no focus after restoring: $read_back"
xdotool type --delay 30 "$after" # lands at the caret in the distance
until_true reads_back "Ore=$hours"$'\n'"Km percorsi=$distance"$'\n'"$speeds" Ore "Km percorsi" Km/h mt/sec ||
  fail "after restoring, fields read back as: $read_back"

task_bar close "$id"
expect_clean_exit "$pid"
echo "1 passed, 0 failed"
