#!/usr/bin/env bash
# The program's icon for the desktop's hicolor theme: icons/org.kelvora.Kelvora.svg (drawn
# after resources/pictures/icon.ico, the 32 x 32 window icon) rendered by rsvg-convert
# (Debian's librsvg2-bin) at each size, so that no size is an enlarged smaller one. The PNGs
# are committed beside this script; run it again only after the SVG changed.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" icons/org.kelvora.Kelvora.svg -o "icons/${size}x$size.png"
done
