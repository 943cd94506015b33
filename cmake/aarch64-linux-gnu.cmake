# Cross-building for ARM64 on an x86-64 Debian: the aarch64 compilers,
# Debian's arm64 libraries (multiarch, after `dpkg --add-architecture arm64`),
# Qt's host tools (moc, uic) from the amd64 Qt, and qemu to run what is built
# (tests and test discovery go through it).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# -L /: the arm64 loader and libraries are where multiarch put them.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
