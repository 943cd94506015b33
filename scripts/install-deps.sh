#!/usr/bin/env bash
# Installs what is missing, as root or through sudo, and no recommended
# packages: as on Debian's build daemons, what is needed is named.
#   install-deps.sh PACKAGE|@LIST...         the named packages; @NAME is
#     the list NAME_packages of scripts/packages.sh
#   install-deps.sh --build-deps [--arch ARCH] [PROFILE] [PACKAGE|@LIST...]
#     debian/control's build dependencies, for building on this machine for
#     ARCH (default: its own; another is added to dpkg's, with its cross
#     compiler): for building and testing, or with the nocheck profile for
#     building alone; and the packages named after them
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
source scripts/packages.sh

if [ "${1:-}" = --build-deps ]; then
  shift
  arch=$(dpkg --print-architecture)
  [ "${1:-}" = --arch ] && { arch=$2; shift 2; }
  profile=()
  if [[ ${1:-} =~ ^(no[a-z]+|cross|stage[0-9])$ ]]; then
    profile=(-P "$1")
    shift
  fi
  # CI notes what each stage installs, for check-lists.sh.
  [ -z "${ZENTREL_INSTALL_LOG:-}" ] || echo "build-dep -a $arch ${profile[*]} ./" >>"$ZENTREL_INSTALL_LOG"
  if ! { command -v dpkg-checkbuilddeps >/dev/null &&
    dpkg-checkbuilddeps -a "$arch" "${profile[@]}" 2>/dev/null; }; then
    echo "Installing the build dependencies for $arch${profile[1]:+ (${profile[1]})}"
    add_architecture "$arch"
    apt_get build-dep -a "$arch" "${profile[@]}" ./
  fi
  # apt names no cross compiler for another architecture's build.
  [ "$arch" = "$(dpkg --print-architecture)" ] || set -- "$@" $(cross_compiler_packages "$arch")
fi

packages=()
for name in "$@"; do
  if [[ $name == @* ]]; then
    declare -p "${name#@}_packages" >/dev/null 2>&1 || fail "no list ${name#@}_packages in scripts/packages.sh"
    declare -n list="${name#@}_packages"
    packages+=("${list[@]}")
    unset -n list
  else
    packages+=("$name")
  fi
done
[ -z "${ZENTREL_INSTALL_LOG:-}" ] || [ ${#packages[@]} -eq 0 ] ||
  echo "install ${packages[*]}" >>"$ZENTREL_INSTALL_LOG"
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
apt_get install "${missing[@]}"
