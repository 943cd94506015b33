#!/usr/bin/env bash
# Qt for Windows and the test libraries (build-qt.sh, build-test-libs.sh),
# side by side at the lowest priority: started in the background, it uses
# what the work in the foreground leaves idle. Once built they are cached.
#   --prepare  only install what both need (apt), and stop; run it first,
#              so that only one apt runs at a time
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ "${1:-}" = --prepare ]; then
  bash scripts/windows/build-qt.sh --prepare
  exec bash scripts/windows/build-test-libs.sh --prepare
fi
renice -n 19 $$ >/dev/null
bash scripts/windows/build-qt.sh & qt=$!
bash scripts/windows/build-test-libs.sh
wait $qt
