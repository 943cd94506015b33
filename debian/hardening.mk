# Debian's hardening flags for a release build, in one place: debian/rules
# includes this file, and scripts/hardening.sh reads it for the builds the
# README's commands and the cross builds make. DEB_HOST_ARCH must be set.
export DEB_BUILD_MAINT_OPTIONS = hardening=+all
# Control-flow protection, which Debian 12's dpkg does not add on its own.
# Every object of ours is compiled for it, but Debian 12's C library start
# files (Scrt1.o, crti.o, crtn.o) carry no such marking, so the linker would
# drop it: it is set on the program instead. Their code only calls and
# returns, as shadow stacks require; Linux enforces no indirect-branch
# tracking in user space.
ifeq ($(DEB_HOST_ARCH),amd64)
export DEB_CFLAGS_MAINT_APPEND = -fcf-protection
export DEB_CXXFLAGS_MAINT_APPEND = -fcf-protection
export DEB_LDFLAGS_MAINT_APPEND = -Wl,-z,ibt -Wl,-z,shstk
endif
