#!/usr/bin/env bash
# Installs what is missing, as root or through sudo, and no recommended
# packages: as on Debian's build daemons, what is needed is named.
#   install-deps.sh PACKAGE...               the named packages
#   install-deps.sh --build-deps [PROFILE]   debian/control's build
#     dependencies: for building and testing, or with the nocheck profile
#     for building alone
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
apt_get() {
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -y -qq --no-install-recommends "$@" >/dev/null
}

if [ "${1:-}" = --build-deps ]; then
  profile=()
  [ -n "${2:-}" ] && profile=(-P "$2")
  command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps "${profile[@]}" 2>/dev/null && exit 0
  echo "Installing the build dependencies${2:+ ($2)}"
  apt_get build-dep "${profile[@]}" ./
  exit 0
fi

missing=()
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
apt_get install "${missing[@]}"
