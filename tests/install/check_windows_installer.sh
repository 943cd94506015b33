#!/usr/bin/env bash
# The Windows installer under Wine, silent both ways: it installs the
# program, its Start-menu entry and its entry among the installed programs;
# the installed program starts and closes with exit code 0; the uninstaller
# removes all three and leaves nothing behind.
# Usage: check_windows_installer.sh path/to/zentrel-VERSION-setup.exe
set -euo pipefail
source "$(dirname "$0")/../../scripts/display.sh"
needs Xvfb xauth xdotool wine wineserver "python:import Xlib"
on_virtual_display "$@"
source "$top/scripts/windows/wine.sh"
setup=$(realpath "$1")
scratch_folder work
export WINEPREFIX=$work/wine
wineboot --init >/dev/null 2>&1
c=$WINEPREFIX/drive_c
folder="$c/Program Files/Zentrel"
shortcut="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zentrel.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentrel'
before=$(cd "$c" && find . | sort)

wine "$setup" /S
wineserver -w
for f in zentrel.exe uninstall.exe LICENSE.txt README.txt; do
  [ -f "$folder/$f" ] || fail "not installed: $f"
done
[ -f "$shortcut" ] || fail "no Start-menu entry"
wine reg query "$key" /v DisplayName /reg:64 2>/dev/null | grep -q Zentrel || fail "not among the installed programs"
wine uninstaller --list 2>/dev/null | grep -q Zentrel || fail "Wine's uninstaller does not list it"
echo "installed: $(cd "$folder" && ls | tr '\n' ' ')"

tied wine 'C:\Program Files\Zentrel\zentrel.exe' >/dev/null 2>&1 & pid=$!
id=$(find_window 90) || fail "the installed program shows no window"
sleep 1
close_window "$id"
expect_clean_exit "$pid" 30
echo "the installed program started and closed with exit code 0"

wine 'C:\Program Files\Zentrel\uninstall.exe' /S
wineserver -w
sleep 2 # the uninstaller runs from a copy of itself, which it leaves to finish
wineserver -w
[ ! -e "$folder" ] || fail "left behind: $(cd "$folder" && find . -type f | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left behind"
wine reg query "$key" /reg:64 >/dev/null 2>&1 && fail "still among the installed programs"
after=$(cd "$c" && find . | sort)
left=$(comm -13 <(echo "$before") <(echo "$after") | grep -i zentrel || true)
[ -z "$left" ] || fail "left behind: $left"
echo "uninstalled, nothing left behind"
echo "1 passed, 0 failed"
