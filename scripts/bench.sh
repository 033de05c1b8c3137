#!/usr/bin/env bash
# The program against fair floors built with the same flags: start-up and memory against a
# main window with a menu bar of four menus that paints a line of text; printing against a
# program that writes the printout's lines to a PDF, one text call per line, in the same
# face, size and page. Each pair runs interleaved (A B A B ...), offscreen (or with
# QT_QPA_PLATFORM=xcb on an Xvfb server of its own), and the medians are printed, one line
# each. Start-up ends when the first frame of the main window has reached the display server
# (platform/qt/bench/firstframe.h), for the program and its floor alike. Not run by CI.
#   bench.sh [RUNS]   (default 11, at least 11)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-11}
[ "$runs" -ge 11 ] || runs=11
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# No print system: the printouts go to PDF, as the floor's do.
export CUPS_SERVER=${KELVORA_BENCH_CUPS:-/nonexistent/kelvora-bench.sock}
if [ "$QT_QPA_PLATFORM" = xcb ] && [ -z "${KELVORA_BENCH_DISPLAY:-}" ]; then
  exec bash "$top/platform/qt/tests/xvfb.sh" env KELVORA_BENCH_DISPLAY=1 bash "$0" "$@"
fi

bash "$top/scripts/build.sh" "$top/build-bench" -DKELVORA_BENCH=ON
floors=$top/build-bench-floor
log=$(mktemp)
if ! { cmake -S "$top/platform/qt/bench" -B "$floors" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$floors" -j 4; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
rm -f "$log"

bin=$top/build-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The window's kept size and place and Qt's runtime folder are the bench's own: the user's
# are neither read (a start would depend on them) nor overwritten.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The default lists as a new installation gets them, and two full lists made by the tool.
mkdir "$work/default" "$work/full"
cp "$bin/resources/kelvora.cat" "$bin/resources/kelvora.ani" "$work/default/"
for kind in cation anion; do
  awk -v k="$kind" 'BEGIN { for (i = 1; i <= 16380; i++) printf "%s %d\tNa\t%d\n", k, i, i % 6 + 1 }' \
    >"$work/$kind.tsv"
done
"$bin/tool/kelvora-tool" ions build "$work/cation.tsv" "$work/full/kelvora.cat" >/dev/null
"$bin/tool/kelvora-tool" ions build "$work/anion.tsv" "$work/full/kelvora.ani" >/dev/null
# The bytes of the largest printouts: the full lists and the largest quiz they give.
"$bin/bench/kelvora-printstreams" "$work"

fail() {
  cat "$work/err" >&2 2>/dev/null || true
  echo "bench: $*" >&2
  exit 1
}
# launch NAME FOLDER PROGRAM: one start, "SECONDS PEAK_KB" appended to $work/NAME.runs.
launch() {
  (cd "$2" && "$bin/bench/kelvora-launch" "$3") >>"$work/$1.runs" 2>>"$work/err" ||
    fail "$3 did not start"
}
# print NAME PROGRAM STREAM: one printout, "SECONDS BYTES" appended to $work/NAME.runs.
printkelvora() {
  rm -rf "$work/out" && mkdir "$work/out"
  "$bin/bench/kelvora-printbench" "$2" "$work/out" 2>>"$work/err" | awk '{ print $1, $2 }' \
    >>"$work/$1.runs" || fail "kelvora-printbench failed"
}
printfloor() {
  "$floors/printfloor" "$2" "$work/floor.pdf" >>"$work/$1.runs" 2>>"$work/err" ||
    fail "printfloor failed"
}
# median NAME COLUMN
median() {
  awk -v c="$2" '{ print $c }' "$work/$1.runs" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for _ in $(seq "$runs"); do
  launch default "$work/default" "$bin/bench/kelvora-startbench"
  launch floor "$work/default" "$floors/bare"
done
for _ in $(seq "$runs"); do
  launch full "$work/full" "$bin/bench/kelvora-startbench"
  launch fullfloor "$work/full" "$floors/bare"
done
for _ in $(seq "$runs"); do
  printkelvora printlists "$work/lists.prn"
  printfloor printlistsfloor "$work/lists.prn"
done
for _ in $(seq "$runs"); do
  printkelvora printquiz "$work/quiz.prn"
  printfloor printquizfloor "$work/quiz.prn"
done

ratioline() {  # FORMAT KELVORA FLOOR
  awk -v k="$2" -v f="$3" -v fmt="$1" 'BEGIN { printf fmt, k, f, k / f }'
}
ratioline "start-up: kelvora %.3f s, floor %.3f s, ratio %.2f\n" "$(median default 1)" "$(median floor 1)"
ratioline "start-up full lists: kelvora %.3f s, floor %.3f s, ratio %.2f\n" "$(median full 1)" \
  "$(median fullfloor 1)"
awk -v k="$(median default 2)" -v f="$(median floor 2)" \
  'BEGIN { printf "rss default lists: kelvora %.1f MB, floor %.1f MB, extra %.1f MB\n", k / 1024, f / 1024, (k - f) / 1024 }'
awk -v k="$(median full 2)" -v f="$(median fullfloor 2)" \
  'BEGIN { printf "rss full lists: kelvora %.1f MB, floor %.1f MB, extra %.1f MB\n", k / 1024, f / 1024, (k - f) / 1024 }'

"$bin/bench/kelvora-paintbench" --benchmark_repetitions="$runs" \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null >"$work/paint.csv"
full=$(awk -F, '$1 == "\"paint/full:1_median\"" { print $3 }' "$work/paint.csv")
default=$(awk -F, '$1 == "\"paint/full:0_median\"" { print $3 }' "$work/paint.csv")
[ -n "$full" ] && [ -n "$default" ] || { cat "$work/paint.csv" >&2; fail "no paint figures"; }
awk -v f="$full" -v d="$default" 'BEGIN { printf "paint full lists: %.2f ms, default lists %.2f ms, ratio %.2f\n", f, d, f / d }'

printline() {  # WHAT NAME
  awk -v w="$1" -v k="$(median "$2" 1)" -v f="$(median "$2floor" 1)" \
    -v ks="$(median "$2" 2)" -v fs="$(median "$2floor" 2)" \
    'BEGIN { printf "print %s: kelvora %.3f s, floor %.3f s, ratio %.2f, size ratio %.2f\n", w, k, f, k / f, ks / fs }'
}
printline "full lists" printlists
printline "largest quiz" printquiz
