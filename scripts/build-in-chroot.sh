#!/usr/bin/env bash
# Builds and tests Zentrel in a clean chroot of another Debian release, as a
# user of that release would: the Debian package with its tests
# (scripts/build-deb.sh), and, with --cross ARCH, the figures' tests
# cross-built for ARCH under qemu (scripts/test-cross.sh). The package lands
# in build/RELEASE beside its source package. The chroot is made
# once with debootstrap and kept in a cache folder outside the clone.
#   bash scripts/build-in-chroot.sh trixie
#   bash scripts/build-in-chroot.sh trixie --cross riscv64
#   ZENTREL_CACHE  where caches live (default /var/cache/zentrel)
set -euo pipefail
cd "$(dirname "$0")/.."
release=${1:?"usage: $0 RELEASE [--cross ARCH]"}
cross=
[ "${2:-}" = --cross ] && cross=${3:?"--cross takes a Debian architecture"}
source scripts/packages.sh
bash scripts/install-deps.sh "${chroot_packages[@]}" git
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
stage() { echo "== $1 ($(date +%T))"; }

root=${ZENTREL_CACHE:-/var/cache/zentrel}/chroot-$release-$(dpkg --print-architecture)
if [ ! -e "$root/.complete" ]; then
  stage "a $release chroot in $root"
  "${as_root[@]}" rm -rf "$root"
  "${as_root[@]}" mkdir -p "$root"
  "${as_root[@]}" debootstrap --variant=buildd "$release" "$root" "$(debian_archive)" >/dev/null
  "${as_root[@]}" touch "$root/.complete"
fi
"${as_root[@]}" cp /etc/resolv.conf "$root/etc/resolv.conf"

mounts=(proc sys dev dev/pts)
cleanup() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    "${as_root[@]}" umount -l "$root/${mounts[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT
"${as_root[@]}" mount -t proc proc "$root/proc"
"${as_root[@]}" mount -t sysfs sysfs "$root/sys"
"${as_root[@]}" mount --bind /dev "$root/dev"
"${as_root[@]}" mount --bind /dev/pts "$root/dev/pts"

# The project's files as they stand in the work tree, without build output.
src=/src/zentrel
"${as_root[@]}" rm -rf "$root$src"
"${as_root[@]}" mkdir -p "$root$src"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  "${as_root[@]}" xargs -0 cp --parents -t "$root$src"
in_chroot() { "${as_root[@]}" chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root LANG=C.UTF-8 TERM=dumb "$@"; }
in_chroot apt-get update -qq

if [ -n "$cross" ]; then
  stage "the figures' tests for $cross, in $release"
  in_chroot bash "$src/scripts/test-cross.sh" "$cross"
else
  stage "the Debian package, in $release"
  in_chroot bash "$src/scripts/build-deb.sh"
  rm -rf "build/$release" && mkdir -p "build/$release"
  cp "$root$src"/build/deb-*/zentrel_* "build/$release/" # the source package too, for lintian
  ls "build/$release"/zentrel_*.deb
fi
stage "done"
