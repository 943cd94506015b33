#!/usr/bin/env bash
# Every test again, built with clang under AddressSanitizer and UBSan, on the
# portable wide arithmetic (no 128-bit integer, no x86-64 instruction), so
# that the x87 differential checks that form too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --build-deps
bash scripts/install-deps.sh @sanitizer @installed_check @desktop_check
cmake -S . -B build/asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DZENTREL_SANITIZE=ON -DZENTREL_PORTABLE_WIDE=ON >/dev/null
cmake --build build/asan
ctest --test-dir build/asan --output-on-failure -j "$(nproc)"
