#!/usr/bin/env bash
# The Debian package of a release as its users get it and as Debian checks
# it, each step in a clean chroot of the release (scripts/build-in-chroot.sh):
#   bookworm  the package built as Debian's build daemons build it: with
#             its tests (dh_auto_test), with no network; then checked
#   trixie    the README's test command, then the package built without
#             its tests, which that ran; then checked
# Checked: its autopkgtest (debian/tests), on the built package installed;
# purged, leaving nothing (scripts/check-package.sh). Debian 13's lintian
# looks at both releases' packages: scripts/build-in-chroot.sh trixie --lint.
#   bash scripts/check-deb.sh bookworm|trixie
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
release=${1:?"usage: $0 bookworm|trixie"}
case $release in
  bookworm)
    bash scripts/build-in-chroot.sh bookworm
    bash scripts/build-in-chroot.sh bookworm --check
    ;;
  trixie)
    bash scripts/build-in-chroot.sh trixie --readme
    bash scripts/build-in-chroot.sh trixie --check
    ;;
  *) fail "no release $release to check" ;;
esac
