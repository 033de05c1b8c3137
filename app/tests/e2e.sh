#!/usr/bin/env bash
# The real program under Xvfb, driven from the keyboard as a teacher would: List -> Add an
# anion, List -> Sort, Quiz -> Print List, then Alt+x. Checks both ion list files and the
# printer's bytes, and that the program ended with 0.
#   e2e.sh KELVORA_BINARY
set -euo pipefail

if [ -z "${KELVORA_E2E_DISPLAY:-}" ]; then
  here=$(cd "$(dirname "$0")" && pwd)
  exec bash "$here/../../platform/qt/tests/xvfb.sh" env KELVORA_E2E_DISPLAY=1 bash "$0" "$@"
fi

program=$1
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "e2e: $*" >&2
  [ -s "$work/stderr" ] && sed 's/^/kelvora: /' "$work/stderr" >&2
  exit 1
}

# Bytes written with printf alone, so that the check does not lean on the program's own
# writer. word N: a little-endian 16-bit number; field TEXT: TEXT in 21 bytes.
word() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
field() {
  printf '%s' "$1"
  head -c $((21 - ${#1})) /dev/zero
}
# ionlist LIMIT DELTA [NAME SYMBOL CHARGE]...: an ion list file.
ionlist() {
  local limit=$1 delta=$2
  shift 2
  word 50
  word $(($# / 3))
  word "$limit"
  word "$delta"
  while [ $# -gt 0 ]; do
    word 201
    field "$1"
    field "$2"
    word "$3"
    shift 3
  done
}

# Every wait polls for up to this many seconds: a busy machine can be slow to show a window.
patience=30

# waitwindow NAME: the id of the visible window with that title, once there is one.
waitwindow() {
  local id deadline=$((SECONDS + patience))
  while [ "$SECONDS" -le "$deadline" ]; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for \"$1\""
    sleep 0.1
  done
  fail "no window \"$1\""
}
# waitgone NAME: until no visible window has that title.
waitgone() {
  local deadline=$((SECONDS + patience))
  while [ "$SECONDS" -le "$deadline" ]; do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window \"$1\" stayed open"
}
# keys WINDOW KEY...: focuses the window, then sends the keys.
keys() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id"
  xdotool key --delay 80 "$@"
}

cd "$work"
ionlist 10 5 sodium Na 1 calcium Ca 2 >kelvora.cat
ionlist 10 5 sulfate SO4 2 chloride Cl 1 >kelvora.ani
export KELVORA_LPT1="$work/printer.out"

"$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!

main=$(waitwindow "Names and Formulas Practice")

# List -> Add: Anion, then the new ion.
keys "$main" alt+l a
dialog=$(waitwindow "Add Cation or Anion\\?")
keys "$dialog" alt+a Return
waitgone "Add Cation or Anion\\?"
dialog=$(waitwindow "Add Anion")
xdotool windowfocus --sync "$dialog"
xdotool type --delay 50 "oxide"
xdotool key Tab
xdotool type --delay 50 "O"
xdotool key Tab
xdotool type --delay 50 "2"
xdotool key Return
waitgone "Add Anion"

# List -> Sort.
keys "$main" alt+l s
sleep 0.3

# Quiz -> Print List, OK at the printer prompt.
keys "$main" alt+q p
prompt=$(waitwindow "Information")
keys "$prompt" Return
waitgone "Information"

keys "$main" alt+x
status=0
deadline=$((SECONDS + patience))
while [ "$SECONDS" -le "$deadline" ]; do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Alt+x did not end the program"
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with $status"

ionlist 10 5 calcium Ca 2 sodium Na 1 >expected.cat
ionlist 10 5 chloride Cl 1 oxide O 2 sulfate SO4 2 >expected.ani
cmp kelvora.cat expected.cat || fail "kelvora.cat is not the sorted cation list"
cmp kelvora.ani expected.ani || fail "kelvora.ani is not the sorted anion list with oxide"

{
  titles='Name:                 Symbol:               Charge'
  printf 'Cations:\r\n%s\r\n\r\n' "$titles"
  printf 'calcium               Ca                    2+\r\n'
  printf 'sodium                Na                    1+\r\n'
  printf '\r\n\r\n'
  printf 'Anions:\r\n%s\r\n\r\n' "$titles"
  printf 'chloride              Cl                    1-\r\n'
  printf 'oxide                 O                     2-\r\n'
  printf 'sulfate               SO\x1bS\x014\x1bT                   2-\r\n'
  printf '\f\r\n'
} >expected.prn
[ -f printer.out ] || fail "nothing reached the printer"
cmp printer.out expected.prn || fail "the printout differs: $(od -c printer.out | head -n 20)"
echo "e2e: passed"
