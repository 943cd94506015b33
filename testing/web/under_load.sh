#!/usr/bin/env bash
# The page's tests in one engine, run again and again while the machine is
# as busy as CI makes it, with each run's result and session starts:
#   package  Debian 13's package built and tested in its chroot, over and
#            over (the disk, memory and CPUs, and its own virtual displays)
#   cpu      stress-ng on every CPU
# It runs in the web stage's chroot, which scripts/build-in-chroot.sh
# bookworm --web prepares (the page built, the test libraries installed),
# with the tree's current test files.
#   bash testing/web/under_load.sh ENGINE RUNS package|cpu
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib.sh
engine=${1:?"usage: $0 ENGINE RUNS package|cpu"} runs=${2:?} load=${3:?}
root=$cache_dir/browsers-bookworm-$(dpkg --print-architecture)
[ -e "$root/src/zentrel/build/web/index.html" ] || fail "no page built in $root: run scripts/build-in-chroot.sh bookworm --web"
copy_tree "$root/src/zentrel" "${as_root[@]}"
bash scripts/in-chroot.sh "$root" bash -c 'cd /src/zentrel && bash scripts/build-web.sh' >/dev/null

case $load in
  package) setsid bash -c 'while bash scripts/build-in-chroot.sh trixie >/dev/null 2>&1; do :; done' & ;;
  cpu)
    bash scripts/install-deps.sh stress-ng
    setsid stress-ng --cpu "$(nproc)" --quiet &
    ;;
  *) fail "no load $load" ;;
esac
load_pid=$!
trap 'kill -- -$load_pid 2>/dev/null || true' EXIT

for run in $(seq "$runs"); do
  stage "$engine, run $run of $runs, beside the $load load (load average $(cut -d' ' -f1 /proc/loadavg))"
  # Each run's notes, and the evidence of any start that failed, kept apart.
  bash scripts/in-chroot.sh "$root" env ENGINE="$engine" RUN="$run" bash -c '
    cd /src/zentrel && log=build/web-run/$ENGINE-$RUN.log && mkdir -p build/web-run
    bash testing/web/run_engine.sh "$ENGINE" "$ENGINE-$RUN" >"$log" 2>&1
    status=$?
    grep -E "^# (pass|fail)|^not ok|^    not ok|did not start|session starts|left running" "$log"
    exit $status' || echo "run $run FAILED"
done
