#!/usr/bin/env bash
# The Debian 12 package as a user gets it: built in a clean Debian 12
# chroot (scripts/build-in-chroot.sh; its tests are left out, as
# scripts/test.sh runs them on this same release), lintian on it, pedantic
# and with info tags, where any tag at all fails; then installed here with
# apt-get, found on the PATH, in the menu and hardened, run, purged, and
# nothing left behind. Changes the system: meant for CI.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
DEB_BUILD_OPTIONS=nocheck bash scripts/build-in-chroot.sh bookworm
deb=$(ls build/bookworm/zentrel_*_amd64.deb)
dsc=$(ls build/bookworm/zentrel_*.dsc)

# The installed program is checked on a display as the package's tests check
# it, with what they need.
bash scripts/install-deps.sh --build-deps @lint
status=0
report=$(lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" "$dsc" 2>&1) ||
  status=$?
# Its one remark on CI's root user is no tag.
grep -v 'running with root privileges is not recommended' <<<"$report" || true
[ $status -eq 0 ] || fail "lintian"
echo "lintian: nothing to report on $(basename "$deb") and $(basename "$dsc")"

# A run that stopped half-way may have left the package behind.
if dpkg-query -W zentrel >/dev/null 2>&1; then apt_get purge zentrel; fi
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
apt_get install "$PWD/$deb"
files=$(dpkg-query -L zentrel | while read -r f; do [ -f "$f" ] && echo "$f"; done)
[ "$(command -v zentrel)" = /usr/bin/zentrel ] || fail "zentrel is not on the PATH"
[ -f /usr/share/applications/it.zentrel.Zentrel.desktop ] || fail "no menu entry"
bash tests/install/check_hardening.sh /usr/bin/zentrel || fail "the installed program's hardening"
man -w zentrel >/dev/null || fail "no manual page"
bash tests/e2e/window_e2e.sh zentrel >/dev/null || fail "the installed program"
apt_get purge zentrel
for f in $files; do [ ! -e "$f" ] || fail "left behind: $f"; done
dpkg-query -W zentrel >/dev/null 2>&1 && fail "still registered with dpkg"
echo "package installed, ran and was removed cleanly"
