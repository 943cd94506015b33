#!/usr/bin/env bash
# Builds and checks Zentrel in a clean chroot of a Debian release, as a user
# of that release, or Debian itself, would:
#   RELEASE             the Debian package as Debian's build daemons build
#                       it, with no network, with its tests unless
#                       DEB_BUILD_OPTIONS (passed in) has nocheck
#   RELEASE --readme    the README's test command (scripts/test.sh), then
#                       the package without its tests, which that ran
#   RELEASE --check     the package in build/packages/RELEASE checked as Debian
#                       checks one (scripts/check-package.sh): its
#                       autopkgtest, its purge
#   RELEASE --lint      this release's lintian on every release's package
#                       in build/packages
#   RELEASE --cross ARCH  the figures' tests cross-built for ARCH, under qemu
#   RELEASE --differential  the page built with the release's emscripten,
#                       its WebAssembly against the native build, in its Node
#   RELEASE --web       the page built and tested with the release's own
#                       Node and browsers, from the release and its security
#                       suite, as users have them (scripts/test-web.sh)
# A package lands in build/packages/RELEASE beside its source package. The chroot
# holds what Debian's build daemons start from, made once with mmdebstrap
# and kept in a cache folder outside the clone; each run begins from it
# clean, what it installs and builds in a layer of its own that goes with
# it (apt's downloads are kept). The page's chroot is apart and keeps what
# its tests install for the next run, brought up to date.
#   ZENTREL_CACHE  where caches live (default /var/cache/zentrel)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
source scripts/packages.sh
release=${1:?"usage: $0 RELEASE [--readme | --check | --lint | --cross ARCH | --differential | --web]"}
mode=${2:-package}
purpose=base
[ "$mode" = --web ] && purpose=browsers
bash scripts/install-deps.sh @chroot
archives=("deb $(debian_archive) $release main")
if [ "$mode" = --web ]; then
  security=$(debian_security_archive)
  [ -n "$security" ] || fail "this machine installs from no security suite, whose browsers users run"
  archives+=("deb $security $release-security main")
fi

root=$cache_dir/$purpose-$release-$(dpkg --print-architecture)
# One run at a time makes a chroot; one that comes meanwhile waits for it.
exec {making}>>"${TMPDIR:-/tmp}/zentrel-$purpose-$release.lock"
flock "$making"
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
flock -u "$making"

# The page's chroot is its own, kept as its tests leave it; any other run
# goes into a layer over the clean chroot, thrown away after.
src=/src/zentrel
chroot_options=()
if [ "$purpose" = base ]; then
  # A layer is named after the run it is for: one whose run is gone is a
  # killed run's.
  for stale in "$cache_dir"/layer-*; do
    [ ! -e "$stale" ] || kill -0 "${stale##*.}" 2>/dev/null || remove_tree "$stale"
  done
  layer=$cache_dir/layer-$release.$$
  "${as_root[@]}" mkdir "$layer"
  trap 'remove_tree "$layer"' EXIT
  downloads=$cache_dir/apt-$release-$(dpkg --print-architecture)
  "${as_root[@]}" mkdir -p "$downloads"
  chroot_options=(--layer "$layer" --archives "$downloads")
  tree=$layer/upper
else
  tree=$root
  remove_tree "$root$src"
fi
# The chroot reaches the network as this machine does: through its name
# servers, trusting the certificate authorities it trusts (Node, for npm).
"${as_root[@]}" mkdir -p "$tree/etc"
"${as_root[@]}" cp /etc/resolv.conf "$tree/etc/resolv.conf"
host_ca=/etc/ssl/certs/ca-certificates.crt
[ -f $host_ca ] && "${as_root[@]}" cp $host_ca "$tree/etc/host-ca-certificates.crt"
copy_tree "$tree$src" "${as_root[@]}"
# The packages built so far, for a check of them.
if [[ $mode == --check || $mode == --lint ]] && [ -d build/packages ]; then
  "${as_root[@]}" cp -r --parents build/packages "$tree$src/"
fi
# Nothing in the chroot is synced to disk: it is thrown away if a crash
# leaves it broken.
in_chroot() {
  bash scripts/in-chroot.sh "${chroot_options[@]}" "$root" env DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" \
    NODE_EXTRA_CA_CERTS=/etc/host-ca-certificates.crt eatmydata "$@"
}
# The package and its source package, out of the chroot.
bring_out_package() {
  local out=build/packages/$release
  rm -rf "$out" && mkdir -p "$out"
  cp "$tree$src"/build/deb-*/zentrel_* "$out/" # the source package too, for lintian
  ls "$out"/zentrel_*.deb
}

case $mode in
  --web)
    stage "the page, with $release's Node and browsers, as its security suite has them now"
    in_chroot apt-get -qq update
    in_chroot env DEBIAN_FRONTEND=noninteractive apt-get -qq -y upgrade >/dev/null
    in_chroot bash "$src/scripts/test-web.sh"
    ;;
  --differential)
    stage "the page's figures against the native build, with $release's emscripten and Node"
    in_chroot bash "$src/scripts/test-web.sh" --differential
    ;;
  --cross)
    arch=${3:?"--cross takes a Debian architecture"}
    stage "the figures' tests for $arch, in $release"
    in_chroot bash "$src/scripts/test-cross.sh" "$arch"
    ;;
  --readme)
    stage "the README's test command, then the package without its tests, in $release"
    in_chroot bash -c "bash $src/scripts/test.sh && DEB_BUILD_OPTIONS=nocheck bash $src/scripts/build-deb.sh"
    bring_out_package
    ;;
  --check)
    stage "the $release package as Debian checks it"
    in_chroot bash "$src/scripts/check-package.sh" "$release"
    ;;
  --lint)
    stage "the lintian of $release on every package built"
    in_chroot bash "$src/scripts/check-package.sh" --lint
    ;;
  package)
    stage "the Debian package, in $release${DEB_BUILD_OPTIONS:+ ($DEB_BUILD_OPTIONS)}, with no network"
    in_chroot env ZENTREL_BUILD_OFFLINE=1 bash "$src/scripts/build-deb.sh"
    bring_out_package
    ;;
  *) fail "no mode $mode" ;;
esac
