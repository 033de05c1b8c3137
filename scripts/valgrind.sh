#!/usr/bin/env bash
# Runs every GoogleTest binary of the suite under valgrind's memcheck, each whole in its
# tests' working folder; a binary passes when its tests pass and valgrind found no error.
# Not run by CI (it takes minutes).   valgrind.sh [BUILD_DIR]   (default: build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$(cd "${1:-$top/build}" && pwd)
[ -f "$dir/CTestTestfile.cmake" ] || bash "$top/scripts/build.sh" "$dir"
export QT_QPA_PLATFORM=offscreen
# The regular-expression JIT runs code that valgrind cannot see into and reports falsely.
export QT_ENABLE_REGEXP_JIT=0
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# BINARY<TAB>FOLDER<TAB>ENVIRONMENT, once per binary that CTest runs with a --gtest_filter:
# the tests' own settings (a dead print system among them) reach them here as under CTest.
(cd "$dir" && ctest --show-only=json-v1) | python3 -c '
import json, sys
seen = {}
for t in json.load(sys.stdin)["tests"]:
    cmd = t.get("command") or []
    if len(cmd) > 1 and any(a.startswith("--gtest_filter") for a in cmd):
        props = {p["name"]: p["value"] for p in t.get("properties", [])}
        env = props.get("ENVIRONMENT", [])
        if isinstance(env, str):
            env = [env]
        seen.setdefault(cmd[0], (props.get("WORKING_DIRECTORY", "."), "\x1f".join(env)))
for binary, (wd, env) in sorted(seen.items()):
    print(f"{binary}\t{wd}\t{env}")
' >"$logs/binaries"

run() {
  local binary=$1 wd=$2 env=$3 log
  local -a settings=()
  [ -n "$env" ] && IFS=$'\x1f' read -r -a settings <<<"$env"
  log="$logs/$(basename "$binary").log"
  if (cd "$wd" && env "${settings[@]}" valgrind --error-exitcode=1 --leak-check=no --quiet \
        --suppressions="$top/scripts/valgrind.supp" \
        "$binary") >"$log" 2>&1; then
    echo "pass $(basename "$binary") $(grep -Eo '\[  PASSED  \] [0-9]+' "$log" | grep -Eo '[0-9]+$')"
  else
    echo "FAIL $(basename "$binary")"
    tail -n 40 "$log" >&2
  fi
}
export -f run
export logs top
jobs=$(( $(nproc 2>/dev/null || echo 2) < 6 ? $(nproc 2>/dev/null || echo 2) : 6 ))
tr '\t' '\n' <"$logs/binaries" | xargs -d '\n' -n 3 -P "$jobs" bash -c 'run "$0" "$1" "$2"' |
  tee "$logs/results"
binaries=$(wc -l <"$logs/binaries")
passed=$(grep -c '^pass' "$logs/results" || true)
tests=$(awk '/^pass/ { n += $3 } END { print n + 0 }' "$logs/results")
echo "valgrind: $passed of $binaries binaries passed ($tests tests)"
[ "$passed" -eq "$binaries" ]
