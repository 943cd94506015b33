#!/usr/bin/env bash
# Refreshes docs/screenshot.png (the window with a workout typed in) and
# docs/screenshot-tooltip.png (the same, with the km/h tooltip open), on a
# virtual display. Usage: scripts/screenshot.sh [path/to/zentrel]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh @screenshot
source scripts/display.sh
on_virtual_display "$@"
program=${1:-build/run/window/zentrel}
tied "$program" & pid=$!
id=$(find_window 20) || fail "no window"
xdotool windowfocus --sync "$id"
sleep 0.3
xdotool type --delay 30 1; xdotool key --delay 30 Tab
xdotool type --delay 30 12; xdotool key --delay 30 Tab Tab
xdotool type --delay 30 10.5; xdotool key Tab; xdotool type --delay 30 70
xdotool mousemove --window "$id" $(point_in Calendar1)
sleep 0.5
import -window "$id" docs/screenshot.png
xdotool mousemove --window "$id" $(point_in etKmh 16 8) sleep 0.1 mousemove --window "$id" $(point_in etKmh 22 10)
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$id")"
import -window root -crop "$window_size+$X+$Y" +repage docs/screenshot-tooltip.png
close_window "$id"
expect_clean_exit "$pid"
echo "wrote docs/screenshot.png and docs/screenshot-tooltip.png"
