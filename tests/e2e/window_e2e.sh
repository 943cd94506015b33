#!/usr/bin/env bash
# The real program on a real X display: its window, one workout typed with X
# key events and its four figures read back over the accessibility bus, a
# distance over no time reported and the report dismissed, and a clean exit.
# Usage: window_e2e.sh path/to/zentrel (it starts its own display and bus)
# ZENTREL_E2E_RUNNER runs the program through an emulator, e.g. "qemu-aarch64 -L /".
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/display.sh"
needs "${x_display_tools[@]}"
on_virtual_display --bus "$@"
program=$1

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# shellcheck disable=SC2086 # the runner is a command with its arguments
tied ${ZENTREL_E2E_RUNNER:-} "$program" & pid=$!

id=$(find_window 60) || fail "no window titled $window_title"
expect_client_size "$id"
xprop -id "$id" WM_CLASS | grep -q '"zentrel", "Zentrel"' || fail "window class: $(xprop -id "$id" WM_CLASS)"
# What a window manager may do with the window (close, move and minimize it,
# neither maximize nor resize it) and what its frame shows (border, resize
# handles, title, menu): the Motif hints, as the first showing writes them.
motif_hints() { [ "$(xprop -id "$id" _MOTIF_WM_HINTS)" = "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x2c, 0x1e, 0x0, 0x0" ]; }
until_true motif_hints || fail "frame hints: $(xprop -id "$id" _MOTIF_WM_HINTS)"

# The workout is a shared scenario's: what it types, and what it expects.
workout="an hour for 36 km and 70 kg: each result with its whole figure, the km/h with the pace"
scenario() { /usr/bin/python3 "$here/../../testing/expected.py" "$@"; }
hours=$(scenario "$workout" typed etOre) distance=$(scenario "$workout" typed etKm)
weight=$(scenario "$workout" typed etPeso)
speeds="Km/h=$(scenario "$workout" texts etKmh)"$'\n'"mt/sec=$(scenario "$workout" texts etMtsec)"
burned="Grassi gr.=$(scenario "$workout" texts etGrassi)"$'\n'"Calorie=$(scenario "$workout" texts etCal)"
# read_fields.py writes a description's line breaks as \n.
described() { scenario "$workout" tooltips "$1" | sed -z 's/\n$//; s/\n/\\n/g'; }
kmh_described=$(described etKmh) mtsec_described=$(described etMtsec)
descriptions="Km/h:description=$kmh_described"$'\n'"mt/sec:description=$mtsec_described"
reported_text=$(scenario "a distance in no time at all" reports)

xdotool windowfocus --sync "$id"
until_true reads_back $'Ore:focus=focused' Ore:focus || fail "the hours have no focus: $read_back"
xdotool type --delay 30 "$hours"   # the selected "0" is replaced
xdotool key --delay 30 Tab Tab Tab # to the distance
xdotool type --delay 30 "$distance"
until_true reads_back "Ore=$hours"$'\n'"Km percorsi=$distance"$'\n'"$speeds" Ore "Km percorsi" Km/h mt/sec ||
  fail "fields read back as: $read_back"
# Each result's tooltip is its description: the whole figure, and the pace.
read_back=$(/usr/bin/python3 "$here/read_fields.py" Km/h:description mt/sec:description)
[ "$read_back" = "$descriptions" ] || fail "descriptions read back as: $read_back, not $descriptions"

# Hovering the disabled km/h field of the active window shows its tooltip.
tooltips() {
  xwininfo -root -children | awk '/^ +0x/ {print $1}' | while read -r w; do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP &&
      xwininfo -id "$w" | grep -q IsViewable && echo "$w"
  done
}
[ -z "$(tooltips)" ] || fail "a tooltip is up before any hover"
xdotool mousemove --window "$id" $(point_in etKmh 16 8) sleep 0.1 mousemove --window "$id" $(point_in etKmh 22 10)
tooltip_up() { [ -n "$(tooltips)" ]; }
until_true -t 3 tooltip_up || fail "no tooltip over the km/h field"
xdotool mousemove --window "$id" $(point_in Calendar1) # off the results again

# The weight: fat and calories.
xdotool key --delay 30 Tab
xdotool type --delay 30 "$weight"
until_true reads_back "$burned" "Grassi gr." Calorie || fail "fields read back as: $read_back"

# No time at all, and a distance over it: reported, and OK goes on.
xdotool key --delay 30 shift+Tab shift+Tab shift+Tab shift+Tab
xdotool type --delay 30 0
xdotool key --delay 30 Tab Tab Tab
xdotool type --delay 30 5
report() { /usr/bin/python3 "$here/read_fields.py" report; }
reported() { [ "$(report)" = "report=$reported_text" ]; }
until_true -t 10 reported || fail "no report of the division by zero: $(report)"
xdotool key --delay 30 Return
dismissed() { [ "$(report)" = "report=<none>" ]; }
until_true -t 10 dismissed || fail "the report stays up: $(report)"

# A half-typed, invalid hours text does not stop the window from closing.
xdotool key --delay 30 shift+Tab shift+Tab shift+Tab
xdotool type --delay 30 1x
close_window "$id"
expect_clean_exit "$pid"
echo "1 passed, 0 failed"
