#!/usr/bin/env bash
# Renders the PNG icons from resources/icons/zentrel.svg; run after editing it.
# The 32-pixel window icon keeps to 16 colours; 192 and 512 are the page's.
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
bash ../../scripts/install-deps.sh @icon
for size in 32 48 128 192 256 512; do
  rsvg-convert -w "$size" -h "$size" zentrel.svg -o "zentrel-$size.png"
done
convert zentrel-32.png -colors 16 PNG8:zentrel-32.png
# Windows: one .ico with every size, for the executable and the installer.
convert zentrel-256.png zentrel-128.png zentrel-48.png zentrel-32.png ../windows/zentrel.ico
