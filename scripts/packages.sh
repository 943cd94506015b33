# Debian packages that the package's own files do not name, by what needs
# them: with debian/control and debian/tests/control, the only place that
# names packages. Building and testing on Debian takes debian/control's build
# dependencies (scripts/install-deps.sh --build-deps); what follows goes
# beyond them. A list NAME_packages is installed as `install-deps.sh @NAME`.

# What the installed program's own tests need (debian/tests/control), which
# the same checks of a build need too: running it on a virtual display.
mapfile -t installed_check_packages < <(sed -n '/^Depends:/,/^[^ ]/s/^ \([a-z0-9][a-z0-9.+-]*\),$/\1/p' \
  "$top/debian/tests/control" | grep -vx zentrel | sort -u)

# CI's compiler cache.
ci_packages=(ccache)
# Checking that each CI stage installs what its checks need (check-lists.sh).
list_check_packages=(strace)
# Starting the program on a virtual display, and the README's screenshots.
run_display_packages=(xvfb xauth)
screenshot_packages=(xvfb xauth xdotool imagemagick python3-xlib)
icon_packages=(librsvg2-bin imagemagick)

# A real screen reader, its speech logged (testing/screen_reader.sh).
screen_reader_packages=(orca speech-dispatcher openbox xdotool dbus procps)
# The display checks that a package build skips: under real window managers,
# in a Wayland session and through a screen reader, the program's clock
# faked for the days its calendar meets.
desktop_check_packages=(metacity openbox weston xwayland imagemagick "${screen_reader_packages[@]}" libfaketime)
sanitizer_packages=(clang libclang-rt-dev cmake ninja-build)
# Cross-building for another Debian architecture and running the result under
# qemu (after dpkg --add-architecture): the figures' tests link statically
# against -dev packages unpacked apart; the program uses the installed ones.
cross_compiler_packages() { echo "crossbuild-essential-$1"; }
cross_packages() { echo "$(cross_compiler_packages "$1") qemu-user file cmake ninja-build"; }
cross_figures_sysroot_packages() { echo "libgtest-dev:$1 libmpfr-dev:$1 libgmp-dev:$1"; }
cross_program_packages() { echo "qt6-base-dev:$1 qt6-qpa-plugins:$1 libgl-dev:$1 libxcb1-dev:$1"; }
# The benchmarks, beside what building takes (install-deps.sh --build-deps
# nocheck @bench): the window's on the offscreen and the X platform.
bench_packages=(libbenchmark-dev hyperfine time xvfb xauth qt6-qpa-plugins fonts-dejavu-core)
# Windows: the MinGW-w64 cross compiler, Qt's source, Wine to run the result.
windows_build_packages=(g++-mingw-w64-x86-64-posix dpkg-dev cmake ninja-build qt6-base-dev perl python3)
windows_test_packages=(wine64 wine xvfb xauth xdotool x11-utils metacity imagemagick tesseract-ocr nsis
  python3-xlib)
windows_package_packages=(nsis python3)
# GoogleTest, GMP and MPFR for Windows, built from Debian's sources.
windows_test_libs_packages=(googletest libgmp-dev libmpfr-dev m4 autoconf automake libtool)
# The page: the figures in WebAssembly with Debian's emscripten, checked in
# Debian's Chromium, Firefox ESR and WebKitGTK (its driver and MiniBrowser,
# on a virtual display, in an Italian locale too), driven from Node (the
# test libraries come from npm); the designed window in the condensed face
# it is designed for.
web_build_packages=(emscripten cmake ninja-build python3)
web_differential_packages=(nodejs build-essential) # and the native build to hold it against
web_test_packages=("${web_differential_packages[@]}" chromium firefox-esr webkit2gtk-driver xvfb xauth locales-all fonts-dejavu-extra
  "${screen_reader_packages[@]}")
npm_packages=(npm) # Debian's nodejs comes without it; another Node may have its own
# Checking the Debian package: a clean chroot of a release to build and test
# in, lintian, autopkgtest, and two builds compared.
chroot_packages=(mmdebstrap git)
# What each chroot is made with: nothing in it is synced to disk.
chroot_base_packages=(eatmydata)
lint_packages=(lintian)
autopkgtest_packages=(autopkgtest)
reproducible_packages=(reprotest faketime locales-all diffoscope-minimal)
