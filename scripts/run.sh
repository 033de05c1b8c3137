#!/usr/bin/env bash
# Installs what is missing, builds, prepares the program's folder (drive C:'s KELVORA:
# $KELVORA_DRIVE_C, made when missing, else your home folder) with the default ion lists,
# and starts kelvora.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash scripts/setup.sh
bash scripts/build.sh build -DKELVORA_BENCH=OFF

drive=${KELVORA_DRIVE_C:-$HOME}
folder="$drive/KELVORA"
# A drive folder named here that is not there yet is made, as a new user expects.
[ -d "$drive" ] || mkdir -p "$drive" || { echo "run: could not make $drive" >&2; exit 1; }
KELVORA_DRIVE_C="$drive" build/setupdir/kelvora-setupdir >/dev/null
[ -d "$folder" ] || { echo "run: could not make $folder" >&2; exit 1; }
for f in kelvora.cat kelvora.ani; do
  [ -e "$folder/$f" ] || cp "build/resources/$f" "$folder/$f"
done
for f in build/resources/*.HLP; do
  [ -e "$f" ] && cp "$f" "$folder/"
done

cd "$folder"
if [ -x "$top/build/app/kelvora" ]; then
  exec "$top/build/app/kelvora"
fi
"$top/build/tool/kelvora-tool" ions dump kelvora.cat
"$top/build/tool/kelvora-tool" ions dump kelvora.ani
