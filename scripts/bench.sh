#!/usr/bin/env bash
# Start-up, memory and paint of the program against a bare Qt 6 main window built with the
# same flags. Builds both in folders of their own, runs each several times offscreen (or
# with QT_QPA_PLATFORM=xcb on an Xvfb server of their own) and prints medians, one line
# each. Not run by CI.
#   bench.sh [RUNS]   (default 7, at least 5)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
[ "$runs" -ge 5 ] || runs=5
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
if [ "$QT_QPA_PLATFORM" = xcb ] && [ -z "${KELVORA_BENCH_DISPLAY:-}" ]; then
  exec bash "$top/platform/qt/tests/xvfb.sh" env KELVORA_BENCH_DISPLAY=1 bash "$0" "$@"
fi

bash "$top/scripts/build.sh" "$top/build-bench" -DKELVORA_BENCH=ON
log=$(mktemp)
if ! { cmake -S "$top/platform/qt/bench" -B "$top/build-bench-bare" \
         -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build "$top/build-bench-bare" -j 4; } \
       >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
rm -f "$log"

bin=$top/build-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The default lists as a new installation gets them, and two full lists made by the tool.
mkdir "$work/default" "$work/full"
cp "$bin/resources/kelvora.cat" "$bin/resources/kelvora.ani" "$work/default/"
for kind in cation anion; do
  awk -v k="$kind" 'BEGIN { for (i = 1; i <= 16380; i++) printf "%s %d\tNa\t%d\n", k, i, i % 6 + 1 }' \
    >"$work/$kind.tsv"
done
"$bin/tool/kelvora-tool" ions build "$work/cation.tsv" "$work/full/kelvora.cat" >/dev/null
"$bin/tool/kelvora-tool" ions build "$work/anion.tsv" "$work/full/kelvora.ani" >/dev/null

# measure NAME FOLDER PROGRAM: RUNS lines "SECONDS PEAK_KB" into $work/NAME.runs.
measure() {
  local name=$1 folder=$2 program=$3
  : >"$work/$name.runs"
  for _ in $(seq "$runs"); do
    (cd "$folder" && "$bin/bench/kelvora-launch" "$program") >>"$work/$name.runs" \
      2>>"$work/$name.err" || { cat "$work/$name.err" >&2; exit 1; }
  done
}
# median NAME COLUMN
median() {
  awk -v c="$2" '{ print $c }' "$work/$1.runs" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

measure bare "$work/default" "$top/build-bench-bare/bare"
measure default "$work/default" "$bin/bench/kelvora-startbench"
measure full "$work/full" "$bin/bench/kelvora-startbench"

kstart=$(median default 1)
bstart=$(median bare 1)
krss=$(median default 2)
frss=$(median full 2)
brss=$(median bare 2)
awk -v k="$kstart" -v b="$bstart" 'BEGIN { printf "start-up: kelvora %.3f s, bare %.3f s, ratio %.2f\n", k, b, k / b }'
awk -v k="$krss" -v b="$brss" 'BEGIN { printf "rss default lists: kelvora %.1f MB, bare %.1f MB, extra %.1f MB\n", k / 1024, b / 1024, (k - b) / 1024 }'
awk -v k="$frss" -v b="$brss" 'BEGIN { printf "rss full lists: kelvora %.1f MB, bare %.1f MB, extra %.1f MB\n", k / 1024, b / 1024, (k - b) / 1024 }'

"$bin/bench/kelvora-paintbench" --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null >"$work/paint.csv"
full=$(awk -F, '$1 == "\"paint/full:1_median\"" { print $3 }' "$work/paint.csv")
default=$(awk -F, '$1 == "\"paint/full:0_median\"" { print $3 }' "$work/paint.csv")
[ -n "$full" ] && [ -n "$default" ] || { echo "bench: no paint figures" >&2; cat "$work/paint.csv" >&2; exit 1; }
awk -v f="$full" -v d="$default" 'BEGIN { printf "paint full lists: %.2f ms, default lists %.2f ms, ratio %.2f\n", f, d, f / d }'
