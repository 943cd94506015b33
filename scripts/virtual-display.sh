#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, ended after it. Xvfb
# picks the display's number itself (-displayfd): one whose sockets, in
# /tmp/.X11-unix and in the abstract namespace, no other X server holds.
# Abstract sockets belong to the network namespace, which chroots side by
# side share with the machine: a number chosen by looking at /tmp alone
# (xvfb-run -a) can be one that another chroot's server answers on. The
# display takes only clients with its cookie, so a client that ever reached
# another's would fail at once, saying so.
#   bash scripts/virtual-display.sh [-s SCREEN] COMMAND...   (SCREEN: WxHxD)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
screen=1280x1024x24
[ "${1:-}" = -s ] && { screen=$2; shift 2; }
dir=$(mktemp -d)
# Ended, and waited for: until it has gone, its number's sockets and lock are
# still there, and a server that the next check starts (weston's XWayland,
# which numbers from the lock files) could take the number with a stale
# socket of this one beside it, which some clients would reach. It runs
# under a process that cannot end before the trap kills it, and ends with
# it, so that nothing is signalled by a number another process may have
# been given since; its lock goes as it ends.
trap '[ -z "${holder:-}" ] || { kill "$holder"; wait "$holder" || true; until_true -t 20 test ! -e "/tmp/.X$(cat "$dir/number")-lock"; }; rm -rf "$dir"' EXIT
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
touch "$dir/server" "$dir/client" # xauth would warn of a new file
# The server takes every cookie of its file, whatever display it names.
xauth -q -f "$dir/server" add :0 . "$cookie"
(
  tied -TERM Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -auth "$dir/server" \
    3>"$dir/number" >"$dir/log" 2>&1 </dev/null &
  tied sleep infinity
) &
holder=$!
until_true -t 60 grep -qx '[0-9][0-9]*' "$dir/number" ||
  fail "Xvfb did not start: $(tail -3 "$dir/log")"
export DISPLAY=:$(cat "$dir/number") XAUTHORITY=$dir/client
xauth -q add "$DISPLAY" . "$cookie"
status=0
"$@" || status=$?
exit $status
