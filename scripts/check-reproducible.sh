#!/usr/bin/env bash
# Builds the Debian package twice from its source package and checks that
# the two are byte for byte the same. reprotest varies between the builds the
# build path, the time (the second a year and more ahead), the umask, the
# locale and time zone, the environment, home, PATH, the kernel's reported
# version, address-space layout and the number of CPUs; diffoscope shows any
# difference. The tests are left out here: the package build runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
# locales-all gives the locale variation real locales to switch to.
bash scripts/install-deps.sh @reproducible
dsc=$(DEB_BUILD_OPTIONS=nocheck ZENTREL_DEB_SOURCE_ONLY=1 bash scripts/build-deb.sh)
store=$PWD/build/reprotest
rm -rf "$store"
reprotest --verbosity=1 --store-dir="$store" \
  --variations=+all,-user_group,-domain_host,-fileordering \
  --append-build-command=-Pnocheck "$dsc"
