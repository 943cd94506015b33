#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop sees:
# exactly the expected files, valid desktop and AppStream files that agree
# with the program, and an installed binary that starts and closes cleanly.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$1" --prefix "$prefix" >/dev/null
diff -u "$here/expected_files.txt" <(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort) ||
  fail "installed files differ from the expected list"

desktop=$prefix/share/applications/it.zentrel.Zentrel.desktop
desktop-file-validate "$desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/it.zentrel.Zentrel.metainfo.xml" ||
  fail "AppStream metainfo"
grep -qx 'StartupWMClass=Zentrel' "$desktop" || fail "StartupWMClass does not match the window class"
grep -qx 'Icon=it.zentrel.Zentrel' "$desktop" || fail "icon name"

status=0
bash "$here/../e2e/window_e2e.sh" "$prefix/bin/zentrel" >"$prefix/e2e.log" || status=$?
if [ $status -eq 77 ]; then # no display to run it on
  cat "$prefix/e2e.log"
  exit 77
fi
[ $status -eq 0 ] || fail "installed binary"
echo "1 passed, 0 failed"
