# Cross-building on an x86-64 Debian for another Debian architecture, named
# as Debian names it: -DZENTREL_DEB_ARCH=armhf (or the environment variable
# of that name). It takes that architecture's GNU compilers, Debian's
# multiarch libraries for it (after `dpkg --add-architecture`), Qt's host
# tools (moc, uic) from the amd64 Qt, and qemu to run what is built, so that
# tests and test discovery go through it.
#
# With -DZENTREL_CROSS_SYSROOT=DIR the libraries come from DIR instead, where
# Debian's -dev packages were unpacked, and programs are linked statically:
# no library of that architecture is installed, so the host's own versions
# never have to match it.
if(NOT ZENTREL_DEB_ARCH)
  set(ZENTREL_DEB_ARCH "$ENV{ZENTREL_DEB_ARCH}")
endif()
if(NOT ZENTREL_DEB_ARCH)
  message(FATAL_ERROR "Name the Debian architecture: -DZENTREL_DEB_ARCH=armhf")
endif()
# Test compilations read this file again, and need the architecture too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZENTREL_DEB_ARCH ZENTREL_CROSS_SYSROOT)

function(zentrel_dpkg_architecture variable result)
  execute_process(COMMAND dpkg-architecture -a${ZENTREL_DEB_ARCH} -q${variable}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  set(${result} "${value}" PARENT_SCOPE)
endfunction()
zentrel_dpkg_architecture(DEB_HOST_GNU_TYPE triplet)   # i686-linux-gnu: the compilers' prefix
zentrel_dpkg_architecture(DEB_HOST_MULTIARCH multiarch) # i386-linux-gnu: the libraries' folder
zentrel_dpkg_architecture(DEB_HOST_GNU_CPU cpu)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${cpu})
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${multiarch})

if(ZENTREL_CROSS_SYSROOT)
  set(CMAKE_FIND_ROOT_PATH ${ZENTREL_CROSS_SYSROOT})
  set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
  set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
  # Headers that differ by architecture (gmp.h) sit in the multiarch folder.
  set(CMAKE_CXX_FLAGS_INIT "-isystem ${ZENTREL_CROSS_SYSROOT}/usr/include/${multiarch}")
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# qemu names a few processors its own way. -L /: the loader and libraries are
# where multiarch put them.
set(qemu_names i686=i386 powerpc64le=ppc64le)
set(qemu ${cpu})
foreach(pair IN LISTS qemu_names)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 gnu)
  if(cpu STREQUAL gnu)
    list(GET pair 1 qemu)
  endif()
endforeach()
# Cached, so scripts can read it from CMakeCache.txt.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${qemu} -L / CACHE STRING "Runs what is built")
