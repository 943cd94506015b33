#!/usr/bin/env bash
# Installs what is needed, builds Zentrel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --build-deps nocheck
bash scripts/install-deps.sh @run_display
source scripts/hardening.sh
zentrel_hardening_flags
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/run
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "To run Zentrel on a virtual display: xvfb-run -a build/run/window/zentrel" >&2
  exit 1
fi
exec build/run/window/zentrel
