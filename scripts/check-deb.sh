#!/usr/bin/env bash
# Builds the .deb, installs it on this machine with apt-get, checks that the
# program is on the PATH and in the menu and runs, then removes it and checks
# that nothing is left. Changes the system: meant for CI.
# Usage: scripts/check-deb.sh BUILD_DIR (configured as scripts/test.sh does)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# A run that stopped half-way may have left the package behind.
if dpkg-query -W zentrel >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get purge -y -qq zentrel >/dev/null
fi
(cd "$build" && cpack >/dev/null)
deb=$(ls "$build"/zentrel_*.deb)
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "$deb" >/dev/null

files=$(dpkg-query -L zentrel | while read -r f; do [ -f "$f" ] && echo "$f"; done)
[ "$(command -v zentrel)" = /usr/bin/zentrel ] || fail "zentrel is not on the PATH"
[ -f /usr/share/applications/it.zentrel.Zentrel.desktop ] || fail "no menu entry"
bash tests/e2e/window_e2e.sh zentrel >/dev/null || fail "the installed program"

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get purge -y -qq zentrel >/dev/null
for f in $files; do [ ! -e "$f" ] || fail "left behind: $f"; done
dpkg-query -W zentrel >/dev/null 2>&1 && fail "still registered with dpkg"
echo "package installed, ran and was removed cleanly"
