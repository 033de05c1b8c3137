#!/usr/bin/env bash
# A quiz from start to end in the real program under Xvfb, from the keyboard: Quiz -> New
# with limits, the heading editor closed by the window manager (no quiz), Quiz -> New again,
# a typed heading, Done, Print (the printer's bytes checked against the quiz file), Save As
# into the working folder, Quiz -> Open of that file closed by the window manager (as Don't
# Print), a new untitled quiz closed so (the save question, No), the main window closed so.
#   e2e_quiz.sh KELVORA_BINARY WMCLOSE_BINARY
# With KELVORA_E2E_SHOT set, a screenshot of the opened quiz is kept there (PNG).
set -euo pipefail

program=$1
wmclose=$2
testname=e2e_quiz
source "$(dirname "$0")/e2elib.sh"

# printed QUIZFILE: the quiz's printed form, made from the file's bytes alone: each line
# with CR LF; a question after its number padded to five and a space, its digits between
# ESC S 1 and ESC T; then the form-feed line.
printed() {
  local -a b
  read -r -a b <<<"$(od -An -v -tu1 "$1" | tr '\n' ' ')"
  local count=$((b[2] + 256 * b[3])) at=8 question=1 i j c
  for ((i = 0; i < count; i++)); do
    [ $((b[at] + 256 * b[at + 1])) -eq 202 ] || fail "item $i of $1 is no quiz line"
    if [ "${b[at + 113]}" -ne 0 ]; then
      printf '%-5s ' "$question."
      question=$((question + 1))
    fi
    for ((j = 0; j < 111; j++)); do
      c=${b[at + 2 + j]}
      [ "$c" -eq 0 ] && break
      if [ "${b[at + 113]}" -ne 0 ] && [ "$c" -ge 48 ] && [ "$c" -le 57 ]; then
        printf '\033S\001%b\033T' "\\0$(printf %03o "$c")"
      else
        printf '%b' "\\0$(printf %03o "$c")"
      fi
    done
    printf '\r\n'
    at=$((at + 114))
  done
  printf '\f\r\n'
}

cd "$work"
ionlist sodium Na 1 calcium Ca 2 >kelvora.cat
ionlist sulfate SO4 2 chloride Cl 1 >kelvora.ani
export KELVORA_LPT1="$work/printer.out"

startprogram

# limits: Quiz -> New, both limits 2.
limits() {
  keys "$main" alt+q n
  limitsprompt 2 2
}

# The heading editor closed by the window manager: no quiz, the heading kept as Done keeps
# it, and the main window has the keyboard again.
limits
heading=$(waitwindow "Quiz Heading - KELVORA\\.HED")
closerequest "$heading"
waitgone "Quiz Heading - KELVORA\\.HED"
waitfocus "$main"
xdotool search --onlyvisible --name "^Untitled\$" >/dev/null 2>&1 && fail "a quiz was made"
[ -e KELVORA.HED ] || fail "the heading was not kept"

# The heading, two lines, then Done Editing Heading.
limits
heading=$(waitwindow "Quiz Heading - KELVORA\\.HED")
typein "$heading" "Unit 1 Quiz"
xdotool key Return
xdotool type --delay 40 "Name:"
keys "$heading" alt+d
quiz=$(waitwindow "Untitled")
waitfile KELVORA.HED
[ "$(cat KELVORA.HED)" = $'Unit 1 Quiz\r\nName:' ] || fail "KELVORA.HED: $(od -c KELVORA.HED)"

# Print: OK at the printer prompt, Yes to saving, the name in Save As.
keys "$quiz" alt+p
printandsave unit1
waitgone "Untitled"
waitfile unit1.quz

quizlines unit1.quz sub >lines.txt
[ "$(sed -n 1p lines.txt)" = "0 Unit 1 Quiz" ] || fail "first line: $(sed -n 1p lines.txt)"
[ "$(sed -n 2p lines.txt)" = "0 Name:" ] || fail "second line: $(sed -n 2p lines.txt)"
[ "$(wc -l <lines.txt)" -eq 14 ] || fail "the quiz has $(wc -l <lines.txt) lines, not 14"
[ "$(grep -c '^1 ' lines.txt)" -eq 2 ] || fail "the quiz has not two questions"
printed unit1.quz >expected.prn
[ -f printer.out ] || fail "nothing reached the printer"
cmp printer.out expected.prn || fail "the printout differs: $(od -c printer.out | head -n 30)"

# Quiz -> Open of the saved file, then Don't Print: no save question for it.
openquiz unit1.quz
if [ -n "${KELVORA_E2E_SHOT:-}" ]; then
  sleep 0.5
  import -window root "$KELVORA_E2E_SHOT"
fi
closerequest "$opened"
waitgone ".*unit1\\.quz"
xdotool search --onlyvisible --name "^Information\$" >/dev/null 2>&1 && fail "a save question"

# A new quiz closed by the window manager: as Don't Print, the save question for it (No).
limits
heading=$(waitwindow "Quiz Heading - KELVORA\\.HED")
keys "$heading" alt+d
quiz=$(waitwindow "Untitled")
closerequest "$quiz"
question=$(waitwindow "Information")
keys "$question" alt+n
waitgone "Information"
waitgone "Untitled"

closerequest "$main"
waitexit
quizlines unit1.quz sub | cmp - lines.txt || fail "the quiz file changed"
echo "e2e_quiz: passed"
