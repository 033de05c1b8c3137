#!/usr/bin/env bash
# Installs what building, running and testing kelvora needs, from Debian's packages.
# Quiet when nothing is missing; names what it installs, and on failure prints apt's output.
set -euo pipefail

packages=(
  build-essential cmake clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libx11-dev libxcb1-dev libfontconfig-dev fonts-liberation2 fonts-dejavu-core
  xvfb xauth xdotool openbox imagemagick librsvg2-bin poppler-utils
  libcups2-dev cups printer-driver-cups-pdf desktop-file-utils appstream dpkg-dev
  valgrind python3 python3-lxml
  fonts-b612 lintian
  dbus at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
log=$(mktemp)
echo "setup: installing ${missing[*]} from Debian's packages" >&2
if ! { "${sudo[@]}" apt-get update -qq &&
       DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
         "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "setup: could not install: ${missing[*]}" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
