#!/usr/bin/env bash
# The program has every hardening feature Debian checks for: hardening-check
# (from devscripts) lists each, and no line may say "no". Two exceptions:
# - a processor's own feature is looked for on every binary (x86-64's
#   control-flow marking, AArch64's branch protection); each counts only on
#   its own processor;
# - as lintian does, the fortify check's plain memcpy, memmove and memset are
#   not held against the program: the compiler emits them where it has proved
#   the copy in bounds.
# Usage: check_hardening.sh path/to/zentrel
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
needs hardening-check readelf
report=$(hardening-check --verbose "$1" || true)
echo "$report"
failing=$(grep ': no' <<<"$report" || true)
machine=$(LC_ALL=C readelf -h "$1" | sed -n 's/^ *Machine: *//p')
not_here() { # a feature of another processor
  echo "($1 is not a feature of this processor, $machine)"
  failing=$(grep -v "^ $1:" <<<"$failing" || true)
}
[[ $machine == *X86-64* ]] || not_here "Control flow integrity"
[[ $machine == *AArch64* ]] || not_here "Branch Protection"
if grep -q '^ Fortify Source functions: no, only unprotected functions found!' <<<"$failing"; then
  unprotected=$(sed -n 's/^\tunprotected: //p' <<<"$report" | sort -u)
  if ! grep -qvxE 'w?mem(cpy|move|set)' <<<"$unprotected"; then
    echo "(fortify: only $(echo $unprotected), which lintian too leaves out as checked by the compiler)"
    failing=$(grep -v '^ Fortify Source functions:' <<<"$failing" || true)
  fi
fi
if [ -n "$failing" ]; then
  echo "FAIL: $1 lacks a hardening feature:" >&2
  echo "$failing" >&2
  exit 1
fi
echo "1 passed, 0 failed"
