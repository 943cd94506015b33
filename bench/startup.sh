#!/usr/bin/env bash
# Start-up to the first painted frame and peak memory of Zentrel against an
# empty Qt window, both on one virtual X display. Goal: at most 1.3 × the
# floor's time and at most 5 MB more peak memory.
# Usage: bench/startup.sh BUILD_DIR (configured with -DZENTREL_BENCH=ON)
set -euo pipefail
source "$(dirname "$0")/../scripts/display.sh"
on_virtual_display "$@"
bench=$1/bench
results=$(mktemp)
trap 'rm -f "$results"' EXIT
hyperfine --warmup 5 --runs 40 --export-json "$results" \
  "$bench/empty_window_first_frame" "$bench/zentrel_first_frame" >/dev/null
peak() { /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1; }
/usr/bin/python3 - "$results" "$(peak "$bench/empty_window_first_frame")" \
  "$(peak "$bench/zentrel_first_frame")" <<'PY'
import json, sys
runs = {r["command"].rsplit("/", 1)[1]: r for r in json.load(open(sys.argv[1]))["results"]}
floor, ours = runs["empty_window_first_frame"], runs["zentrel_first_frame"]
floor_kb, ours_kb = int(sys.argv[2]), int(sys.argv[3])
print(f"first frame: floor {floor['median']*1000:.1f} ms, Zentrel {ours['median']*1000:.1f} ms "
      f"(median), ratio {ours['median']/floor['median']:.2f} (goal <= 1.3)")
print(f"peak memory: floor {floor_kb/1024:.1f} MB, Zentrel {ours_kb/1024:.1f} MB, "
      f"{(ours_kb-floor_kb)/1024:+.1f} MB (goal <= +5 MB)")
PY
