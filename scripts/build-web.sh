#!/usr/bin/env bash
# Builds the page into build/web: the figures in WebAssembly with Debian's
# emscripten, and the window laid out from its description. Every file is
# static; any web server can serve the folder.
#   bash scripts/build-web.sh            # build/web
#   bash scripts/build-web.sh --serve    # and serve it on http://localhost:8000
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
bash scripts/install-deps.sh @web_build
# Debian's emscripten comes with its C and C++ libraries built; its
# optimizer finds acorn among Debian's Node modules.
export NODE_PATH=/usr/share/nodejs
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER # ccache does not know em++
emcmake cmake -S . -B build/web-wasm -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DZENTREL_WEB=ON \
  -DZENTREL_WINDOW=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build/web-wasm
python3 web/build_page.py build/web-wasm/web/figures.wasm build/web
# The whole app, as the README promises it: at most 150 KB.
size=$(cat build/web/* | wc -c)
echo "build/web: $(ls build/web | wc -l) files, $size bytes, $(cat build/web/* | gzip -9 | wc -c) gzipped"
[ "$size" -le $((150 * 1024)) ] || fail "the page is $size bytes, over 150 KB"
if [ "${1:-}" = --serve ]; then
  echo "Zentrel on http://localhost:8000"
  exec python3 -m http.server --bind 127.0.0.1 --directory build/web 8000
fi
