#!/usr/bin/env bash
# Start-up to the first painted frame and peak memory of Zentrel against an
# empty Qt window, both on one virtual X display. Goal: at most 1.3 × the
# floor's time and at most 5 MB more peak memory.
# Usage: bench/startup.sh BUILD_DIR (configured with -DZENTREL_BENCH=ON)
set -euo pipefail
bench=$1/bench
xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$bench" <<'INNER'
set -euo pipefail
bench=$1
hyperfine --warmup 5 --runs 40 --export-json /tmp/zentrel-startup.json \
  "$bench/empty_window_first_frame" "$bench/zentrel_first_frame" >/dev/null
peak() { /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1; }
floor_kb=$(peak "$bench/empty_window_first_frame")
ours_kb=$(peak "$bench/zentrel_first_frame")
/usr/bin/python3 - "$floor_kb" "$ours_kb" <<'PY'
import json, sys
runs = {r["command"].rsplit("/", 1)[1]: r for r in json.load(open("/tmp/zentrel-startup.json"))["results"]}
floor, ours = runs["empty_window_first_frame"], runs["zentrel_first_frame"]
floor_kb, ours_kb = int(sys.argv[1]), int(sys.argv[2])
print(f"first frame: floor {floor['median']*1000:.1f} ms, Zentrel {ours['median']*1000:.1f} ms "
      f"(median), ratio {ours['median']/floor['median']:.2f} (goal <= 1.3)")
print(f"peak memory: floor {floor_kb/1024:.1f} MB, Zentrel {ours_kb/1024:.1f} MB, "
      f"{(ours_kb-floor_kb)/1024:+.1f} MB (goal <= +5 MB)")
PY
INNER
