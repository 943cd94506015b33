# debian/changelog is Debian's record of the package's versions: its latest
# entry must be the project's version (CMakeLists.txt), as the package is.
# cmake -DCHANGELOG=debian/changelog -DVERSION=X.Y -P changelog_version.cmake
file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
if(NOT first MATCHES "^zentrel \\(([^)-]+)(-[^)]*)?\\) ")
  message(FATAL_ERROR "debian/changelog begins with no entry of zentrel: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog's latest entry is ${CMAKE_MATCH_1}, the project ${VERSION}")
endif()
