#!/usr/bin/env bash
# The real program on a real X display: its window, one workout typed with X
# key events and read back over the accessibility bus, and a clean exit.
# Usage: window_e2e.sh path/to/zentrel (it starts its own display and bus)
set -euo pipefail
if [ -z "${ZENTREL_E2E_DISPLAY:-}" ]; then
  export ZENTREL_E2E_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash "$0" "$@"
fi
here=$(dirname "$0")
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

id=$(timeout 20 xdotool search --sync --name '^Zentrel v1\.0$' | head -1) || fail "no window titled Zentrel v1.0"
size=$(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = 278x266 ] || fail "client area is $size, not 278x266"
xprop -id "$id" WM_CLASS | grep -q '"zentrel", "Zentrel"' || fail "window class: $(xprop -id "$id" WM_CLASS)"

xdotool windowfocus --sync "$id"
sleep 0.3
xdotool type --delay 30 1          # hours: the selected "0" is replaced
xdotool key --delay 30 Tab Tab Tab # to the distance
xdotool type --delay 30 36
sleep 0.5
read_back=$(/usr/bin/python3 "$here/read_fields.py" Ore "Km percorsi" Km/h mt/sec)
expected=$'Ore=1\nKm percorsi=36\nKm/h=36\nmt/sec=10'
[ "$read_back" = "$expected" ] || fail "fields read back as: $read_back"

# A half-typed, invalid hours text does not stop the window from closing.
xdotool key --delay 30 shift+Tab shift+Tab shift+Tab
xdotool type --delay 30 1x
/usr/bin/python3 "$here/close_window.py" "$id"
status=0
timeout 10 tail --pid="$pid" -f /dev/null || fail "still running after close"
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "exit code $status"
echo "1 passed, 0 failed"
