# Debian's hardening flags for a release build, as debian/rules gives them
# to the package: dpkg-buildflags with every hardening feature, plus
# control-flow protection on x86-64, which Debian 12's dpkg does not add yet.
# Sourced before CMake's first configure, which reads CXXFLAGS and LDFLAGS
# from the environment.
# Optional argument: the Debian architecture built for (default: this one).
zentrel_hardening_flags() {
  local arch=${1:-$(dpkg --print-architecture)}
  local -a env=(DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_HOST_ARCH="$arch")
  if [ "$arch" = amd64 ]; then
    env+=(DEB_CFLAGS_MAINT_APPEND=-fcf-protection DEB_CXXFLAGS_MAINT_APPEND=-fcf-protection
      "DEB_LDFLAGS_MAINT_APPEND=$(sed -n 's/^cet_ldflags = //p' debian/rules)")
  fi
  # CMake takes no CPPFLAGS: _FORTIFY_SOURCE goes in with the compiler flags.
  CFLAGS="$(env "${env[@]}" dpkg-buildflags --get CFLAGS) $(env "${env[@]}" dpkg-buildflags --get CPPFLAGS)"
  CXXFLAGS="$(env "${env[@]}" dpkg-buildflags --get CXXFLAGS) $(env "${env[@]}" dpkg-buildflags --get CPPFLAGS)"
  LDFLAGS="$(env "${env[@]}" dpkg-buildflags --get LDFLAGS)"
  export CFLAGS CXXFLAGS LDFLAGS
}
