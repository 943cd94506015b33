#!/usr/bin/env bash
# Installs the named Debian packages that are missing (as root or via sudo).
#   install-deps.sh [--no-install-recommends] PACKAGE...
# Builds and checks pass --no-install-recommends, as Debian's build daemons
# do: what they need is named, and the recommendations of diffoscope or
# devscripts alone are hundreds of packages.
set -euo pipefail
apt_options=()
[ "${1:-}" = --no-install-recommends ] && { apt_options+=("$1"); shift; }
missing=()
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${apt_options[@]}" "${missing[@]}" >/dev/null
