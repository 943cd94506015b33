# Debian packages, by what needs them. Sourced by the other scripts.
build_packages=(build-essential cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
  fontconfig fonts-dejavu-core)
test_packages=(googletest libgtest-dev libmpfr-dev xvfb xauth xdotool x11-utils python3-xlib
  dbus at-spi2-core metacity openbox
  weston xwayland imagemagick python3-gi gir1.2-atspi-2.0 desktop-file-utils appstream dpkg-dev file)
sanitizer_packages=(clang libclang-rt-14-dev)
# Cross-building for another Debian architecture and running the result under
# qemu (after dpkg --add-architecture): the figures' tests link statically
# against -dev packages unpacked apart; the program uses the installed ones.
cross_packages() { echo "crossbuild-essential-$1 qemu-user file"; }
cross_figures_sysroot_packages() { echo "libgtest-dev:$1 libmpfr-dev:$1 libgmp-dev:$1"; }
cross_program_packages() { echo "qt6-base-dev:$1 qt6-qpa-plugins:$1 libgl-dev:$1 libxcb1-dev:$1"; }
bench_packages=(libbenchmark-dev hyperfine time)
