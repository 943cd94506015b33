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
#   --archives DIR  (with --layer) apt's downloads are shared through DIR:
#                   the run starts with those in it, and adds its own when
#                   it ends. Its apt has a folder of its own in the layer,
#                   so that runs side by side never meet on apt's lock.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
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
  exec "${as_root[@]}" env ZENTREL_IN_NAMESPACE=1 unshare --mount --propagation private \
    bash "$0" ${layer:+--layer "$layer"} ${archives:+--archives "$archives"} "$root" "$@"
fi
[ -z "$archives" ] || [ -n "$layer" ] || { echo "$0: --archives needs --layer" >&2 && exit 2; }
own_archives=$layer/upper/var/cache/apt/archives
if [ -n "$layer" ]; then
  mkdir -p "$layer/upper" "$layer/work" "$layer/root"
  if [ -n "$archives" ]; then
    mkdir -p "$own_archives"
    find "$archives" -maxdepth 1 -name '*.deb' -exec cp -l -t "$own_archives" {} +
  fi
  mount -t overlay overlay -o "lowerdir=$root,upperdir=$layer/upper,workdir=$layer/work" "$layer/root"
  root=$layer/root
fi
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
status=0
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM=dumb "$@" || status=$?
if [ -n "$archives" ]; then
  # Links, not copies: the same files, and one that another run has added
  # meanwhile stays as it is.
  umount --lazy "$root"
  find "$own_archives" -maxdepth 1 -type f -name '*.deb' -exec cp -l -n -t "$archives" {} + 2>/dev/null || true
fi
exit $status
