# The helpers every script shares. Sourced: `source scripts/lib.sh` from the
# top of the tree (each script cd's there first).

# The top of the tree.
top=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")

# Commands that change the system run as root: directly, or through sudo.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# A stage line with the time it starts, in every script's output alike.
stage() { echo "== $* ($(date +%T))"; }

# apt-get as root, unattended, never with recommended packages: as on
# Debian's build daemons, what is needed is named. It waits a while for a
# dpkg lock that another apt holds (an unattended upgrade, say) rather than
# failing, and updates the package lists once per run; `apt_get update`
# updates them again, after an architecture or a source list is added.
apt_get() {
  local wait_for_lock=(-o DPkg::Lock::Timeout=600)
  # One apt-get at a time among the stages that run side by side: an update
  # does not wait for another's lock on the package lists.
  local one_at_a_time=(flock -w 600 /var/lib/apt/zentrel.lock)
  if [ "$1" = update ]; then
    "${as_root[@]}" "${one_at_a_time[@]}" apt-get -qq "${wait_for_lock[@]}" update
    export ZENTREL_APT_UPDATED=1
    return
  fi
  [ -n "${ZENTREL_APT_UPDATED:-}" ] || apt_get update
  "${as_root[@]}" "${one_at_a_time[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -y -qq --no-install-recommends "${wait_for_lock[@]}" "$@" >/dev/null
}

# Lets dpkg install packages of another Debian architecture.
add_architecture() {
  dpkg --print-foreign-architectures | grep -qx "$1" && return 0
  [ "$1" = "$(dpkg --print-architecture)" ] && return 0
  "${as_root[@]}" dpkg --add-architecture "$1"
  apt_get update
}

