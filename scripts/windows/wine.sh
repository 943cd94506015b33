# Sourced by the Windows build and checks: runs Windows programs with Wine's 64-bit
# loader. Debian's wine command prefers the 32-bit loader whenever wine32 is
# installed (it comes along once i386 is a foreign architecture), and not
# every kernel runs 32-bit programs. zentrel.exe, its tests and its
# installer are all 64-bit.
export WINELOADER=/usr/lib/wine/wine64
# Quiet, and without the Mono and Gecko installers a new prefix would offer.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine() { "$WINELOADER" "$@"; }
wineboot() { "$WINELOADER" wineboot "$@"; }
