# Sourced by the display tests. A test whose tools are missing, as in a
# minimal package build, is skipped with a line that names them: exit code 77,
# which CTest reports as skipped.
needs() {
  local missing=() tool
  for tool in "$@"; do
    case $tool in
      python:*) /usr/bin/python3 -c "${tool#python:}" 2>/dev/null || missing+=("${tool#python:}") ;;
      *) command -v "$tool" >/dev/null || missing+=("$tool") ;;
    esac
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: $(basename "$0") needs what is not installed here: ${missing[*]}"
    exit 77
  fi
}
# What every test on a real X display needs: Xvfb, a session bus with the
# accessibility bus, xdotool and the X inspectors, and Python's AT-SPI.
x_display_tools=(xvfb-run Xvfb xauth dbus-run-session xdotool xwininfo xprop
  "python:import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi"
  "python:import Xlib")
