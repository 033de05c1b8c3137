# shellcheck shell=bash
# What the tests of the real program share, sourced with `testname` set (it starts every
# failure message). The test first runs again on an Xvfb server of its own (xvfb.sh),
# unless it sets offscreen=1. Then $work is a new folder, removed at exit, and the program
# in $pid is killed at exit; a test with more to undo defines teardown, and one with more to
# show on a failure defines faildetails (each is called where it is defined).

if [ -z "${offscreen:-}" ] && [ -z "${KELVORA_E2E_DISPLAY:-}" ]; then
  exec bash "$(dirname "${BASH_SOURCE[0]}")/../../platform/qt/tests/xvfb.sh" \
    env KELVORA_E2E_DISPLAY=1 bash "$0" "$@"
fi

work=$(mktemp -d)
pid=
# The user's configuration folder (the main window's size and place) is the test's own.
export XDG_CONFIG_HOME=$work/config
# So is Qt's runtime folder, which it would otherwise leave in /tmp.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No print system: a socket where nothing listens, so the machine's printers are never seen.
# A test with a print system of its own sets CUPS_SERVER after this.
export CUPS_SERVER=$work/no-print-system.sock
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  if declare -F teardown >/dev/null; then teardown || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$testname: $*" >&2
  [ -s "$work/stderr" ] && sed 's/^/kelvora: /' "$work/stderr" >&2
  if declare -F faildetails >/dev/null; then faildetails >&2 || true; fi
  exit 1
}

# Bytes written with printf alone, so that the check does not lean on the program's own
# writer. word N: a little-endian 16-bit number; field TEXT: TEXT in 21 bytes.
word() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
field() {
  printf '%s' "$1"
  head -c $((21 - ${#1})) /dev/zero
}
# ionlist [NAME SYMBOL CHARGE]...: an ion list file: collection 50 with its count, limit 10
# and delta 5, then each ion as type 201, name, symbol and charge.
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

# quizlines QUIZFILE [sub]: the file's lines as text, one a line, read from its bytes alone
# (each item 114 bytes from byte 8: type, 111 of text, its subscript flag); with sub, each
# as "SUB TEXT".
quizlines() {
  local -a b
  read -r -a b <<<"$(od -An -v -tu1 "$1" | tr '\n' ' ')"
  local count=$((b[2] + 256 * b[3])) at=8 i j c text
  for ((i = 0; i < count; i++)); do
    text=
    for ((j = 0; j < 111; j++)); do
      c=${b[at + 2 + j]}
      [ "$c" -eq 0 ] && break
      text+=$(printf '%b' "\\0$(printf %03o "$c")")
    done
    if [ "${2-}" = sub ]; then echo "${b[at + 113]} $text"; else echo "$text"; fi
    at=$((at + 114))
  done
}

# Every wait polls for this many whole seconds at least (KELVORA_PATIENCE, as xvfb.sh's):
# a machine loaded with two test runs and more busy processes than cores can take tens of
# seconds to show a window. Only a failure waits that long.
patience=${KELVORA_PATIENCE:-120}

# waitwindow NAME [NOTID]: the id of a visible window with that title (a regular
# expression, matched whole), other than window NOTID, once there is one.
waitwindow() {
  local id deadline=$((SECONDS + patience))
  while [ "$SECONDS" -le "$deadline" ]; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-}" | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for \"$1\""
    sleep 0.1
  done
  fail "no window \"$1\"${2:+ other than $2} within $patience s"
}
# startprogram: starts $program (without its title picture) in this folder, its output in $work/stdout and
# $work/stderr, and waits for its main window; sets pid and main.
startprogram() {
  "$program" --no-title >"$work/stdout" 2>"$work/stderr" &
  pid=$!
  main=$(waitwindow "Names and Formulas Practice")
}
# waitgone NAME: until no visible window has that title.
waitgone() {
  local deadline=$((SECONDS + patience))
  while [ "$SECONDS" -le "$deadline" ]; do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window \"$1\" stayed open for $patience s"
}
# waitfile FILE [WHY]: until it exists and is not empty; WHY is the failure otherwise.
waitfile() {
  local deadline=$((SECONDS + patience))
  while [ "$SECONDS" -le "$deadline" ]; do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "${2:-no file $1} (waited $patience s)"
}
# waitexit: once Alt+x or the like was sent, until the program ends; it must end with 0.
waitexit() {
  local status=0 deadline=$((SECONDS + patience))
  while [ "$SECONDS" -le "$deadline" ]; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end within $patience s"
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the program ended with $status"
}

# waitfocus WINDOW: until the window has the keyboard. The test never gives it the focus
# itself: a window or dialog that the program opens takes the keyboard as it shows, with a
# window manager (which may give it the focus) and without one.
waitfocus() {
  local deadline=$((SECONDS + patience))
  while [ "$SECONDS" -le "$deadline" ]; do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  local holder
  holder=$(xdotool getwindowfocus 2>/dev/null || true)
  fail "window $1 ($(xdotool getwindowname "$1" 2>/dev/null)) did not get the keyboard" \
    "within $patience s; window ${holder:-none} ($(xdotool getwindowname "$holder" 2>/dev/null ||
      echo "no name")) has it; the window is" \
    "$(xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1" && echo shown ||
      echo "not shown")"
}
# keys WINDOW KEY...: once the window has the keyboard, sends the keys.
keys() {
  local id=$1
  shift
  waitfocus "$id"
  xdotool key --delay 80 "$@"
}
# closerequest WINDOW: the window manager's close request, as its close box sends it: Alt+F4
# under a window manager (KELVORA_WM), once the window has the keyboard; without one the
# request itself, sent by $wmclose.
closerequest() {
  if [ -n "${KELVORA_WM:-}" ]; then
    keys "$1" alt+F4
  else
    "${wmclose:?the test names no wmclose}" "$1" || fail "the close request could not be sent"
  fi
}
# typein WINDOW TEXT: once the window has the keyboard, types the text.
typein() {
  waitfocus "$1"
  xdotool type --delay "${typedelay:-40}" "$2"
}

