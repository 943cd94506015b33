#!/usr/bin/env bash
# The real zentrel.exe under Wine on an X display with metacity, as a Windows
# user meets it: its title and size, focus in the hours, a workout typed
# with X key events and its four results read back off the screen (OCR), the
# decimal comma of an Italian Windows locale, the error report as a box
# captioned "Zentrel" that is dismissed with Return, the home-page link
# handed to the desktop's browser, and exit code 0 when the window closes.
# Usage: windows_e2e.sh path/to/zentrel.exe
set -euo pipefail
here=$(realpath "$(dirname "$0")")
source "$here/needs.sh"
needs xvfb-run Xvfb xauth xdotool xwininfo metacity wine tesseract convert import \
  "python:import Xlib"
if [ -z "${ZENTREL_E2E_DISPLAY:-}" ]; then
  export ZENTREL_E2E_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
source "$here/read_screen.sh"
program=$(realpath "$1")
fail() { echo "FAIL (windows): $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX=${WINEPREFIX:-$work/wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1

# The desktop's browser, as Wine's shell finds it: a stand-in that notes
# what it is asked to open.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$@" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH

metacity >/dev/null 2>&1 &
sleep 1

# Starts the program in a locale; sets pid and id.
start() {
  LANG=$1 LC_ALL=$1 wine "$program" >/dev/null 2>&1 & pid=$!
  id=$(timeout 90 xdotool search --sync --name '^Zentrel v1\.0$' | head -1) ||
    fail "no window titled Zentrel v1.0 in $1"
  sleep 1
}
# Closes the window as its close box does; the program must exit with 0.
close() {
  /usr/bin/python3 "$here/close_window.py" "$id"
  local status=0
  timeout 30 tail --pid="$pid" -f /dev/null || fail "still running after the window closed"
  wait "$pid" || status=$?
  [ $status -eq 0 ] || fail "exit code $status"
}
# The text of a field, by its place in the window (as designed).
field() { # name x y w h
  import -window "$id" "$work/shot.png"
  read_field "$work/shot.png" "$2" "$3" "$4" "$5"
}
expect_field() { # name expected x y w h
  local got
  got=$(field "$1" "$3" "$4" "$5" "$6")
  [ "$got" = "$2" ] || fail "$1 reads '$got', not '$2'"
}

start C.UTF-8
size=$(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = 278x266 ] || fail "client area is $size, not 278x266"
xdotool type --delay 50 1           # hours: the selected "0" is replaced
xdotool key --delay 50 Tab Tab Tab  # to the distance
xdotool type --delay 50 36
xdotool key --delay 50 Tab          # to the weight
xdotool type --delay 50 70
sleep 1
expect_field Km/h 36 35 93 42 19
expect_field mt/sec 10 90 93 40 19
expect_field "Grassi gr." 126 143 93 41 19
expect_field Calorie 2268 197 93 40 19
echo "results: 36, 10, 126, 2268"

xdotool type --delay 50 x           # the weight becomes "70x"
report=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zentrel$' | head -1) || fail "no report"
import -window "$report" "$work/report.png"
text=$(convert "$work/report.png" -resize 300% png:- | tesseract - - 2>/dev/null | tr '\n' ' ')
grep -q "is not a valid floating point value" <<<"$text" || fail "the report reads: $text"
xdotool windowactivate --sync "$report" key Return
sleep 1
xdotool search --onlyvisible --name '^Zentrel$' >/dev/null 2>&1 && fail "the report is still shown"
expect_field Calorie 2268 197 93 40 19 # left as it was
echo "report: $text"

xdotool mousemove --window "$id" 40 247 click 1 # the link
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.2; done
grep -q 'https://zentrel.it' "$work/opened" 2>/dev/null || fail "the link was not handed on"
echo "link opened: $(cat "$work/opened")"
close

start it_IT.UTF-8
xdotool type --delay 50 1
xdotool key --delay 50 Tab Tab Tab
xdotool type --delay 50 42,195
sleep 1
expect_field Km/h 42,195 35 93 42 19
echo "Italian locale: 42,195 km in an hour is 42,195 km/h"
close
echo "1 passed, 0 failed"
