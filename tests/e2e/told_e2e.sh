#!/usr/bin/env bash
# What the window tells a screen reader (tests/told_test.cpp), on a real X
# display under a window manager, with the accessibility bus, where the
# toolkit's bridge is on as it is for a screen reader.
# Usage: told_e2e.sh path/to/told_tests
set -euo pipefail
source "$(dirname "$0")/../../scripts/display.sh"
needs "${x_display_tools[@]}" dbus-send openbox
on_virtual_display --bus "$@"
# The accessibility bus, started as a screen reader starts it; Qt's bridge
# waits for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
# A window manager, which makes the window active as it shows.
start_window_manager openbox
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec "$1" --gtest_brief=1
