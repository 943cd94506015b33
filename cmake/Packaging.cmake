# A Debian package of the installed program; library dependencies come from
# dpkg-shlibdeps, the rest are what Qt needs at run time on a desktop.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentrel)
set(CPACK_PACKAGE_VENDOR "The Zentrel developers")
set(CPACK_PACKAGE_CONTACT "The Zentrel developers <dev@zentrel.it>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Speed, fat and calories of a running workout")
set(CPACK_PACKAGE_DESCRIPTION
  "A small desktop calculator for runners: from a workout's time, distance and\nweight it shows the speed in km/h and m/s, the fat and the calories burned.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://zentrel.it")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack asks dpkg, which names the build machine; a cross build names its target.
if(CMAKE_CROSSCOMPILING AND ZENTREL_DEB_ARCH)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ZENTREL_DEB_ARCH})
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
# Where the session has an X display (XWayland, as GNOME and KDE offer) the
# window uses it; only a Wayland-only session needs Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
