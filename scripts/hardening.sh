# Debian's hardening flags for a release build, as debian/rules gives them
# to the package (debian/hardening.mk). Sourced before CMake's first
# configure, which reads CXXFLAGS and LDFLAGS from the environment.
# Optional argument: the Debian architecture built for (default: this one).
zentrel_hardening_flags() {
  local arch=${1:-$(dpkg --print-architecture)}
  local -a env
  readarray -t env < <(make -s -f debian/hardening.mk --eval 'print: ; @env | grep ^DEB_' \
    print DEB_HOST_ARCH="$arch")
  hardening_flag() { env "${env[@]}" dpkg-buildflags --get "$1"; }
  # CMake takes no CPPFLAGS: _FORTIFY_SOURCE goes in with the compiler flags.
  CFLAGS="$(hardening_flag CFLAGS) $(hardening_flag CPPFLAGS)"
  CXXFLAGS="$(hardening_flag CXXFLAGS) $(hardening_flag CPPFLAGS)"
  LDFLAGS=$(hardening_flag LDFLAGS)
  export CFLAGS CXXFLAGS LDFLAGS
}
