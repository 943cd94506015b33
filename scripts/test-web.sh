#!/usr/bin/env bash
# Builds the page and checks it: the figures' WebAssembly against the native
# build on a million drawn texts in Node, then the page's tests (tests/web/
# browser) in each engine Debian ships: Chromium, Firefox ESR and WebKitGTK,
# driven from Debian's own Node (18 on Debian 12), WebKitGTK on virtual
# displays; then heard through Orca in Chromium and Firefox ESR. Each
# engine's run starts with its name and version.
#   bash scripts/test-web.sh                   # all of it
#   bash scripts/test-web.sh --differential    # the page built, and its
#                                              # WebAssembly against the native build
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
bash scripts/build-web.sh
checks=web_test
[ "${1:-}" = --differential ] && checks=web_differential
bash scripts/install-deps.sh "@$checks" # cmake and ninja came with the page's build
cmake -S . -B build/web-native -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENTREL_WEB=ON \
  -DZENTREL_WINDOW=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build/web-native
node --test tests/web/differential.test.mjs
[ "$checks" = web_test ] || exit 0
command -v npm >/dev/null || bash scripts/install-deps.sh @npm
npm ci --prefix testing/web --no-audit --no-fund --loglevel=error # its .npmrc: no install scripts
# Each engine's run, whatever the one before it gave.
failed=()
for engine in chromium firefox webkit; do
  stage "the page in $(ZENTREL_ENGINE=$engine node testing/web/engine.mjs)"
  bash testing/web/run_engine.sh "$engine" || failed+=("$engine")
done
# Heard through a screen reader, in the engines that Orca reads, on each
# kind of day its calendar meets.
for engine in chromium firefox; do
  stage "the page heard through Orca, in $engine"
  bash testing/on_each_day.sh bash tests/web/heard_through_orca.sh "$engine" build/web ||
    failed+=("$engine, through Orca")
done
[ ${#failed[@]} -eq 0 ] || fail "the page's tests failed in ${failed[*]}"
