#!/usr/bin/env bash
# Cross-builds Zentrel for ARM64 on an x86-64 Debian 12 and checks it under
# qemu: the figures' tests (the MPFR differential included), the whole
# program on Xvfb with its end-to-end check, and an arm64 .deb.
# Installs what it needs, adding arm64 to dpkg's architectures.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${as_root[@]}" dpkg --add-architecture arm64
  "${as_root[@]}" apt-get update -qq
fi
bash scripts/install-deps.sh "${build_packages[@]}" "${test_packages[@]}" "${arm64_packages[@]}"
toolchain=cmake/aarch64-linux-gnu.cmake
stage() { echo "== $1 ($(date +%T))"; }

stage "figures and their tests, for aarch64"
cmake -S . -B build/arm64-figures -G Ninja -DCMAKE_TOOLCHAIN_FILE=$toolchain \
  -DZENTREL_WINDOW=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/arm64-figures
ctest --test-dir build/arm64-figures --output-on-failure -j "$(nproc)"

stage "the program, for aarch64"
cmake -S . -B build/arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=$toolchain \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build/arm64
file build/arm64/window/zentrel | grep -q 'ARM aarch64' || { echo "not an aarch64 program" >&2; exit 1; }
ZENTREL_E2E_RUNNER="qemu-aarch64 -L /" bash tests/e2e/window_e2e.sh build/arm64/window/zentrel

stage "the arm64 package"
rm -f build/arm64/zentrel_*.deb
(cd build/arm64 && cpack >/dev/null)
deb=$(ls build/arm64/zentrel_*_arm64.deb)
[ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || { echo "$deb is not arm64" >&2; exit 1; }
echo "$deb Depends: $(dpkg-deb -f "$deb" Depends)"
stage "done"
