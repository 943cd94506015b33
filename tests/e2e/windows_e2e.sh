#!/usr/bin/env bash
# The real zentrel.exe under Wine on an X display with metacity, as a Windows
# user meets it: its title and frame, focus in the hours, a workout typed
# with X key events and its four results read back off the screen (OCR), the
# task-bar entry minimizing and restoring the window with its texts kept,
# the decimal comma of an Italian Windows locale, the error report as a box
# captioned "Zentrel" that is dismissed with Return, the home-page link
# handed to the desktop's browser, and exit code 0 when the window closes,
# from its close box or from the task-bar entry. What Windows itself knows
# of the window (its client area, styles and owner) and what the task bar
# sends come from windows_probe.exe, another Windows process.
# Usage: windows_e2e.sh path/to/zentrel.exe path/to/windows_probe.exe
set -euo pipefail
here=$(realpath "$(dirname "$0")")
source "$here/../../scripts/display.sh"
needs Xvfb xauth xdotool xwininfo metacity wine tesseract convert import \
  "python:import Xlib"
on_virtual_display "$@"
source "$here/read_screen.sh"
source "$top/scripts/windows/wine.sh"
program=$(realpath "$1")
probe_exe=$(realpath "$2")
scratch_folder work
export WINEPREFIX=${WINEPREFIX:-$work/wine}
wineboot --init >/dev/null 2>&1

# The desktop's browser, as Wine's shell finds it: a stand-in that notes
# what it is asked to open.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$@" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH

start_window_manager metacity

