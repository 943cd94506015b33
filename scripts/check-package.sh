#!/usr/bin/env bash
# The Debian package built for this release, checked as Debian checks one, in
# a clean chroot of the release (scripts/build-in-chroot.sh RELEASE --check):
# autopkgtest runs the package's own tests (debian/tests) on it, installed
# here; then it is purged, and nothing of it may be left. With --lint, in
# place of all that, this release's lintian, pedantic and with info tags,
# must find nothing to say of any release's package in build/packages,
# binary and source (scripts/build-in-chroot.sh RELEASE --lint).
#   bash scripts/check-package.sh RELEASE | --lint
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
release=${1:?"usage: $0 RELEASE | --lint"}

if [ "$release" = --lint ]; then
  bash scripts/install-deps.sh @lint
  compgen -G "build/packages/*/zentrel_*.deb" >/dev/null || fail "no package in build/packages to look at"
  faulted=()
  for built in build/packages/*/; do
    stage "lintian $(lintian --version | cut -d' ' -f2) on ${built%/}"
    status=0
    report=$(lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
      "$built"zentrel_*.deb "$built"zentrel_*.dsc 2>&1) || status=$?
    # Its one remark on CI's root user is no tag.
    grep -v 'running with root privileges is not recommended' <<<"$report" || true
    if [ $status -eq 0 ]; then echo "lintian: nothing to report"; else faulted+=("${built%/}"); fi
  done
  [ ${#faulted[@]} -eq 0 ] || fail "lintian has something to say of ${faulted[*]}"
  exit 0
fi

deb=$(ls "build/packages/$release"/zentrel_*.deb)
dsc=$(ls "build/packages/$release"/zentrel_*.dsc)

bash scripts/install-deps.sh @autopkgtest
stage "autopkgtest of $(basename "$deb")"
autopkgtest --quiet "$deb" "$dsc" -- null

stage "purged"
files=$(dpkg-query -L zentrel | while read -r f; do [ -f "$f" ] && echo "$f"; done)
apt_get purge zentrel
for f in $files; do [ ! -e "$f" ] || fail "left behind: $f"; done
dpkg-query -W zentrel >/dev/null 2>&1 && fail "still registered with dpkg"
echo "nothing of the package is left"
