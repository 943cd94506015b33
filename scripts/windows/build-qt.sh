#!/usr/bin/env bash
# Builds Qt for Windows once: a static MinGW-w64 Qt from Debian's own qt6-base
# source, trimmed to what Zentrel uses (Core, Gui, Widgets, Test, the windows
# platform plugin and the windowsvista style). It lands in a cache folder
# outside the clone, keyed by the Qt version and the configure line, so CI
# and later builds on the same machine reuse it (or it is unpacked prebuilt,
# see unpack_seed in scripts/lib.sh). Prints the folder.
#   --prepare      only install what the build needs (apt), and stop
#   ZENTREL_CACHE  where caches live (default /var/cache/zentrel)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib.sh

# Debian's source of the same Qt the Linux build uses.
add_debian_sources
bash scripts/install-deps.sh @windows_build >&2
[ "${1:-}" = --prepare ] && exit 0

qt_version=$(dpkg-query -W -f '${source:Version}' "qt6-base-dev:$(dpkg --print-architecture)")
configure_line=(
  -xplatform win32-g++ -qt-host-path /usr -release -static -static-runtime -optimize-size
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-glib -no-feature-vulkan -no-feature-sql -no-feature-network
  -no-feature-xml -no-feature-printsupport -no-feature-concurrent
  -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
  -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre
  -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
# The key holds the toolchain file's contents, not its path, so every clone
# finds the same build.
key=$(cat <(printf '%s\n' "$qt_version" "${configure_line[@]}") cmake/mingw-w64-x86_64.cmake |
  sha256sum | cut -c1-12)
configure_line+=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake")

build() {
  local prefix=$1 work=$2
  echo "Building Qt $qt_version for Windows into $prefix (about half an hour on two cores)" >&2
  (cd "$work" && apt-get source -qq "qt6-base=$qt_version" >&2)
  local source_dir
  source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  mkdir -p "$work/build"
  # Quiet unless it fails: the build prints some thousand lines.
  if ! (cd "$work/build" &&
    "$source_dir/configure" -prefix "$prefix" "${configure_line[@]}" &&
    cmake --build . --parallel "$(nproc)" &&
    cmake --install .) >"$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log" >&2
    return 1
  fi
}
cached_build "qt-$qt_version-mingw-static" "$key" build
