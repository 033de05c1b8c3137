#!/usr/bin/env bash
# The real program under Xvfb, driven from the keyboard as a student would: Practice with
# limits 1 and 1, the name question answered right and the formula question wrong, Print
# Results with a name, Quit, then Alt+x. Checks the printer's bytes and that the program
# ended with 0. With KELVORA_E2E_SCREENSHOT set, the screen after the wrong formula answer
# is saved there.
#   e2e_practice.sh KELVORA_BINARY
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
  echo "e2e_practice: $*" >&2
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
# ionlist [NAME SYMBOL CHARGE]...: an ion list file.
ionlist() {
  word 50
  word $(($# / 3))
  word 10
  word 5
  while [ $# -gt 0 ]; do
    word 201
    field "$1"
    field "$2"
    word "$3"
    shift 3
  done
}

# Every wait polls for 30 seconds at least.
tries=400
# waitwindow NAME: the id of the visible window with that title, once there is one.
waitwindow() {
  local id
  for _ in $(seq 1 $tries); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for \"$1\""
    sleep 0.1
  done
  fail "no window \"$1\""
}
# waitgone NAME: until no visible window has that title.
waitgone() {
  for _ in $(seq 1 $tries); do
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
# typein WINDOW TEXT: focuses the window, then types the text.
typein() {
  xdotool windowfocus --sync "$1"
  xdotool type --delay 60 "$2"
}

cd "$work"
# Limits of 1 and 1 ask about calcium chloride, CaCl2, only.
ionlist calcium Ca 2 sodium Na 1 >kelvora.cat
ionlist chloride Cl 1 sulfate SO4 2 >kelvora.ani
export KELVORA_LPT1="$work/printer.out"

"$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!

main=$(waitwindow "Names and Formulas Practice")

# Practice: both limits 1.
keys "$main" alt+p
dialog=$(waitwindow "Highest Cation and Anion")
typein "$dialog" "1"
xdotool key Tab
xdotool type --delay 60 "1"
xdotool key Return
waitgone "Highest Cation and Anion"

practice=$(waitwindow "Symbols and Charges Practice")
# The name question, answered right; then the formula question, answered wrong.
typein "$practice" "calcium chloride"
xdotool key Return
typein "$practice" "Ca2Cl"
xdotool key Return
sleep 0.5
if [ -n "${KELVORA_E2E_SCREENSHOT:-}" ]; then
  import -window root "$KELVORA_E2E_SCREENSHOT" || fail "no screenshot"
fi

# Practice -> Print Results: the name, then OK at the printer prompt.
keys "$practice" alt+p r
dialog=$(waitwindow "Name for Printing Results")
typein "$dialog" "Ann"
xdotool key Tab
xdotool type --delay 60 "Lee"
xdotool key Return
waitgone "Name for Printing Results"
prompt=$(waitwindow "Information")
keys "$prompt" Return
waitgone "Information"

printf 'Symbols and Charges Practice Results for:  Ann Lee\r\nNumber tried:1 out of 2\r\n\r\n\r\n' \
  >expected.prn
for _ in $(seq 1 $tries); do
  [ -s printer.out ] && break
  sleep 0.1
done
[ -f printer.out ] || fail "nothing reached the printer"
cmp printer.out expected.prn || fail "the printout differs: $(od -c printer.out | head -n 20)"

# Practice -> Quit: the score was printed, so nothing is asked.
keys "$practice" alt+p q
waitgone "Symbols and Charges Practice"

keys "$main" alt+x
status=0
for _ in $(seq 1 $tries); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Alt+x did not end the program"
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with $status"
echo "e2e_practice: passed"
