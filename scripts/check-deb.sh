#!/usr/bin/env bash
# Installs a .deb on this machine with apt-get, checks that the program is on
# the PATH, in the menu and hardened, and runs, then purges it and checks
# that nothing is left. Changes the system: meant for CI.
# Usage: scripts/check-deb.sh path/to/zentrel_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# A run that stopped half-way may have left the package behind.
if dpkg-query -W zentrel >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get purge -y -qq zentrel >/dev/null
fi
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "$deb" >/dev/null

files=$(dpkg-query -L zentrel | while read -r f; do [ -f "$f" ] && echo "$f"; done)
[ "$(command -v zentrel)" = /usr/bin/zentrel ] || fail "zentrel is not on the PATH"
[ -f /usr/share/applications/it.zentrel.Zentrel.desktop ] || fail "no menu entry"
bash tests/install/check_hardening.sh /usr/bin/zentrel || fail "the installed program's hardening"
man -w zentrel >/dev/null || fail "no manual page"
bash tests/e2e/window_e2e.sh zentrel >/dev/null || fail "the installed program"

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get purge -y -qq zentrel >/dev/null
for f in $files; do [ ! -e "$f" ] || fail "left behind: $f"; done
dpkg-query -W zentrel >/dev/null 2>&1 && fail "still registered with dpkg"
echo "package installed, ran and was removed cleanly"
