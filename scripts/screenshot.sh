#!/usr/bin/env bash
# Refreshes docs/screenshot.png: the window on a virtual display, with a
# workout typed in. Usage: scripts/screenshot.sh [path/to/zentrel]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/run/window/zentrel}
bash scripts/install-deps.sh xvfb xauth xdotool imagemagick
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$0" & pid=$!
  id=$(timeout 20 xdotool search --sync --name "^Zentrel v1\.0$" | head -1)
  xdotool windowfocus --sync "$id"; sleep 0.3
  xdotool type --delay 30 1; xdotool key --delay 30 Tab Tab Tab
  xdotool type --delay 30 10; xdotool key Tab; xdotool type --delay 30 70
  sleep 0.5
  import -window "$id" docs/screenshot.png
  kill $pid' "$program"
echo "wrote docs/screenshot.png"
