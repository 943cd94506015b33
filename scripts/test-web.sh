#!/usr/bin/env bash
# Builds the page and checks it: the figures' WebAssembly against the native
# build on a million drawn texts in Node, then the page's tests (tests/web/
# browser) in each engine Debian ships: Chromium, Firefox ESR and WebKitGTK,
# driven from Debian's own Node (18 on Debian 12), WebKitGTK on a virtual
# display. Each engine's run starts with its name and version.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
bash scripts/build-web.sh
bash scripts/install-deps.sh @web_test # cmake and ninja came with the page's build
command -v npm >/dev/null || bash scripts/install-deps.sh @npm
cmake -S . -B build/web-native -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENTREL_WEB=ON \
  -DZENTREL_WINDOW=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build/web-native
npm ci --prefix testing/web --no-audit --no-fund --loglevel=error # its .npmrc: no install scripts
node --test tests/web/differential.test.mjs
on_display() { xvfb-run -a -s '-screen 0 1280x1024x24' "$@"; }
for engine in chromium firefox webkit; do
  export ZENTREL_ENGINE=$engine
  stage "the page in $(on_display node testing/web/engine.mjs)"
  on_display node --test tests/web/browser/
done
