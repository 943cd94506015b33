#!/usr/bin/env bash
# The real program at scale 2 on a 1280 x 800 screen, where its designed
# place would put its right and bottom edges off the screen: it opens whole
# on it, and closes with exit code 0. On a session bus, as on a desktop.
# Usage: fits_screen_e2e.sh path/to/zentrel
set -euo pipefail
source "$(dirname "$0")/../../scripts/display.sh"
needs "${x_display_tools[@]}"
on_virtual_display --bus --screen 1280x800x24 "$@"
QT_SCALE_FACTOR=2 tied "$1" & pid=$!
id=$(find_window 60) || fail "no window titled $window_title"
read -r x y width height <<<"$(xwininfo -id "$id" |
  awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
       END {print x, y, w, h}')"
[ "$width" -gt 278 ] || fail "not at scale 2: ${width}x$height"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le 1280 ] && [ $((y + height)) -le 800 ] ||
  fail "at $x,$y, ${width}x$height: not whole on the 1280x800 screen"
close_window "$id"
expect_clean_exit "$pid"
echo "1 passed, 0 failed"
