#!/usr/bin/env bash
# Shows that what each CI stage installs brings everything its checks need
# on a fresh Debian 12, where no earlier stage has installed anything. CI's
# stages share one machine, so a package that one stage installs can hide
# its absence from another's lists; here nothing is installed: apt works out
# what each stage's own requests (install-deps.sh, noted in DIR/STAGE.installs)
# would bring onto a minimal Debian, and every tool and Python module that
# its checks asked for (needs, noted in DIR/STAGE.needs) must come from
# those packages, the ones they load included.
#   bash scripts/check-lists.sh build/needs
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
bash scripts/install-deps.sh @list_check
logs=${1:?"usage: $0 DIR"}
native=$(dpkg --print-architecture)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/status"

# The packages apt would install for ARGS (apt-get's) onto a system with
# nothing installed, one a line, qualified by architecture if foreign.
# Only this machine's architecture and the one the request names are
# looked at: each other one that dpkg knows makes apt several times slower.
from_nothing() {
  local archs=("$native") word next=
  for word in "$@"; do
    [ "$next" = arch ] && archs+=("$word")
    next=
    [ "$word" = -a ] && next=arch
    [[ $word == *:* ]] && archs+=("${word##*:}")
  done
  mapfile -t archs < <(printf '%s\n' "${archs[@]}" | sort -u)
  local arch_set options=()
  arch_set=$(IFS=-; echo "${archs[*]}")
  for word in "${archs[@]}"; do options+=(-o "APT::Architectures::=$word"); done
  apt-get -s --no-install-recommends -o Dir::State::status="$work/status" "${options[@]}" \
    -o Dir::Cache::pkgcache="$work/pkgcache-$arch_set.bin" -o Dir::Cache::srcpkgcache="$work/srcpkgcache-$arch_set.bin" \
    "$@" 2>/dev/null |
    awk -v native="$native" '$1 == "Inst" {
      name = $2; arch = native
      if (match($0, /\[[a-z0-9]+\]\)/)) arch = substr($0, RSTART + 1, RLENGTH - 3)
      if (arch != native && arch != "all" && name !~ /:/) name = name ":" arch
      print name }'
}
# Who owns these files, by package name as from_nothing gives it.
owners() {
  { dpkg -S "$@" 2>/dev/null || true; } | sed '/^diversion/d; s/: .*//; s/, /\n/g' |
    sed "s/:$native\$//; s/:all\$//" | sort -u
}

# A minimal Debian: its required packages and apt.
required=$(apt-cache dumpavail | awk '/^Package:/ {p = $2} /^Priority: required/ {print p}' | sort -u)
from_nothing install $required apt | sort -u >"$work/minimal"

# The packages an item of needs comes from: a command from Debian's folders
# (not /usr/local), a Python import with every file it opens, or a file.
providers() {
  local item=$1 dir
  case $item in
    python:*)
      # What the interpreter opens on its way up (site's optional files
      # among them) is the interpreter's; the item's files follow the mark.
      strace -f -qq -e trace=open,openat,newfstatat,stat -o "$work/trace" /usr/bin/python3 -c \
        "import os; os.path.exists('/zentrel-mark'); ${item#python:}" 2>/dev/null || return 1
      # Files only: a folder belongs to every package with files in it. A
      # compiled module stands for its source, which the package holds.
      owners /usr/bin/python3 $(sed '1,/zentrel-mark/d' "$work/trace" | grep -v ' = -1 ' |
        grep -o '"/[^"]*"' | tr -d '"' |
        sed 's|/__pycache__/\([^/.]*\)\.[^/]*\.pyc$|/\1.py|' | grep -Ev '^/(proc|sys|dev|tmp|run)/' |
        sort -u | while read -r file; do [ -f "$file" ] && echo "$file"; done)
      ;;
    file:*)
      # shellcheck disable=SC2046 # the files the pattern names
      compgen -G "${item#file:}" >/dev/null && owners $(compgen -G "${item#file:}")
      ;;
    *)
      for dir in /usr/bin /usr/sbin /bin /sbin; do
        [ -e "$dir/$item" ] && { owners "$(realpath "$dir/$item")"; return; }
      done
      return 1
      ;;
  esac
}

failed=0
for needs in "$logs"/*.needs; do
  [ -e "$needs" ] || continue
  stage=$(basename "$needs" .needs)
  cp "$work/minimal" "$work/brought"
  # The stages ask much the same: each request is worked out once.
  if [ -e "$logs/$stage.installs" ]; then
    while read -r request; do
      answer=$work/request-$(md5sum <<<"$request" | cut -c1-16)
      # shellcheck disable=SC2086 # a request is apt-get's words
      [ -e "$answer" ] || from_nothing $request >"$answer"
      cat "$answer" >>"$work/brought"
    done < <(sort -u "$logs/$stage.installs")
  fi
  sort -u -o "$work/brought" "$work/brought"
  count=0 missed=0
  while IFS= read -r item; do
    count=$((count + 1))
    # The stages need much the same: each item is looked up once.
    from=$work/item-$(md5sum <<<"$item" | cut -c1-16)
    [ -e "$from" ] || providers "$item" >"$from" || : >"$from"
    if [ ! -s "$from" ]; then
      echo "$stage: nothing from Debian here gives '$item'"
      missed=1
      continue
    fi
    lacking=$(comm -23 <(sort -u "$from") "$work/brought" | tr '\n' ' ')
    if [ -n "$lacking" ]; then
      echo "$stage: '$item' comes from ${lacking% }, which its lists do not bring"
      missed=1
    fi
  done < <(sort -u "$needs")
  [ $missed -eq 1 ] || echo "$stage: its lists bring all $count things its checks need"
  failed=$((failed | missed))
done
[ $failed -eq 0 ] || fail "a stage's lists miss what its checks need"
