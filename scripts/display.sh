# What the checks that run a real program on a display share: a virtual X
# display, the main window found by its caption, closed as its close box
# does, and its exit code. Sourced; brings scripts/lib.sh along, with needs.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# What every check on a real X display needs: Xvfb, a session bus with the
# accessibility bus, xdotool and the X inspectors, and Python's AT-SPI.
x_display_tools=(Xvfb xauth dbus-run-session xdotool xwininfo xprop
  "python:import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi"
  "python:import Xlib")

# Runs the calling script again on a virtual X display of its own (a
# 1024x768 screen, or the one given), with --bus inside a session bus too
# (the accessibility bus starts on it); returns at once when it already
# runs so. on_virtual_display [--bus] [--screen WxHxD] "$@"
on_virtual_display() {
  [ -n "${ZENTREL_ON_DISPLAY:-}" ] && return 0
  export ZENTREL_ON_DISPLAY=1
  local bus=() screen=1024x768x24
  if [ "${1:-}" = --bus ]; then
    bus=(dbus-run-session --)
    shift
  fi
  if [ "${1:-}" = --screen ]; then
    screen=$2
    shift 2
  fi
  exec bash "$top/scripts/virtual-display.sh" -s "$screen" "${bus[@]}" bash "$0" "$@"
}

# The main window's caption and client size (WIDTHxHEIGHT), as the window's
# description gives them.
describe_window() { /usr/bin/python3 "$top/resources/window_description.py" "$@"; }
window_title=$(describe_window title)
window_size=$(describe_window size)
# A control's place in the window's client area: X Y WIDTH HEIGHT.
place_of() { describe_window place "$1"; }
# A point in control NAME, DX and DY from its top left corner (default: its
# middle). point_in NAME [DX DY]
point_in() {
  local x y w h
  read -r x y w h <<<"$(place_of "$1")"
  echo $((x + ${2:-w / 2})) $((y + ${3:-h / 2}))
}

# Fails unless X window ID's client area is the designed size.
expect_client_size() {
  local size
  size=$(xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  [ "$size" = "$window_size" ] || fail "client area is $size, not $window_size"
}

# Prints the id of the main window once it is there, waiting up to SECONDS;
# further arguments go to xdotool search (e.g. --onlyvisible).
# find_window SECONDS [OPTION...]
find_window() {
  local seconds=$1
  shift
  timeout "$seconds" xdotool search --sync "$@" --name "^${window_title//./\\.}\$" | head -1 | grep .
}

# Whether the window's fields NAME... read back over the accessibility bus
# as EXPECTED (NAME=TEXT a line), leaving what they read in read_back; for
# until_true. reads_back EXPECTED NAME...
reads_back() {
  read_back=$(/usr/bin/python3 "$top/tests/e2e/read_fields.py" "${@:2}") && [ "$read_back" = "$1" ]
}

# Asks window ID to close, as a window manager's close box does.
close_window() { /usr/bin/python3 "$top/tests/e2e/close_window.py" "$1"; }

# Waits up to SECONDS (default 10) for PID, a child of this shell, to end:
# it must exit with code 0.
expect_clean_exit() {
  local pid=$1 status=0
  timeout "${2:-10}" tail --pid="$pid" -f /dev/null ||
    fail "still running after the window closed: $(ps -o stat=,wchan:32=,etime= -p "$pid")"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "exit code $status"
}

# Starts WINDOW_MANAGER on the display, tied to the calling script, and
# returns once it manages the screen: a window shown before then is never
# made active. start_window_manager WINDOW_MANAGER
start_window_manager() {
  tied "$1" >/dev/null 2>&1 &
  managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  until_true -t 30 managing || fail "$1 did not start"
}
