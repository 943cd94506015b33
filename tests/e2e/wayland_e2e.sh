#!/usr/bin/env bash
# The real program in a Wayland session (weston with XWayland, as GNOME and
# KDE offer it): its frame has the caption and the close box only, it keeps
# its size, the hours' text starts selected, the fields are reachable over
# AT-SPI, and closing the window exits with code 0.
# Usage: wayland_e2e.sh headless|seat path/to/zentrel
#   headless: weston with no input devices at all;
#   seat: weston nested in Xvfb, whose keyboard and pointer it takes as its
#     seat, so the window is activated: the focus starts in the hours, and a
#     report is modal over the window.
set -euo pipefail
mode=$1
here=$(realpath "$(dirname "$0")")
source "$here/../../scripts/display.sh"
needs "${x_display_tools[@]}" weston Xwayland weston-screenshooter convert
if [ "$mode" = seat ]; then
  on_virtual_display --bus "$@"
elif [ -z "${ZENTREL_ON_BUS:-}" ]; then # headless: a bus, and no X display at all
  export ZENTREL_ON_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
program=$(realpath "$2" 2>/dev/null || command -v "$2")

scratch_folder XDG_RUNTIME_DIR
export XDG_RUNTIME_DIR XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=zentrel-e2e
unset QT_QPA_PLATFORM
cd "$XDG_RUNTIME_DIR"
case $mode in
  headless) backend=headless-backend.so && unset DISPLAY ;;
  seat) backend=x11-backend.so ;; # in a window on the outer Xvfb
  *) fail "no such mode: $mode" ;;
esac
tied -TERM weston --backend=$backend --use-pixman --debug --xwayland --socket="$WAYLAND_DISPLAY" \
  --width=1024 --height=768 >weston.log 2>&1 &
x_display() { grep -o 'xserver listening on display :[0-9]*' weston.log | grep -o ':[0-9]*$'; }
until_true x_display >/dev/null || fail "weston offered no X display: $(tail -3 weston.log)"
export DISPLAY=$(x_display)

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
tied "$program" & pid=$!
id=$(find_window 30) || fail "no window"
until_true xwininfo -id "$id" >/dev/null 2>&1
sleep 1

expect_client_size "$id"
hints=$(xprop -id "$id" WM_NORMAL_HINTS)
for bound in minimum maximum; do
  grep -q "$bound size: ${window_size/x/ by }" <<<"$hints" || fail "not of fixed size: $hints"
done

weston-screenshooter >/dev/null 2>&1 || fail "no screenshot"
shot=$(ls wayland-screenshot-*.png | head -1)
marks=$(/usr/bin/python3 "$here/title_bar_buttons.py" "$shot")
[ "$marks" -eq 1 ] || {
  cp "$shot" /tmp/zentrel-wayland-e2e.png
  fail "$marks caption buttons, not the close box alone (see /tmp/zentrel-wayland-e2e.png)"
}

# Without a seat the compositor activates no window; what the first showing
# did is still there to read: the hours' text selected.
expected=$'Ore=0\nOre:selection=0\nKm/h=0'
[ "$mode" = seat ] && expected=$'Ore=0\nOre:focus=focused\nOre:selection=0\nKm/h=0'
starts_right() {
  read_back=$(/usr/bin/python3 "$here/read_fields.py" Ore $([ "$mode" = seat ] && echo Ore:focus) Ore:selection Km/h)
  [ "$read_back" = "$expected" ]
}
until_true starts_right || fail "fields read back as: $read_back"

if [ "$mode" = seat ]; then
  active() { xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*$'; }
  xdotool key --delay 30 Tab Tab Tab
  xdotool type --delay 30 x # not a number: the distance reports it
  report_is_up() { report=$(active) && [ "$((report))" -ne "$id" ] && xwininfo -id "$report" | grep -q IsViewable; }
  until_true report_is_up || fail "no report came up"
  [ "$(xprop -id "$report" WM_NAME)" = 'WM_NAME(STRING) = "Zentrel"' ] || fail "report: $(xprop -id "$report" WM_NAME)"
  # The compositor keeps a transient over its owner; that the window takes no
  # input meanwhile is the toolkit's part, checked in-process.
  xprop -id "$report" WM_TRANSIENT_FOR | grep -q "# $(printf '0x%x' "$id")\$" ||
    fail "the report is not kept over the window: $(xprop -id "$report" WM_TRANSIENT_FOR)"
  xdotool type --delay 30 7
  sleep 0.3
  read_back=$(/usr/bin/python3 "$here/read_fields.py" Ore "Km percorsi")
  [ "$read_back" = $'Ore=0\nKm percorsi=x' ] || fail "the window took input under the report: $read_back"
  [ "$(active)" = "$report" ] || fail "the report lost the keyboard to $(active)"
  xdotool key Return
  report_is_gone() { ! xwininfo -id "$report" >/dev/null 2>&1; }
  until_true report_is_gone || fail "Return did not dismiss the report"
  # Closed as a person closes it: once it is in front again.
  in_front() { [ "$(($(active)))" -eq "$id" ]; }
  until_true in_front || fail "the window is not in front again after the report: $(active)"
fi

close_window "$id"
expect_clean_exit "$pid"
echo "1 passed, 0 failed"
