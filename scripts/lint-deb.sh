#!/usr/bin/env bash
# lintian, pedantic and with info tags shown, on the binary and the source
# package that scripts/build-deb.sh made (here or in a chroot); any tag at
# all fails.
# Usage: scripts/lint-deb.sh path/to/zentrel_VERSION_ARCH.deb
set -euo pipefail
deb=$(realpath "$1")
bash "$(dirname "$0")/install-deps.sh" lintian
dsc=$(ls "$(dirname "$deb")"/zentrel_*.dsc)
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" "$dsc" 2>&1 |
  grep -v 'running with root privileges is not recommended' || true
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" "$dsc" >/dev/null 2>&1
echo "lintian: nothing to report on $(basename "$deb") and $(basename "$dsc")"
