#!/usr/bin/env bash
# Configures and builds one tree quietly: build.sh DIR [cmake options...]
# Prints the compiler's output only when something fails.
set -euo pipefail
dir=$1
shift
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
log=$(mktemp)
if ! { cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" &&
       cmake --build "$dir" -j "$jobs"; } >"$log" 2>&1; then
  grep -E 'error|Error|FAILED|undefined reference' -A3 "$log" | head -n 200 >&2 || true
  echo "build: failed in $dir (full log: $log)" >&2
  exit 1
fi
rm -f "$log"
