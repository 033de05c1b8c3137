#!/usr/bin/env bash
# cmake --install into a prefix of its own: the programs, lists, help, menu entry, icons and
# metainfo are there and valid, and the menu's command prepares the KELVORA folder the first
# time and starts the program in it.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
testname=install
offscreen=1
source "$(dirname "$0")/../../app/tests/e2elib.sh"

# A blank in the prefix: the menu entry must quote its command.
prefix="$work/install prefix"
cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1 || fail "cmake --install failed: $(cat "$work/log")"
id=org.kelvora.Kelvora
for f in bin/kelvora bin/kelvora-tool bin/kelvora-setupdir bin/kelvora-start \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/kelvora/kelvora.cat share/kelvora/kelvora.ani share/kelvora/kelvora.HLP \
         share/kelvora/WINHELP.HLP; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ -e "$prefix/bin/setupdir" ] && fail "a generic bin/setupdir is installed"
for f in kelvora.cat kelvora.ani kelvora.HLP WINHELP.HLP \
         {en_GB,es,fr,de}/kelvora.cat {en_GB,es,fr,de}/kelvora.ani; do
  cmp -s "$prefix/share/kelvora/$f" "$build/resources/$f" || fail "share/kelvora/$f differs from the build's"
done
# Each size is the scalable icon rendered at that size, not an enlarged smaller picture.
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
[ -e "$svg" ] || fail "no scalable icon"
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  [ -e "$icon" ] || fail "no ${size}x$size icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "the ${size}x$size icon has another size"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/rendered.png" || fail "rsvg-convert failed on $svg"
  differ=$(compare -metric AE "$icon" "$work/rendered.png" null: 2>&1) || true
  [ "$differ" = 0 ] || fail "the ${size}x$size icon is not the SVG rendered at that size ($differ pixels differ)"
done

desktop=$prefix/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $out"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not name the icon $id"
entryexec=$(sed -n 's/^Exec=//p' "$desktop")
# A command whose path holds a blank is quoted whole.
case $entryexec in \"*\") command=${entryexec:1:${#entryexec}-2} ;; *) command=${entryexec%% *} ;; esac
[ "$command" = "$prefix/bin/kelvora-start" ] || fail "the menu entry runs $command"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not launch $id.desktop"

# Started from the menu: drive C's folder (missing at first) and its KELVORA folder are made
# and given the default lists, and the program runs there. A second start keeps the
# teacher's lists. The desktop's language is US English unless $desktop says another.
drive=$work/drive/c
desktop=C.UTF-8
start() {
  (cd / && KELVORA_DRIVE_C=$drive QT_QPA_PLATFORM=offscreen HOME=$work/home \
     LANGUAGE= LC_ALL= LC_MESSAGES= LANG=$desktop exec "$command" >"$work/stdout" 2>"$work/stderr") &
  pid=$!
  local running=
  for _ in $(seq 1 300); do
    if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$prefix/bin/kelvora")" ]; then
      running=1
      break
    fi
    kill -0 "$pid" 2>/dev/null || fail "the menu's command ended"
    sleep 0.1
  done
  [ -n "$running" ] || fail "the program did not start"
  [ "$(readlink "/proc/$pid/cwd")" = "$drive/KELVORA" ] || fail "the program runs in $(readlink "/proc/$pid/cwd")"
}
stop() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}
start
for f in kelvora.cat kelvora.ani kelvora.HLP; do
  cmp -s "$drive/KELVORA/$f" "$prefix/share/kelvora/$f" || fail "KELVORA/$f is not the installed one"
done
stop
[ -e "$drive/KELVORA/kelvora.lng" ] && fail "the US English lists were given a kelvora.lng"
printf 'changed' >"$drive/KELVORA/kelvora.cat"
start
[ "$(cat "$drive/KELVORA/kelvora.cat")" = changed ] || fail "the second start replaced the teacher's list"
stop
# On a Spanish desktop a new folder gets the Spanish lists and says so in kelvora.lng.
drive=$work/drive/spanish
desktop=es_ES.UTF-8
start
for f in kelvora.cat kelvora.ani; do
  cmp -s "$drive/KELVORA/$f" "$prefix/share/kelvora/es/$f" || fail "a Spanish desktop's KELVORA/$f is not the Spanish one"
done
[ "$(cat "$drive/KELVORA/kelvora.lng")" = es ] || fail "a Spanish desktop's kelvora.lng is not es"
stop
desktop=C.UTF-8

# Started from a terminal: in a folder without list files, the program runs in the program
# folder (made and given the default lists the first time) and says so on standard error;
# in a folder with list files it runs there and says nothing of it.
terminal() {
  (cd "$1" && KELVORA_DRIVE_C=$2 QT_QPA_PLATFORM=offscreen HOME=$work/home \
     LANGUAGE=${3:-} LC_ALL= LC_MESSAGES= LANG=C.UTF-8 exec "$prefix/bin/kelvora" --no-title >"$work/stdout" 2>"$work/stderr") &
  pid=$!
  local deadline=$((SECONDS + patience))
  until [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$prefix/bin/kelvora")" ] &&
    grep -q . "/proc/$pid/cwd/kelvora.ani" 2>/dev/null; do
    [ "$SECONDS" -le "$deadline" ] || fail "the program started in $1 never ran with lists"
    kill -0 "$pid" 2>/dev/null || fail "the program started in $1 ended"
    sleep 0.1
  done
}
mkdir -p "$work/empty" "$work/teacher"
cp "$build/resources/kelvora.ani" "$work/teacher/"
for drive in "$work/terminal drive" "$work/none/yet"; do
  terminal "$work/empty" "$drive"
  [ "$(readlink "/proc/$pid/cwd")" = "$drive/KELVORA" ] ||
    fail "started in an empty folder, the program runs in $(readlink "/proc/$pid/cwd")"
  stop
  for f in kelvora.cat kelvora.ani kelvora.HLP; do
    cmp -s "$drive/KELVORA/$f" "$prefix/share/kelvora/$f" || fail "the terminal start left no $f in $drive/KELVORA"
  done
  grep -qF "kelvora: $work/empty holds no ion list files; running in the program folder $drive/KELVORA" \
    "$work/stderr" || fail "the terminal start did not say where it runs: $(cat "$work/stderr")"
done
[ -z "$(ls -A "$work/empty")" ] || fail "the terminal start wrote into the folder it was started in"
# The program's own start chooses as the menu's command does: French lists for LANGUAGE=fr.
terminal "$work/empty" "$work/french drive" fr:de
stop
for f in kelvora.cat kelvora.ani; do
  cmp -s "$work/french drive/KELVORA/$f" "$prefix/share/kelvora/fr/$f" ||
    fail "the terminal start on a French desktop gave KELVORA/$f another language's list"
done
[ "$(cat "$work/french drive/KELVORA/kelvora.lng")" = fr ] || fail "the terminal start on a French desktop wrote no kelvora.lng fr"
# One list file is enough to stay.
terminal "$work/teacher" "$work/terminal drive"
[ "$(readlink "/proc/$pid/cwd")" = "$work/teacher" ] || fail "started beside a list file, the program runs in $(readlink "/proc/$pid/cwd")"
stop
grep -q "program folder" "$work/stderr" && fail "started beside a list file, it spoke of the program folder"
echo "install: passed"
