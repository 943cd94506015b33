#!/usr/bin/env bash
# Builds the Debian packages the Debian way, from a clean copy of the tree:
# the source package (.dsc) and, with dpkg-buildpackage, the binary package,
# running the tests during the build. Installs the build dependencies.
#   bash scripts/build-deb.sh          # build/deb/zentrel_1.0_amd64.deb, tested
#   bash scripts/build-deb.sh armhf    # cross-built, tests left out
# Prints the path of the binary package.
set -euo pipefail
cd "$(dirname "$0")/.."
arch=${1:-$(dpkg --print-architecture)}
native=$([ "$arch" = "$(dpkg --print-architecture)" ] && echo true || echo false)
source scripts/packages.sh
bash scripts/install-deps.sh --no-install-recommends "${deb_build_packages[@]}" >&2
version=$(dpkg-parsechangelog -S Version)
out=$PWD/build/deb-$arch
tree=$out/zentrel-$version
rm -rf "$out" && mkdir -p "$tree"
# The project's files as they stand in the work tree, without build output.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard
else
  find . -path ./build -prune -o -type f -printf '%P\0'
fi | while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  xargs -0 cp --parents -t "$tree"

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
if $native; then
  if ! (cd "$tree" && dpkg-checkbuilddeps 2>/dev/null); then
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get build-dep -y -qq --no-install-recommends "$tree" >/dev/null
  fi
  (cd "$out" && dpkg-source -b "zentrel-$version" >&2)
  [ "${ZENTREL_DEB_SOURCE_ONLY:-}" = 1 ] && { ls "$out/zentrel_$version.dsc"; exit 0; }
  (cd "$tree" && dpkg-buildpackage -us -uc -b >&2)
else
  (cd "$tree" && DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage -us -uc -b -a"$arch" -Pnocheck >&2)
fi
ls "$out/zentrel_${version}_$arch.deb"
