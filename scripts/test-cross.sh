#!/usr/bin/env bash
# Cross-builds Zentrel on an x86-64 Debian 12 for another Debian architecture
# and checks it under qemu: the figures' tests (the MPFR differential
# included); with --program also the package for that architecture,
# cross-built by dpkg-buildpackage, and the program from it, hardened as a
# release is, on Xvfb with its end-to-end check.
# Installs what it needs, adding the architecture to dpkg's.
#   bash scripts/test-cross.sh armhf --program
#   bash scripts/test-cross.sh s390x
set -euo pipefail
cd "$(dirname "$0")/.."
arch=${1:?"usage: $0 DEBIAN-ARCHITECTURE [--program]"}
program=false
[ "${2:-}" = --program ] && program=true
source scripts/lib.sh
source scripts/packages.sh
add_architecture "$arch"
# The program needs the host's Qt (moc, uic) and the display checks' tools
# too; the figures alone need only the cross compiler.
if $program; then
  bash scripts/install-deps.sh --build-deps @installed_check
  bash scripts/install-deps.sh $(cross_packages "$arch") $(cross_program_packages "$arch")
else
  bash scripts/install-deps.sh $(cross_packages "$arch")
fi
# The figures' test libraries, unpacked apart.
sysroot=$PWD/build/$arch-sysroot
if [ ! -e "$sysroot/.complete" ]; then
  rm -rf "$sysroot" && mkdir -p "$sysroot/debs"
  (cd "$sysroot/debs" && apt-get download $(cross_figures_sysroot_packages "$arch") 2>/dev/null)
  for deb in "$sysroot"/debs/*.deb; do dpkg-deb -x "$deb" "$sysroot"; done
  touch "$sysroot/.complete"
fi
configure() {
  cmake -S . -B "$1" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/debian-cross.cmake \
    -DZENTREL_DEB_ARCH="$arch" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${@:2}" >/dev/null
}
stage "figures and their tests, for $arch"
configure "build/$arch-figures" -DZENTREL_WINDOW=OFF -DZENTREL_CROSS_SYSROOT="$sysroot"
cmake --build "build/$arch-figures"
ctest --test-dir "build/$arch-figures" --output-on-failure -j "$(nproc)"
$program || exit 0

stage "the $arch package, and the program from it"
deb=$(bash scripts/build-deb.sh "$arch")
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "$deb is not for $arch"
echo "$deb Depends: $(dpkg-deb -f "$deb" Depends)"
installed=build/$arch-installed
rm -rf "$installed" && dpkg-deb -x "$deb" "$installed"
file -L "$installed/usr/bin/zentrel"
emulator=$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:STRING=//p' build/deb-"$arch"/zentrel-*/obj-*/CMakeCache.txt | tr ';' ' ')
ZENTREL_E2E_RUNNER="$emulator" bash tests/e2e/window_e2e.sh "$installed/usr/bin/zentrel"
