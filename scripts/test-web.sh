#!/usr/bin/env bash
# Builds the page and checks it: the figures' WebAssembly against the native
# build on a million drawn texts, then the page in Debian's Chromium,
# headless (tests/web), driven from Debian's own Node (18 on Debian 12).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
bash scripts/build-web.sh
bash scripts/install-deps.sh @web_test # cmake and ninja came with the page's build
command -v npm >/dev/null || bash scripts/install-deps.sh @npm
cmake -S . -B build/web-native -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENTREL_WEB=ON \
  -DZENTREL_WINDOW=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build/web-native
npm ci --prefix testing/web --no-audit --no-fund --loglevel=error
node --test tests/web/
