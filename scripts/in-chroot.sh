#!/usr/bin/env bash
# Runs a command in a chroot as root, with mounts of its own that nothing
# else sees: a new mount namespace, private, holds its /proc, its /sys and a
# /dev of its own (a tmpfs with the few devices that builds and tests use,
# and a new devpts instance), and they all go with its last process. So no
# mount outlives a killed run, and nothing in the chroot reaches the
# machine's own /dev, which a deletion of the chroot could otherwise walk
# into. The environment is the chroot's own: only what is passed with env.
#   bash scripts/in-chroot.sh [--layer LAYER] [--archives DIR] ROOT COMMAND...
#   --layer LAYER   ROOT stays as it is: what the command changes goes into
#                   LAYER/upper (LAYER/work beside it), over ROOT, so that a
#                   run begins from the clean chroot, however the last ended
#   --archives DIR  apt's downloaded packages are kept in DIR, for the next run
set -euo pipefail
layer= archives=
while [[ ${1:-} == --* ]]; do
  case $1 in
    --layer) layer=$2 ;;
    --archives) archives=$2 ;;
    *) echo "$0: no option $1" >&2 && exit 2 ;;
  esac
  shift 2
done
root=${1:?"usage: $0 [--layer LAYER] [--archives DIR] ROOT COMMAND..."}
shift
if [ -z "${ZENTREL_IN_NAMESPACE:-}" ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  exec "${as_root[@]}" env ZENTREL_IN_NAMESPACE=1 unshare --mount --propagation private \
    bash "$0" ${layer:+--layer "$layer"} ${archives:+--archives "$archives"} "$root" "$@"
fi
if [ -n "$layer" ]; then
  mkdir -p "$layer/upper" "$layer/work" "$layer/root"
  mount -t overlay overlay -o "lowerdir=$root,upperdir=$layer/upper,workdir=$layer/work" "$layer/root"
  root=$layer/root
fi
[ -z "$archives" ] || mount --bind "$archives" "$root/var/cache/apt/archives"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount -t tmpfs -o mode=0755,nosuid dev "$root/dev"
mknod -m 0666 "$root/dev/null" c 1 3
mknod -m 0666 "$root/dev/zero" c 1 5
mknod -m 0666 "$root/dev/full" c 1 7
mknod -m 0666 "$root/dev/random" c 1 8
mknod -m 0666 "$root/dev/urandom" c 1 9
mknod -m 0666 "$root/dev/tty" c 5 0
mkdir "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
ln -s pts/ptmx "$root/dev/ptmx"
ln -s /proc/self/fd "$root/dev/fd"
streams=(stdin stdout stderr)
for fd in 0 1 2; do ln -s "/proc/self/fd/$fd" "$root/dev/${streams[fd]}"; done
exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM=dumb "$@"
