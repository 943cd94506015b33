# Debian packages, by what needs them. Sourced by the other scripts.

# The Debian archive this machine installs from.
debian_archive() {
  local uri
  uri=$(sed -n 's/^URIs: //p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
  [ -n "$uri" ] || uri=$(awk '$1 == "deb" && $3 !~ /security/ { print $2; exit }' /etc/apt/sources.list)
  echo "$uri"
}
build_packages=(build-essential cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
  fontconfig fonts-dejavu-core)
test_packages=(googletest libgtest-dev libmpfr-dev xvfb xauth xdotool x11-utils python3-xlib
  dbus at-spi2-core metacity openbox
  weston xwayland imagemagick python3-gi gir1.2-atspi-2.0 desktop-file-utils appstream dpkg-dev file
  devscripts)
sanitizer_packages=(clang libclang-rt-dev)
# Cross-building for another Debian architecture and running the result under
# qemu (after dpkg --add-architecture): the figures' tests link statically
# against -dev packages unpacked apart; the program uses the installed ones.
cross_packages() { echo "crossbuild-essential-$1 qemu-user file"; }
cross_figures_sysroot_packages() { echo "libgtest-dev:$1 libmpfr-dev:$1 libgmp-dev:$1"; }
cross_program_packages() { echo "qt6-base-dev:$1 qt6-qpa-plugins:$1 libgl-dev:$1 libxcb1-dev:$1"; }
bench_packages=(libbenchmark-dev hyperfine time)
# Windows: the MinGW-w64 cross compiler, Qt's source, Wine to run the result.
windows_build_packages=(g++-mingw-w64-x86-64-posix dpkg-dev cmake ninja-build qt6-base-dev perl python3)
# Building the Debian package (its own build dependencies come from
# debian/control; lintian is installed where the package is linted).
deb_build_packages=(dpkg-dev debhelper)
# A clean chroot of another Debian release to build in.
chroot_packages=(debootstrap)
# Windows: running and checking the result under Wine.
windows_test_packages=(wine64 wine xvfb xauth xdotool x11-utils metacity imagemagick tesseract-ocr nsis)
