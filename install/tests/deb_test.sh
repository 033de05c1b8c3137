#!/usr/bin/env bash
# cpack -G DEB: the package holds the program with its menu entry, its control data names
# the Qt libraries found from the binaries, and apt accepts it (a simulated install).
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
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-liberation2; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends does not name $lib: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/kelvora ./usr/bin/kelvora-start ./usr/bin/kelvora-tool ./usr/bin/kelvora-setupdir \
         ./usr/share/applications/org.kelvora.Kelvora.desktop \
         ./usr/share/metainfo/org.kelvora.Kelvora.metainfo.xml \
         ./usr/share/icons/hicolor/128x128/apps/org.kelvora.Kelvora.png \
         ./usr/share/icons/hicolor/256x256/apps/org.kelvora.Kelvora.png \
         ./usr/share/icons/hicolor/scalable/apps/org.kelvora.Kelvora.svg \
         ./usr/share/kelvora/kelvora.cat ./usr/share/kelvora/kelvora.HLP; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
# Nothing of a generic name on everyone's PATH.
for f in $(grep '^\./usr/bin/.' <<<"$contents"); do
  case ${f#./usr/bin/} in kelvora | kelvora-*) ;; *) fail "the package puts $f on the PATH" ;; esac
done
entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.kelvora.Kelvora.desktop)
grep -qx "Exec=/usr/bin/kelvora-start" <<<"$entry" || fail "the menu entry does not run /usr/bin/kelvora-start"
if command -v apt-get >/dev/null; then
  out=$(apt-get install -s --no-install-recommends "$deb" 2>&1) || fail "apt-get refuses the package: $out"
  grep -q '^Inst kelvora ' <<<"$out" || fail "apt-get would not install kelvora: $out"
fi
echo "deb: passed"
