# Debian packages, by what needs them. Sourced by the other scripts.
build_packages=(build-essential cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
  fontconfig fonts-dejavu-core)
test_packages=(googletest libgtest-dev libmpfr-dev xvfb xauth xdotool x11-utils python3-xlib
  dbus at-spi2-core metacity openbox
  weston xwayland imagemagick python3-gi gir1.2-atspi-2.0 desktop-file-utils appstream dpkg-dev file)
sanitizer_packages=(clang libclang-rt-14-dev)
# Cross-building for ARM64 and running the result (after dpkg --add-architecture arm64).
arm64_packages=(crossbuild-essential-arm64 qemu-user file
  qt6-base-dev:arm64 qt6-qpa-plugins:arm64 libgl-dev:arm64 libxcb1-dev:arm64
  libgtest-dev:arm64 libmpfr-dev:arm64)
bench_packages=(libbenchmark-dev hyperfine time)
