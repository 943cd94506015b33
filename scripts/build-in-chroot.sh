#!/usr/bin/env bash
# Builds and tests Zentrel in a clean chroot of a Debian release, as a user
# of that release would: the Debian package with its tests
# (scripts/build-deb.sh; DEB_BUILD_OPTIONS passes into the chroot); with
# --cross ARCH, the figures' tests cross-built for ARCH under qemu
# (scripts/test-cross.sh); with --web, the page built and tested with that
# release's own Node and browsers (scripts/test-web.sh), from the release
# and its security suite, as users have them. The package lands in
# build/RELEASE beside its source package. The chroot holds what Debian's
# build daemons start from; it is made once with mmdebstrap and kept in a
# cache folder outside the clone, the page's apart, so that what the page's
# tests install never reaches a package build, and what they install stays
# for the next run, brought up to date.
#   bash scripts/build-in-chroot.sh trixie
#   bash scripts/build-in-chroot.sh trixie --cross riscv64
#   bash scripts/build-in-chroot.sh bookworm --web
#   ZENTREL_CACHE  where caches live (default /var/cache/zentrel)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
source scripts/packages.sh
release=${1:?"usage: $0 RELEASE [--cross ARCH | --web]"}
cross= web= purpose=buildd
[ "${2:-}" = --cross ] && cross=${3:?"--cross takes a Debian architecture"}
[ "${2:-}" = --web ] && web=1 purpose=browsers
bash scripts/install-deps.sh @chroot
archives=("deb $(debian_archive) $release main")
if [ -n "$web" ]; then
  security=$(debian_security_archive)
  [ -n "$security" ] || fail "this machine installs from no security suite, whose browsers users run"
  archives+=("deb $security $release-security main")
fi

root=$cache_dir/$purpose-$release-$(dpkg --print-architecture)
if [ ! -e "$root/.complete" ]; then
  stage "a $release chroot in $root"
  remove_tree "$root"
  "${as_root[@]}" mkdir -p "$(dirname "$root")"
  # Made under eatmydata, nothing synced to disk; no install into it, then
  # or later, takes recommended packages. What it mounts while it works is
  # in a mount namespace of its own, gone with it however it ends.
  "${as_root[@]}" unshare --mount --propagation private \
    mmdebstrap --variant=buildd --include="$(IFS=,; echo "${chroot_base_packages[*]}")" \
    --hook-dir=/usr/share/mmdebstrap/hooks/eatmydata \
    --aptopt='APT::Install-Recommends "false"' --quiet "$release" "$root" "${archives[@]}"
  "${as_root[@]}" touch "$root/.complete"
fi
# The chroot reaches the network as this machine does: through its name
# servers, trusting the certificate authorities it trusts (Node, for npm).
"${as_root[@]}" cp /etc/resolv.conf "$root/etc/resolv.conf"
host_ca=/etc/ssl/certs/ca-certificates.crt
[ -f $host_ca ] && "${as_root[@]}" cp $host_ca "$root/etc/host-ca-certificates.crt"

src=/src/zentrel
remove_tree "$root$src"
copy_tree "$root$src" "${as_root[@]}"
# The chroot is thrown away if a crash leaves it broken: nothing in it is
# synced to disk.
in_chroot() { bash scripts/in-chroot.sh "$root" env DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" \
  NODE_EXTRA_CA_CERTS=/etc/host-ca-certificates.crt eatmydata "$@"; }

if [ -n "$web" ]; then
  stage "the page, with $release's Node and browsers, as its security suite has them now"
  in_chroot apt-get -qq update
  in_chroot env DEBIAN_FRONTEND=noninteractive apt-get -qq -y upgrade >/dev/null
  in_chroot bash "$src/scripts/test-web.sh"
elif [ -n "$cross" ]; then
  stage "the figures' tests for $cross, in $release"
  in_chroot bash "$src/scripts/test-cross.sh" "$cross"
else
  stage "the Debian package, in $release${DEB_BUILD_OPTIONS:+ ($DEB_BUILD_OPTIONS)}"
  in_chroot bash "$src/scripts/build-deb.sh"
  rm -rf "build/$release" && mkdir -p "build/$release"
  cp "$root$src"/build/deb-*/zentrel_* "build/$release/" # the source package too, for lintian
  ls "build/$release"/zentrel_*.deb
fi
