#!/usr/bin/env bash
# Start-up to the first painted frame under Wine: zentrel.exe's own start-up
# against an empty Qt window built the same way (static MinGW-w64 Qt), on one
# virtual X display with one Wine server kept running, so that both pay the
# same for Wine itself.
# Usage: bench/startup_windows.sh BUILD_DIR (the Windows build of
# scripts/windows/test.sh, configured again with -DZENTREL_BENCH=ON)
set -euo pipefail
source "$(dirname "$0")/../scripts/display.sh"
on_virtual_display "$@"
source "$top/scripts/windows/wine.sh"
bench=$(realpath "$1/bench")
export WINEPREFIX=${WINEPREFIX:-$(realpath "$1")/wine}
results=$(mktemp)
wineserver -p
# Stopped however the run ends: a server left running keeps this script's
# output open and holds the prefix.
trap 'wineserver -k 2>/dev/null || true; rm -f "$results"' EXIT
wineboot --init >/dev/null 2>&1
hyperfine --warmup 3 --runs 30 --export-json "$results" \
  "$WINELOADER $bench/empty_window_first_frame.exe" "$WINELOADER $bench/zentrel_first_frame.exe" >/dev/null
/usr/bin/python3 - "$results" <<'PY'
import json, sys
runs = {r["command"].rsplit("/", 1)[1]: r for r in json.load(open(sys.argv[1]))["results"]}
floor, ours = runs["empty_window_first_frame.exe"], runs["zentrel_first_frame.exe"]
print(f"first frame under Wine: empty Qt window {floor['median']*1000:.0f} ms, "
      f"Zentrel {ours['median']*1000:.0f} ms (median), ratio {ours['median']/floor['median']:.2f}")
PY
