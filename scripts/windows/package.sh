#!/usr/bin/env bash
# What a Windows user downloads, from a Windows build: a portable zip (the
# program, its licence, the licences of what is linked into it and where
# Qt's source is) and an installer made with NSIS.
# Usage: package.sh BUILD_DIR  (leaves both in BUILD_DIR/dist)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib.sh
build=$(realpath "$1")
bash scripts/install-deps.sh @windows_package >&2
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cached CMAKE_PROJECT_VERSION) windows_version=$(cached ZENTREL_WINDOWS_VERSION)
[ -n "$version" ] && [ -n "$windows_version" ] || fail "$build holds no configured Windows build"
qt_version=$(dpkg-query -W -f '${source:Version}' "qt6-base-dev:$(dpkg --print-architecture)")
dist=$build/dist
staging=$dist/zentrel-$version
rm -rf "$dist" && mkdir -p "$staging/licenses"

x86_64-w64-mingw32-strip -o "$staging/zentrel.exe" "$build/window/zentrel.exe"
crlf() { sed 's/$/\r/' "$1" >"$2"; } # Notepad reads either; older editors only this
crlf LICENSE "$staging/LICENSE.txt"
crlf /usr/share/common-licenses/LGPL-3 "$staging/licenses/Qt-LGPL-3.txt"
crlf /usr/share/common-licenses/GPL-3 "$staging/licenses/GPL-3.txt"
crlf /usr/share/doc/libqt6core6/copyright "$staging/licenses/Qt-and-its-bundled-libraries.txt"
crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright "$staging/licenses/MinGW-w64-runtime.txt"
crlf - "$staging/README.txt" <<README
Zentrel $version for Windows (64-bit)

A small calculator for runners: type a workout's time and distance, and your
weight, and Zentrel shows the speed in km/h and m/s, the fat and the
calories burned. Start zentrel.exe; it needs no installation and keeps no
files or settings.

Zentrel is free software under the MIT licence (LICENSE.txt).

It contains Qt $qt_version, linked statically, under the GNU LGPL version 3
(licenses/Qt-LGPL-3.txt, which builds on licenses/GPL-3.txt), and the
libraries bundled with Qt (licenses/Qt-and-its-bundled-libraries.txt). The
source of that Qt is Debian's qt6-base source package, version $qt_version
(on Debian: apt-get source qt6-base=$qt_version), configured and built for
Windows by scripts/windows/build-qt.sh in Zentrel's own source, at
https://zentrel.it. To link Zentrel against a Qt of your own, build it from
that source with the same scripts.

It also contains the MinGW-w64 runtime (licenses/MinGW-w64-runtime.txt).
README

# The zip, with fixed times so the same build gives the same zip.
epoch=$(date -d "$(dpkg-parsechangelog -S Date)" +%s)
python3 - "$dist/zentrel-$version-windows-x64.zip" "$staging" "$epoch" <<'PYTHON'
import os, sys, time, zipfile
out, root, epoch = sys.argv[1], sys.argv[2], int(sys.argv[3])
stamp = time.gmtime(epoch)[:6]
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for folder, _, files in sorted(os.walk(root)):
        for name in sorted(files):
            path = os.path.join(folder, name)
            info = zipfile.ZipInfo(os.path.relpath(path, os.path.dirname(root)), stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(path, "rb") as f:
                z.writestr(info, f.read())
PYTHON

makensis -V2 -DVERSION="$version" -DWINDOWS_VERSION="$windows_version" -DSTAGING="$staging" \
  -DOUTFILE="$dist/zentrel-$version-setup.exe" resources/windows/zentrel.nsi >&2
ls "$dist"/*.zip "$dist"/*.exe
