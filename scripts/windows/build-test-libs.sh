#!/usr/bin/env bash
# Builds the test libraries for Windows once, static, with MinGW-w64:
# GoogleTest from Debian's googletest package, GMP and MPFR from Debian's
# sources at the very versions of the installed libgmp-dev and libmpfr-dev.
# They land in a cache folder outside the clone, keyed by those versions and
# the way they are built (or are unpacked prebuilt, see
# cached_build in scripts/lib.sh). Prints the folder.
#   --prepare      only install what the build needs (apt), and stop
#   ZENTREL_CACHE  where caches live (default /var/cache/zentrel)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib.sh
source scripts/packages.sh
add_debian_sources
# Installed first, so that their versions name what is built (the cache key).
bash scripts/install-deps.sh @windows_build @windows_test_libs >&2
[ "${1:-}" = --prepare ] && exit 0

build() {
  local prefix=$1 work=$2
  echo "Building GoogleTest, GMP and MPFR for Windows into $prefix" >&2
  cmake -S /usr/src/googletest -B "$work/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >&2
  cmake --build "$work/googletest" >&2
  cmake --install "$work/googletest" >&2

  (cd "$work" && apt-get source -qq "${sources[@]}" >&2)
  local host=(--host=x86_64-w64-mingw32 --prefix="$prefix" --disable-shared --enable-static)
  # Debian's patches change GMP's build files, so its configure is made anew.
  (cd "$work"/gmp-*/ && autoreconf -fi >&2 && CC=x86_64-w64-mingw32-gcc-posix ./configure "${host[@]}" >&2 &&
    make -j"$(nproc)" >&2 && make install >&2)
  (cd "$work"/mpfr4-*/ && CC=x86_64-w64-mingw32-gcc-posix ./configure "${host[@]}" \
    --with-gmp="$prefix" >&2 && make -j"$(nproc)" >&2 && make install >&2)
}

# This machine's own architecture's copy, where another one is installed too.
version() { dpkg-query -W -f "\${$1}" "$2:$(dpkg --print-architecture)" 2>/dev/null ||
  dpkg-query -W -f "\${$1}" "$2"; }
versions=$(for package in "${windows_test_libs_packages[@]}"; do
  echo "$package $(version Version "$package")"; done)
# GMP's and MPFR's sources exactly as installed, which the key names.
sources=("gmp=$(version source:Version libgmp-dev)" "mpfr4=$(version source:Version libmpfr-dev)")
# What was built: the versions, the sources, the compiler, the toolchain
# file and the steps themselves.
key=$(cat <(echo "$versions") <(printf '%s\n' "${sources[@]}") <(x86_64-w64-mingw32-gcc-posix --version | head -1) \
  cmake/mingw-w64-x86_64.cmake <(declare -f build) | sha256sum | cut -c1-12)
cached_build test-libs-mingw "$key" build
