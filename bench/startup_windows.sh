#!/usr/bin/env bash
# Start-up to the first painted frame under Wine: zentrel.exe's own start-up
# against an empty Qt window built the same way (static MinGW-w64 Qt), on one
# virtual X display with one Wine server kept running, so that both pay the
# same for Wine itself.
# Usage: bench/startup_windows.sh BUILD_DIR (the Windows build of
# scripts/windows/test.sh, configured again with -DZENTREL_BENCH=ON)
set -euo pipefail
bench=$(realpath "$1/bench")
export WINEPREFIX=${WINEPREFIX:-$(realpath "$1")/wine}
here=$(realpath "$(dirname "$0")")
xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$bench" "$here" <<'INNER'
set -euo pipefail
bench=$1
source "$2/../tests/e2e/wine64.sh"
wineserver -p
wineboot --init >/dev/null 2>&1
hyperfine --warmup 3 --runs 30 --export-json /tmp/zentrel-startup-windows.json \
  "$WINELOADER $bench/empty_window_first_frame.exe" "$WINELOADER $bench/zentrel_first_frame.exe" >/dev/null
wineserver -k
/usr/bin/python3 - <<'PY'
import json
runs = {r["command"].rsplit("/", 1)[1]: r for r in json.load(open("/tmp/zentrel-startup-windows.json"))["results"]}
floor, ours = runs["empty_window_first_frame.exe"], runs["zentrel_first_frame.exe"]
print(f"first frame under Wine: empty Qt window {floor['median']*1000:.0f} ms, "
      f"Zentrel {ours['median']*1000:.0f} ms (median), ratio {ours['median']/floor['median']:.2f}")
PY
INNER
