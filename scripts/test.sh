#!/usr/bin/env bash
# Installs what is needed, builds Zentrel with its tests and runs them with
# CTest: the figures, the window offscreen, and the real program on virtual
# displays. The page, the packages, the other processors, the sanitizers and
# Windows have commands of their own (README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --build-deps
bash scripts/install-deps.sh @installed_check @desktop_check
source scripts/hardening.sh
zentrel_hardening_flags
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTREL_HARDENING_CHECK=ON >/dev/null
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
