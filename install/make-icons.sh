#!/usr/bin/env bash
# The program's icon (resources/pictures/icon.ico, 32 x 32) for the desktop's hicolor theme,
# enlarged without smoothing so that its pixels stay sharp. The results are committed beside
# this script; run it again only after the icon changed.
set -euo pipefail
cd "$(dirname "$0")"
for size in 32 48 64 128; do
  convert "../resources/pictures/icon.ico[0]" -filter point -resize "${size}x${size}" \
    -strip "PNG32:icons/${size}.png"
done