# Stops the script with a message that says what went wrong.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A check whose tools are missing, as in a minimal package build, is skipped
# with a line that names them: exit code 77, which CTest reports as skipped.
# A tool is a command, python:IMPORT, or file:PATTERN for a file of a
# package (a library), found by its name's pattern.
needs() {
  local missing=() tool
  # CI notes what each stage's tests need, for check-lists.sh.
  [ -z "${ZENTREL_NEEDS_LOG:-}" ] || printf '%s\n' "$@" >>"$ZENTREL_NEEDS_LOG"
  for tool in "$@"; do
    case $tool in
      python:*) /usr/bin/python3 -c "${tool#python:}" 2>/dev/null || missing+=("${tool#python:}") ;;
      file:*) compgen -G "${tool#file:}" >/dev/null || missing+=("${tool#file:}") ;;
      *) command -v "$tool" >/dev/null || missing+=("$tool") ;;
    esac
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: $(basename "$0") needs what is not installed here: ${missing[*]}"
    exit 77
  fi
}
# Runs a command every tenth of a second until it succeeds, for at most
# SECONDS (default 10); fails if it never does. until_true [-t SECONDS] CMD...
until_true() {
  local seconds=10
  [ "$1" = -t ] && { seconds=$2; shift 2; }
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Starts a command in the background that cannot outlive this shell: the
# kernel sends it SIGNAL (default KILL) when the shell ends, however it
# ends, as its parent's death signal. Nothing then signals it by its number,
# which bash frees as soon as the process ends and the system may give to
# another. $! and wait work as for the command itself.
#   tied [-SIGNAL] COMMAND... &
tied() {
  local signal=KILL
  [[ $1 == -* ]] && { signal=${1#-}; shift; }
  exec setpriv --pdeathsig "$signal" -- "$@"
}

# The command that runs COMMAND... in a process namespace of its own, where
# it sees only its own processes and which ends whole with it: in
# "${alone[@]}", empty where none can be made. In a chroot, whose root is no
# mount point, the mounts keep the propagation they have (private, in
# scripts/in-chroot.sh's); without the privilege, a user namespace gives it.
#   own_process_namespace; "${alone[@]}" COMMAND...
own_process_namespace() {
  local namespace
  alone=()
  for namespace in "--propagation private" "--propagation unchanged" "--user --map-root-user"; do
    # shellcheck disable=SC2086 # options
    if unshare --pid --fork --mount-proc $namespace true 2>/dev/null; then
      read -ra alone <<<"unshare --pid --fork --mount-proc $namespace --kill-child=KILL"
      return
    fi
  done
}

# A new folder for the script's files, removed once the script and all it
# started have ended, whatever they write on their way out: each holds it
# open, as the end of a pipe to what removes it. scratch_folder VAR
scratch_folder() {
  local folder
  folder=$(mktemp -d)
  exec {scratch_holder}> >(cat >/dev/null; rm -rf "$folder")
  printf -v "$1" %s "$folder"
}

# Copies the project's files as they stand in the work tree, without build
# output, into DEST (made if missing). copy_tree DEST [COMMAND-PREFIX...]:
# the prefix runs the copy, e.g. as root into a chroot.
copy_tree() {
  local dest=$1
  shift
  "$@" mkdir -p "$dest"
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard
  else
    find . -path ./build -prune -o -type f -printf '%P\0'
  fi | while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    "$@" xargs -0 cp --parents -t "$dest"
}

# Deletes the folder DIR as root, never beyond its own file system, and not
# at all while anything is mounted at or below it: a mount left in a chroot
# could lead the deletion into the machine's own files. remove_tree DIR
remove_tree() {
  local dir mounted
  dir=$(realpath -m "$1")
  mounted=$(findmnt -rn -o TARGET | awk -v dir="$dir" '$0 == dir || index($0, dir "/") == 1')
  [ -z "$mounted" ] || fail "will not delete $dir while something is mounted in it: $mounted"
  "${as_root[@]}" rm -rf --one-file-system "$dir"
}

# The Debian archive this machine installs from.
debian_archive() {
  local uri
  uri=$(sed -n 's/^URIs: //p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
  [ -n "$uri" ] || uri=$(awk '$1 == "deb" && $3 !~ /security/ { print $2; exit }' /etc/apt/sources.list)
  echo "$uri"
}

# Where slow one-off builds (chroots, Qt for Windows, ccache) are kept,
# outside the clone.
cache_dir=${ZENTREL_CACHE:-/var/cache/zentrel}

# A cache folder may come prebuilt, as FOLDER's name .tar.xz in the folder
# ZENTREL_SEED (default: the machine's shared cache beside the clone). The
# name ends in the key of what was built, so a match is the same build.
# Unpacks it if there is one. unpack_seed FOLDER
unpack_seed() {
  local folder=$1 name work
  name=$(basename "$folder")
  local seed=${ZENTREL_SEED:-$top/../shared/cache}/$name.tar.xz
  [ -f "$seed" ] || return 1
  echo "Unpacking the prebuilt $name" >&2
  mkdir -p "$(dirname "$folder")"
  work=$(mktemp -d "$(dirname "$folder")/.seed.XXXXXX")
  if tar -xJf "$seed" -C "$work" && [ -e "$work/$name/.complete" ]; then mv "$work/$name" "$folder"; fi
  rm -rf "$work"
  [ -e "$folder/.complete" ]
}

# The security archive this machine installs from: where Debian's browsers
# are kept current.
debian_security_archive() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' |
    awk '$2 ~ /-security$/ { print $1; exit }'
}

# Lets apt-get source fetch Debian's source packages, from the archive this
# machine installs from.
add_debian_sources() {
  apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q Sources && return 0
  "${as_root[@]}" tee /etc/apt/sources.list.d/zentrel-deb-src.sources >/dev/null <<SOURCES
Types: deb-src
URIs: $(debian_archive)
Suites: $(. /etc/os-release && echo "$VERSION_CODENAME")
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt_get update
}

# A slow one-off build, made once into the cache folder NAME-KEY, where KEY
# names what was built: found there, or unpacked from a seed of that name,
# or else made by BUILD-COMMAND PREFIX SCRATCH-FOLDER. The folder counts as
# built (.complete) only once the command has succeeded. Prints the folder.
# Call it as a command of its own, never in a condition, so that any step of
# the build that fails stops the script. cached_build NAME KEY BUILD-COMMAND...
cached_build() {
  local folder=$cache_dir/$1-$2
  shift 2
  if [ ! -e "$folder/.complete" ] && ! unpack_seed "$folder"; then
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/zentrel-build.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    "$@" "$folder" "$scratch"
    touch "$folder/.complete"
  fi
  echo "$folder"
}
