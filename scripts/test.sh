#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite, the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a bounded time.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
jobs=$(nproc 2>/dev/null || echo 2)
export LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

bash scripts/setup.sh

passed=0
failed=0
skipped=0
# runsuite NAME DIR: runs one tree's CTest suite; prints its summary, or everything on failure.
runsuite() {
  local name=$1 dir=$2 log
  log=$(mktemp)
  if (cd "$dir" && ctest --output-on-failure --timeout 600 -j "$jobs") >"$log" 2>&1; then
    echo "$name: $(grep -E 'tests passed' "$log" | tail -n 1)"
  else
    cat "$log"
    echo "$name: FAILED" >&2
  fi
  local total fails
  total=$(sed -nE 's/.* out of ([0-9]+)$/\1/p' "$log" | tail -n 1)
  fails=$(sed -nE 's/.*tests passed, ([0-9]+) tests failed out of.*/\1/p' "$log" | tail -n 1)
  [ -n "$total" ] || { total=1; fails=1; }
  # A skipped test (one that could not run here, such as the print system's) is no pass.
  skips=$(grep -c ' (Skipped)$' "$log" || true)
  passed=$((passed + total - fails - skips))
  failed=$((failed + fails))
  skipped=$((skipped + skips))
  rm -f "$log"
}

# Every build here fails on a compiler warning (KELVORA_WERROR), so they stay zero.
bash scripts/build.sh build -DKELVORA_WERROR=ON
runsuite "suite" build

# -O1 and line tables: the sanitizers' own advice, and a quicker build than -O2 -g.
bash scripts/build.sh build-asan -DKELVORA_SANITIZE=ON -DKELVORA_BENCH=OFF -DKELVORA_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" runsuite "sanitizers" build-asan

# Fuzzing: about 60 seconds in all, shared between the targets.
CC=clang CXX=clang++ bash scripts/build.sh build-fuzz -DKELVORA_FUZZ=ON -DKELVORA_GUI=OFF \
  -DKELVORA_BENCH=OFF -DKELVORA_WERROR=ON
mapfile -t targets < <([ -d build-fuzz/fuzz ] && find build-fuzz/fuzz -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
if [ ${#targets[@]} -gt 0 ]; then
  share=$((60 / ${#targets[@]}))
  for t in "${targets[@]}"; do
    name=$(basename "$t")
    corpus=$(mktemp -d)
    [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$corpus/"
    log=$(mktemp)
    # Its own working folder, where a crash leaves its input; kept only after a failure.
    scratch=$(mktemp -d)
    if (cd "$scratch" && "$top/$t" -max_total_time="$share" -print_final_stats=0 \
          "$corpus") >"$log" 2>&1; then
      echo "fuzz $name: $(grep -E '^#[0-9]+.*DONE' "$log" | tail -n 1 | cut -c1-60)"
      passed=$((passed + 1))
    else
      tail -n 60 "$log"
      echo "fuzz $name: FAILED (its input is kept in $scratch)" >&2
      scratch=
      failed=$((failed + 1))
    fi
    rm -rf "$corpus" "$log" ${scratch:+"$scratch"}
  done
fi

if [ "$skipped" -gt 0 ]; then
  echo "$passed passed, $failed failed, $skipped skipped"
else
  echo "$passed passed, $failed failed"
fi
[ "$failed" -eq 0 ]