# Starts the program in a locale; sets pid and id.
start() {
  # Wine brings the prefix's regional settings in line with a new locale in
  # the first program of a new Wine session, too late for that program to
  # read them: a new session, and an empty program first.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  LANG=$1 LC_ALL=$1 wine cmd /c exit >/dev/null 2>&1 || true
  LANG=$1 LC_ALL=$1 tied wine "$program" >/dev/null 2>&1 & pid=$!
  id=$(find_window 90) || fail "no window titled $window_title in $1"
  # Typed into once it has the keyboard.
  until_true -t 20 active || fail "the window is not active in $1: $(active)"
}
active() { [ "$(($(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*$')))" -eq "$id" ]; }
# Closes the window as its close box does, or from the task-bar entry; the
# program must exit with 0.
close() {
  if [ "${1:-}" = task-bar ]; then probe close; else close_window "$id"; fi
  expect_clean_exit "$pid" 30
}
probe() { wine "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }
frame() { probe frame | sed -n "s/^$1 //p"; } # one line of what Windows knows
# Where the client area starts in the X window: Wine draws a tool window's
# frame itself, inside the X window.
client_offset() {
  local x y
  read -r x y <<<"$(frame client-origin)"
  read -r ox oy <<<"$(xwininfo -id "$id" |
    awk -v x="$x" -v y="$y" '/Absolute upper-left X/ {ax=$4} /Absolute upper-left Y/ {ay=$4}
      END {print x - ax, y - ay}')"
}
# The text of a field, read inside its border at its place in the client
# area, as the window's description gives it.
field() { # name
  local x y w h
  read -r x y w h <<<"$(place_of "$1")"
  import -window "$id" "$work/shot.png"
  read_field "$work/shot.png" $((x + 1 + ox)) $((y + 1 + oy)) $((w - 2)) $((h - 2))
}
# Until the field reads EXPECTED, as its last keystroke may still be on its way.
expect_field() { # name expected
  reads() { got=$(field "$1") && [ "$got" = "$2" ]; }
  until_true -t 15 reads "$1" "$2" || fail "$1 reads '$got', not '$2'"
}

# The workouts are shared scenarios': what they type, and what they expect.
scenario() { /usr/bin/python3 "$top/testing/expected.py" "$@"; }
workout="an hour for 36 km and 70 kg: each result with its whole figure, the km/h with the pace"
hours=$(scenario "$workout" typed etOre) distance=$(scenario "$workout" typed etKm)
weight=$(scenario "$workout" typed etPeso)
declare -A shown
for result in etKmh etMtsec etGrassi etCal; do shown[$result]=$(scenario "$workout" texts "$result"); done
marathon="a marathon in an hour: a distance with decimals, and the same speed"
marathon_hours=$(scenario "$marathon" typed etOre)
marathon_distance=$(scenario "$marathon" typed etKm --decimal ,)
marathon_speed=$(scenario "$marathon" texts etKmh --decimal ,)

start C.UTF-8
probe frame >"$work/frame"
expect_frame() { # name value
  grep -qx "$1 $2" "$work/frame" || fail "$1 is not $2: $(cat "$work/frame" | tr '\n' ';')"
}
expect_frame client "$window_size"
# A tool window with a close box only, that cannot be resized...
for box in minimize-box maximize-box sizing-border; do expect_frame "$box" no; done
expect_frame tool-window yes
expect_frame close-box yes
# ...owned by the program's task-bar entry: captioned with the application's
# name, of no size, with a minimize box. (Its window menu cannot be read from
# another process under Wine.)
expect_frame owner '"Zentrel"'
expect_frame owner-size 0x0
expect_frame owner-visible yes
expect_frame owner-owned no
expect_frame owner-tool-window no
expect_frame owner-minimize-box yes
echo "frame: $(tr '\n' ';' <"$work/frame")"
client_offset
xdotool type --delay 50 "$hours"    # the selected "0" is replaced
xdotool key --delay 50 Tab Tab Tab  # to the distance
xdotool type --delay 50 "$distance"
xdotool key --delay 50 Tab          # to the weight
xdotool type --delay 50 "$weight"
for result in etKmh etMtsec etGrassi etCal; do expect_field $result "${shown[$result]}"; done
echo "results: ${shown[*]}"

# Minimize on the task-bar entry hides the window; Restore brings it back
# with the same texts.
frame_is() { [ "$(frame "$1")" = "$2" ]; }
until_frame() { # name value
  until_true frame_is "$1" "$2" || fail "$1 stays $(frame "$1"), not $2"
}
probe minimize
until_frame owner-minimized yes
until_frame visible no
find_window 1 --onlyvisible >/dev/null && fail "still on the screen"
probe restore
until_frame owner-minimized no
until_frame visible yes
find_window 20 --onlyvisible >/dev/null || fail "not shown again"
expect_field etKmh "${shown[etKmh]}"
expect_field etCal "${shown[etCal]}"
echo "minimized and restored from the task-bar entry"

xdotool type --delay 50 x           # the weight is no number now
# The report is the shown window captioned "Zentrel" that has a size: the
# task-bar entry has the same caption, and Wine maps it as a 1x1 window.
report() {
  local window
  for window in $(xdotool search --onlyvisible --name '^Zentrel$' 2>/dev/null); do
    [ "$(xwininfo -id "$window" | awk '/Width:/ {print $2}')" -gt 1 ] && echo "$window" && return 0
  done
  return 1
}
until_true -t 20 report >/dev/null || fail "no report"
report=$(report)
import -window "$report" "$work/report.png"
text=$(convert "$work/report.png" -resize 300% png:- | tesseract - - 2>/dev/null | tr '\n' ' ')
# Tesseract reads the lone "a" in Wine's small sans as "4" or "@".
grep -Eq "is not [a4@] valid floating point value" <<<"$text" || fail "the report reads: $text"
xdotool windowactivate --sync "$report" key Return
dismissed() { ! report >/dev/null; }
until_true dismissed || fail "the report is still shown"
expect_field etCal "${shown[etCal]}" # left as it was
echo "report: $text"

read -r x y <<<"$(point_in Label7 13 6)"
xdotool mousemove --window "$id" $((x + ox)) $((y + oy)) click 1 # the link
until_true test -s "$work/opened" || true
grep -q 'https://zentrel.it' "$work/opened" 2>/dev/null || fail "the link was not handed on"
echo "link opened: $(cat "$work/opened")"
close

start it_IT.UTF-8
client_offset
xdotool type --delay 50 "$marathon_hours"
xdotool key --delay 50 Tab Tab Tab
xdotool type --delay 50 "$marathon_distance"
expect_field etKmh "$marathon_speed"
echo "Italian locale: $marathon_distance km in $marathon_hours h is $marathon_speed km/h"
close task-bar
echo "1 passed, 0 failed"
