#!/usr/bin/env bash
# The real program in a Wayland session (a headless weston with XWayland, as
# GNOME and KDE offer it): its frame has the caption and the close box only,
# it keeps its size, the hours' text starts selected, the fields are
# reachable over AT-SPI, and closing the window exits with code 0.
# Usage: wayland_e2e.sh path/to/zentrel
set -euo pipefail
if [ -z "${ZENTREL_E2E_BUS:-}" ]; then
  export ZENTREL_E2E_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
here=$(realpath "$(dirname "$0")")
program=$(realpath "$1" 2>/dev/null || command -v "$1")
fail() { echo "FAIL (wayland): $*" >&2; exit 1; }
until_true() { for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done; return 1; }

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=zentrel-e2e
unset DISPLAY QT_QPA_PLATFORM
cd "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --use-pixman --debug --xwayland --socket="$WAYLAND_DISPLAY" \
  --width=1024 --height=768 >weston.log 2>&1 & weston_pid=$!
trap 'kill $weston_pid 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
x_display() { grep -o 'xserver listening on display :[0-9]*' weston.log | grep -o ':[0-9]*$'; }
until_true x_display >/dev/null || fail "weston offered no X display: $(tail -3 weston.log)"
export DISPLAY=$(x_display)

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" & pid=$!
trap 'kill $pid $weston_pid 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
id=$(timeout 30 xdotool search --sync --name '^Zentrel v1\.0$' | head -1) || fail "no window"
until_true xwininfo -id "$id" >/dev/null 2>&1
sleep 1

size=$(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = 278x266 ] || fail "client area is $size, not 278x266"
xprop -id "$id" WM_NORMAL_HINTS | grep -q 'minimum size: 278 by 266' || fail "not of fixed size"
xprop -id "$id" WM_NORMAL_HINTS | grep -q 'maximum size: 278 by 266' || fail "not of fixed size"

weston-screenshooter >/dev/null 2>&1 || fail "no screenshot"
shot=$(ls wayland-screenshot-*.png | head -1)
marks=$(/usr/bin/python3 "$here/title_bar_buttons.py" "$shot")
[ "$marks" -eq 1 ] || {
  cp "$shot" /tmp/zentrel-wayland-e2e.png
  fail "$marks caption buttons, not the close box alone (see /tmp/zentrel-wayland-e2e.png)"
}

# The headless compositor has no keyboard, so it activates no window; what
# the first showing did is still there to read: the hours' text selected.
expected=$'Ore=0\nOre:selection=0\nKm/h=0'
starts_right() {
  read_back=$(/usr/bin/python3 "$here/read_fields.py" Ore Ore:selection Km/h)
  [ "$read_back" = "$expected" ]
}
until_true starts_right || fail "fields read back as: $read_back"

/usr/bin/python3 "$here/close_window.py" "$id"
status=0
timeout 10 tail --pid="$pid" -f /dev/null || fail "still running after close"
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "1 passed, 0 failed"