# The steps that a quiz, a class set and their printing share; each window found stays in
# its variable (dialog, prompt, question, save) for the test to look at afterwards.
# limitsprompt CATION ANION: the limit prompt, once open, answered with both limits.
limitsprompt() {
  dialog=$(waitwindow "Highest Cation and Anion")
  typein "$dialog" "$1"
  xdotool key Tab
  xdotool type --delay "${typedelay:-40}" "$2"
  xdotool key Return
  waitgone "Highest Cation and Anion"
}
# practise CATION ANION: Practice from the main window with both limits; the practice window
# is in $practice.
practise() {
  keys "$main" alt+p
  limitsprompt "$1" "$2"
  practice=$(waitwindow "Symbols and Charges Practice")
}
# nameprompt FIRST LAST: the name for printing results, once open, answered with both names.
nameprompt() {
  dialog=$(waitwindow "Name for Printing Results")
  typein "$dialog" "$1"
  xdotool key Tab
  xdotool type --delay "${typedelay:-40}" "$2"
  xdotool key Return
  waitgone "Name for Printing Results"
}
# printandsave NAME: OK at the printer prompt, Yes to the save question that follows at once
# under the same caption, and NAME typed in Save As.
printandsave() {
  prompt=$(waitwindow "Information")
  keys "$prompt" Return
  question=$(waitwindow "Information" "$prompt")
  keys "$question" Return
  save=$(waitwindow "File Save As")
  typein "$save" "$1"
  xdotool key Return
  waitgone "File Save As"
}
# openquiz NAME: Quiz -> Open of the file NAME in the working folder, its name typed over the
# field's text; the quiz window it opens is in $opened.
openquiz() {
  keys "$main" alt+q o
  open=$(waitwindow "File Open")
  keys "$open" ctrl+a
  xdotool type --delay 40 "$1"
  xdotool key Return
  waitgone "File Open"
  opened=$(waitwindow "$work/${1//./\\.}")
}
