#!/usr/bin/env bash
# cpack -G DEB: the package holds the program with its menu entry, its control data names
# the Qt libraries found from the binaries, the maintainer set in CMake and what it
# recommends, it carries the copyright file and changelog Debian wants, lintian reports no
# error in it, and apt accepts it (a simulated install).
#   deb_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "deb: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$work" >"$work/log" 2>&1) || fail "cpack failed: $(tail -n 20 "$work/log")"
deb=$(ls "$work"/kelvora_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no kelvora_*.deb"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-liberation2 fonts-b612; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends does not name $lib: $depends"
done
grep -qE "(^|, )qt6-translations-l10n( |,|$)" <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  fail "Recommends does not name qt6-translations-l10n: $(dpkg-deb -f "$deb" Recommends)"
grep -qE "(^|, )qt6-wayland( |,|$)" <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  fail "Recommends does not name qt6-wayland: $(dpkg-deb -f "$deb" Recommends)"
maintainer=$(sed -n 's/^KELVORA_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
[ -n "$maintainer" ] || fail "the build has no KELVORA_MAINTAINER"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
  fail "Maintainer is $(dpkg-deb -f "$deb" Maintainer), not the CMake setting $maintainer"
version=$(dpkg-deb -f "$deb" Version)
case $version in *-*) ;; *) fail "version $version has no Debian revision" ;; esac
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/kelvora ./usr/bin/kelvora-start ./usr/bin/kelvora-tool ./usr/bin/kelvora-setupdir \
         ./usr/share/applications/org.kelvora.Kelvora.desktop \
         ./usr/share/metainfo/org.kelvora.Kelvora.metainfo.xml \
         ./usr/share/icons/hicolor/128x128/apps/org.kelvora.Kelvora.png \
         ./usr/share/icons/hicolor/256x256/apps/org.kelvora.Kelvora.png \
         ./usr/share/icons/hicolor/scalable/apps/org.kelvora.Kelvora.svg \
         ./usr/share/kelvora/kelvora.cat ./usr/share/kelvora/kelvora.HLP \
         ./usr/share/kelvora/{en_GB,es,fr,de}/kelvora.{cat,ani} \
         ./usr/share/kelvora/{es,fr,de}/{kelvora,WINHELP}.HLP \
         ./usr/share/kelvora/translations/kelvora_{es,fr,de}.qm; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
# Nothing of a generic name on everyone's PATH.
for f in $(grep '^\./usr/bin/.' <<<"$contents"); do
  case ${f#./usr/bin/} in kelvora | kelvora-*) ;; *) fail "the package puts $f on the PATH" ;; esac
done
doc=./usr/share/doc/kelvora
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO $doc/copyright) || fail "the package lacks $doc/copyright"
head -n 1 <<<"$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable: $(head -n 1 <<<"$copyright")"
grep -q '^Files: \*$' <<<"$copyright" || fail "the copyright file has no Files: * paragraph"
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO $doc/changelog.Debian.gz | gzip -dc) ||
  fail "$doc/changelog.Debian.gz is missing or not gzip"
head -n 1 <<<"$changelog" | grep -qF "kelvora ($version) " ||
  fail "the changelog's first entry is not $version: $(head -n 1 <<<"$changelog")"
grep -qF -- " -- $maintainer  " <<<"$changelog" || fail "the changelog's entry is not signed by $maintainer"
if command -v lintian >/dev/null; then
  # Errors fail the package; warnings (such as no manual page) are told, not failed.
  status=0
  lintian --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || status=$?
  if grep -q '^E: ' "$work/lintian"; then fail "lintian reports errors: $(grep '^E: ' "$work/lintian")"; fi
  [ "$status" -eq 0 ] || fail "lintian could not check the package: $(cat "$work/lintian")"
else
  fail "no lintian (scripts/setup.sh installs it)"
fi
entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.kelvora.Kelvora.desktop)
grep -qx "Exec=/usr/bin/kelvora-start" <<<"$entry" || fail "the menu entry does not run /usr/bin/kelvora-start"
if command -v apt-get >/dev/null; then
  out=$(apt-get install -s --no-install-recommends "$deb" 2>&1) || fail "apt-get refuses the package: $out"
  grep -q '^Inst kelvora ' <<<"$out" || fail "apt-get would not install kelvora: $out"
fi
echo "deb: passed"
