#!/usr/bin/env bash
# The window system's close request, as a window manager's close button sends it
# (WM_DELETE_WINDOW), ends the real program every time: RUNS starts (default 50), each
# closed by one request. Most are sent at once when the main window shows or a moment
# later, so that requests meet the window's mapping, the loop's start and the running loop;
# several of these programs run at once on one private Xvfb display. One run in ten sends
# its request while a dialog opened from the keyboard is open: the program waits for the
# dialog, then ends when it is cancelled.
#   closerequest.sh KELVORA_BINARY WMCLOSE_BINARY KELVORA_TOOL ION_FOLDER [RUNS]
set -euo pipefail
program=$(realpath "$1") wmclose=$(realpath "$2") tool=$(realpath "$3") ions=$(realpath "$4")
runs=${5:-50}
parallel=${CLOSE_PARALLEL:-10}
title='Names and Formulas Practice'

testname=closerequest
source "$(dirname "$0")/e2elib.sh"
pids=()
teardown() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
}

"$tool" ions build "$ions/cations.tsv" "$work/kelvora.cat" >/dev/null
"$tool" ions build "$ions/anions.tsv" "$work/kelvora.ani" >/dev/null

# start N: starts one program in a folder of its own; sets pid and id (its main window).
start() {
  local n=$1 folder="$work/run$1" deadline=$((SECONDS + patience))
  mkdir "$folder"
  cp "$work/kelvora.cat" "$work/kelvora.ani" "$folder/"
  (cd "$folder" && exec "$program" --no-title >stdout 2>stderr) &
  pid=$!
  id=
  while [ "$SECONDS" -le "$deadline" ]; do
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "run $n: ended before its window showed: $(head -c 500 "$folder/stderr")"
      return 1
    fi
    sleep 0.1
  done
  kill "$pid"
  echo "run $n: no main window within $patience s"
  return 1
}
# ended N: waits for the program to end with 0.
ended() {
  local n=$1 code=0 deadline=$((SECONDS + patience))
  while [ "$SECONDS" -le "$deadline" ]; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    echo "run $n: the close request was ignored (still running $patience s later)"
    return
  fi
  wait "$pid" || code=$?
  [ "$code" -eq 0 ] || echo "run $n: ended with $code: $(head -c 500 "$work/run$n/stderr")"
}

# trial N: one program in a folder of its own, closed by one request; prints nothing on
# success, the reason otherwise.
trial() {
  local n=$1 pid id
  start "$n" || return 0
  # Every other run waits up to half a second first.
  [ $((n % 2)) -eq 0 ] && sleep "0.$((RANDOM % 5))"
  "$wmclose" "$id" || { kill "$pid"; echo "run $n: the request could not be sent"; return; }
  ended "$n"
}

# modaltrial N: the request comes while List -> Add's first dialog is open.
modaltrial() {
  local n=$1 pid id dialog= deadline
  start "$n" || return 0
  waitfocus "$id"
  xdotool key --delay 80 alt+l a
  deadline=$((SECONDS + patience))
  while [ "$SECONDS" -le "$deadline" ]; do
    dialog=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Add Cation or Anion\?$' 2>/dev/null | head -n 1 || true)
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || { kill "$pid"; echo "run $n: the Add dialog did not open"; return; }
  "$wmclose" "$id"
  sleep 1
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "run $n: the program ended under its open dialog"
    return
  fi
  waitfocus "$dialog"
  xdotool key Escape
  ended "$n"
}

modal=$((runs / 10))
plain=$((runs - modal))
for ((first = 1; first <= plain; first += parallel)); do
  pids=()
  for ((n = first; n < first + parallel && n <= plain; n++)); do
    trial "$n" >"$work/result$n" &
    pids+=($!)
  done
  wait "${pids[@]}" || true
done
pids=()
# One at a time: these use the keyboard.
for ((n = plain + 1; n <= runs; n++)); do modaltrial "$n" >"$work/result$n"; done
problems=$(cat "$work"/result* 2>/dev/null || true)
[ -z "$problems" ] || fail "$(printf '%s\n' "$problems")"
echo "closerequest: $runs of $runs runs ended at their one close request"
