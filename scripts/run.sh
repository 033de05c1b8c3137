#!/usr/bin/env bash
# Installs what is missing, builds, prepares the program's folder (drive C:'s KELVORA:
# $KELVORA_DRIVE_C, made when missing, else your home folder) with the default ion lists of
# your desktop's language, and starts kelvora. Each step says what it does; the build shows
# how far it has come.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
jobs=$(nproc 2>/dev/null || echo 2)
step() { echo "run: $*"; }

step "checking the Debian packages kelvora needs (scripts/setup.sh)"
bash scripts/setup.sh

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# failed WHAT: the errors of the log, then the end.
failed() {
  grep -E 'error|Error|FAILED|undefined reference' -A3 "$log" | head -n 100 >&2 || tail -n 40 "$log" >&2
  echo "run: $1 failed (full log: $log)" >&2
  trap - EXIT
  exit 1
}
step "configuring the build in build/"
cmake -S "$top" -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORA_BENCH=OFF >"$log" 2>&1 ||
  failed "configuring"
step "building with $jobs jobs (a first build takes a minute or two)"
# The build's own percentages: on a terminal one line that counts up, else a line a tenth.
shown=-10
if ! { cmake --build build -j "$jobs" 2>&1 | tee "$log" |
  while IFS= read -r line; do
    [[ $line =~ ^\[\ *([0-9]+)%\] ]] || continue
    percent=${BASH_REMATCH[1]}
    if [ -t 1 ]; then
      printf '\rrun: built %3d%%' "$percent"
    elif [ "$percent" -ge $((shown + 10)) ]; then
      shown=$percent
      echo "run: built $percent%"
    fi
  done; [ "${PIPESTATUS[0]}" -eq 0 ]; }; then
  [ -t 1 ] && echo
  failed "the build"
fi
[ -t 1 ] && echo

drive=${KELVORA_DRIVE_C:-$HOME}
folder="$drive/KELVORA"
step "preparing the program folder $folder"
# A drive folder named here that is not there yet is made, as a new user expects.
[ -d "$drive" ] || mkdir -p "$drive" || { echo "run: could not make $drive" >&2; exit 1; }
# Its last line says which lists it put there (those of the desktop's language), or that it
# kept them, in the desktop's language.
KELVORA_DRIVE_C="$drive" build/setupdir/kelvora-setupdir --lists build/resources |
  sed 's/\r$//' | tail -n 1 | sed 's/^/run: /' ||
  { echo "run: could not prepare $folder" >&2; exit 1; }
[ -d "$folder" ] || { echo "run: could not make $folder" >&2; exit 1; }
for f in build/resources/*.HLP; do
  [ -e "$f" ] && cp "$f" "$folder/"
done

cd "$folder"
trap - EXIT
rm -f "$log"
if [ -x "$top/build/app/kelvora" ]; then
  step "starting kelvora in $folder"
  exec "$top/build/app/kelvora"
fi
step "no window system library was built: the lists as text"
"$top/build/tool/kelvora-tool" ions dump kelvora.cat
"$top/build/tool/kelvora-tool" ions dump kelvora.ani
