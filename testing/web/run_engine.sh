#!/usr/bin/env bash
# One engine's run of the page's tests (tests/web/browser, the page built
# already), its notes in build/web-run/NAME (default: the engine's name);
# then how long its sessions took to start, and that it left nothing
# running. Test files run side by side, each with browsers of its own,
# WebKitGTK's each on a display of its own: so many at once on every
# machine, whatever its CPUs (node's own default follows them). The run has
# a process namespace of its own where one can be made: what is left in it
# once its tests have ended is what it left running.
#   bash testing/web/run_engine.sh chromium|firefox|webkit [NAME]
set -uo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib.sh
files_at_once=3
export ZENTREL_ENGINE=${1:?"usage: $0 chromium|firefox|webkit [NAME]"}
export ZENTREL_WEB_RUN=$PWD/build/web-run/${2:-$ZENTREL_ENGINE}
rm -rf "$ZENTREL_WEB_RUN"
own_process_namespace
[ ${#alone[@]} -eq 0 ] || export ZENTREL_OWN_NAMESPACE=1
"${alone[@]}" bash -c '
  status=0
  node --test --test-concurrency="$1" tests/web/browser/ || status=1
  node testing/web/run_report.mjs || status=1
  exit $status' run "$files_at_once"
