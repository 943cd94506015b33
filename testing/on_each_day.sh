#!/usr/bin/env bash
# Runs a check that reads the clock on each kind of day a month calendar
# meets: today, on the real clock, then on days given to it as ZENTREL_TODAY
# for it to fake: a Saturday that is the 1st (a first week of one day, a
# sixth week), a Sunday that is the last (a last week of one day), and a
# 29 February. Every day is run; the check fails if it failed on any, and
# is skipped (exit code 77) only if it was skipped on all.
#   bash testing/on_each_day.sh COMMAND...
set -uo pipefail
days=(2027-05-01 2027-01-31 2028-02-29)
failed=() skipped=0
for day in today "${days[@]}"; do
  echo "== on $day"
  status=0
  if [ "$day" = today ]; then
    env -u ZENTREL_TODAY "$@" || status=$?
  else
    ZENTREL_TODAY=$day "$@" || status=$?
  fi
  case $status in
    0) ;;
    77) skipped=$((skipped + 1)) ;;
    *) failed+=("$day") ;;
  esac
done
[ ${#failed[@]} -eq 0 ] || { echo "FAIL: on ${failed[*]}" >&2; exit 1; }
[ "$skipped" -lt $((${#days[@]} + 1)) ] || exit 77
