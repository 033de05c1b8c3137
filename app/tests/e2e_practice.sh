#!/usr/bin/env bash
# The real program under Xvfb, driven from the keyboard as a student would: Practice with
# limits 1 and 1, the name question answered right and the formula question wrong, Print
# Results with a name, Quit, then Alt+x. Checks the printer's bytes and that the program
# ended with 0. With KELVORA_E2E_SCREENSHOT set, the screen after the wrong formula answer
# is saved there.
# The name dialog must take the keyboard and stack over the practice window, with the main
# window staying below it.
# A second practice run, one answer given, is closed by the window manager: as Quit, the
# print question (No).
#   e2e_practice.sh KELVORA_BINARY XSTACK_BINARY WMCLOSE_BINARY
set -euo pipefail

program=$1
xstack=$2
wmclose=$3
testname=e2e_practice
typedelay=60
source "$(dirname "$0")/e2elib.sh"

cd "$work"
# Limits of 1 and 1 ask about calcium chloride, CaCl2, only.
ionlist calcium Ca 2 sodium Na 1 >kelvora.cat
ionlist chloride Cl 1 sulfate SO4 2 >kelvora.ani
export KELVORA_LPT1="$work/printer.out"

startprogram

practise 1 1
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
waitfocus "$dialog"
# stackedat WINDOW: its place in the stack, 0 for the bottom.
stackedat() {
  local at
  at=$("$xstack" | grep -nx "$1" | cut -d: -f1)
  [ -n "$at" ] || fail "window $1 is not on the screen"
  echo "$at"
}
[ "$(stackedat "$main")" -lt "$(stackedat "$practice")" ] ||
  fail "the main window came in front of the practice window: $("$xstack" | tr '\n' ' ')"
[ "$(stackedat "$practice")" -lt "$(stackedat "$dialog")" ] ||
  fail "the name dialog is not over the practice window: $("$xstack" | tr '\n' ' ')"
nameprompt Ann Lee
prompt=$(waitwindow "Information")
keys "$prompt" Return
waitgone "Information"

printf 'Symbols and Charges Practice Results for:  Ann Lee\r\nNumber tried:1 out of 2\r\n\r\n\r\n' \
  >expected.prn
waitfile printer.out "nothing reached the printer"
cmp printer.out expected.prn || fail "the printout differs: $(od -c printer.out | head -n 20)"

# Practice -> Quit: the score was printed, so nothing is asked.
keys "$practice" alt+p q
waitgone "Symbols and Charges Practice"

practise 1 1
typein "$practice" "x"
xdotool key Return
closerequest "$practice"
question=$(waitwindow "Information")
keys "$question" alt+n
waitgone "Information"
waitgone "Symbols and Charges Practice"

keys "$main" alt+x
waitexit
echo "e2e_practice: passed"
