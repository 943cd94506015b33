#!/usr/bin/env bash
# Builds the Debian packages the Debian way, from a clean copy of the tree:
# the source package (.dsc) and, with dpkg-buildpackage, the binary package,
# running the tests during the build unless DEB_BUILD_OPTIONS has nocheck.
# Installs the build dependencies, for that architecture.
#   bash scripts/build-deb.sh          # build/deb-amd64/zentrel_VERSION_amd64.deb, tested
#   bash scripts/build-deb.sh armhf    # cross-built, tests left out
# Prints the path of the binary package.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
arch=${1:-$(dpkg --print-architecture)}
[ "$arch" = "$(dpkg --print-architecture)" ] || export DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}"
profile=()
[[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]] && profile=(nocheck)
bash scripts/install-deps.sh --build-deps --arch "$arch" "${profile[@]}" >&2
version=$(dpkg-parsechangelog -S Version)
out=$PWD/build/deb-$arch
rm -rf "$out"
copy_tree "$out/zentrel-$version"
(cd "$out" && dpkg-source -b "zentrel-$version" >&2)
[ "${ZENTREL_DEB_SOURCE_ONLY:-}" = 1 ] && { ls "$out/zentrel_$version.dsc"; exit 0; }
# As Debian's build daemons build, with ZENTREL_BUILD_OFFLINE=1: with no
# network at all.
offline=()
[ "${ZENTREL_BUILD_OFFLINE:-}" = 1 ] && offline=("${as_root[@]}" unshare --net)
(cd "$out/zentrel-$version" && "${offline[@]}" dpkg-buildpackage -us -uc -b -a"$arch" ${profile:+-P"$profile"} >&2)
ls "$out/zentrel_${version}_$arch.deb"
