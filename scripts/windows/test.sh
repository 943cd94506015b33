#!/usr/bin/env bash
# Cross-builds Zentrel for 64-bit Windows with MinGW-w64 and checks it under
# Wine: the figures' and the window's tests, the real zentrel.exe on Xvfb
# under metacity, the portable zip and the installer, installed, started and
# uninstalled again. Qt and the test libraries are built once into a cache
# outside the clone (scripts/windows/build-qt.sh, build-test-libs.sh).
# Leaves build/windows/dist/zentrel-VERSION-windows-x64.zip and
# build/windows/dist/zentrel-VERSION-setup.exe.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib.sh
bash scripts/install-deps.sh @windows_build @windows_test

stage "Qt and the test libraries for Windows"
qt=$(bash scripts/windows/build-qt.sh)
libs=$(bash scripts/windows/build-test-libs.sh)
echo "$qt"
echo "$libs"

build=$PWD/build/windows
export WINEPREFIX=$build/wine
source scripts/windows/wine.sh
# One Wine server for the whole run: the tests start and end many Wine
# processes, and one that starts while the last server is exiting fails.
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot --init >/dev/null 2>&1
stage "zentrel.exe and its tests"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DZENTREL_WINDOWS_PREFIXES="$qt;$libs" -DCMAKE_PREFIX_PATH="$qt;$libs" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$WINELOADER" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build"
file "$build/window/zentrel.exe"
if x86_64-w64-mingw32-objdump -p "$build/window/zentrel.exe" | grep 'DLL Name' |
  grep -viE 'kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|imm32|winmm|ws2_32|uxtheme|dwmapi|version|shlwapi|shcore|setupapi|netapi32|userenv|wtsapi32|d3d|dxgi|uuid|authz|mpr|msvcrt|api-ms-win'; then
  fail "zentrel.exe needs a DLL that Windows does not have"
fi

stage "the tests, under Wine"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

stage "the real zentrel.exe on a display, under Wine"
bash tests/e2e/windows_e2e.sh "$build/window/zentrel.exe" "$build/tests/windows_probe.exe"

stage "the zip and the installer"
bash scripts/windows/package.sh "$build"
bash tests/install/check_windows_installer.sh "$build/dist"/zentrel-*-setup.exe
