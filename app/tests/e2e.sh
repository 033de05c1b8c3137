#!/usr/bin/env bash
# The real program under Xvfb, driven from the keyboard as a teacher would: List -> Add an
# anion, List -> Sort, Quiz -> Print List, then Alt+x. Checks both ion list files and the
# printer's bytes, and that the program ended with 0.
#   e2e.sh KELVORA_BINARY
set -euo pipefail

program=$1
testname=e2e
source "$(dirname "$0")/e2elib.sh"

cd "$work"
ionlist sodium Na 1 calcium Ca 2 >kelvora.cat
ionlist sulfate SO4 2 chloride Cl 1 >kelvora.ani
export KELVORA_LPT1="$work/printer.out"

startprogram

# List -> Add: Anion, then the new ion.
keys "$main" alt+l a
dialog=$(waitwindow "Add Cation or Anion\\?")
keys "$dialog" alt+a Return
waitgone "Add Cation or Anion\\?"
dialog=$(waitwindow "Add Anion")
waitfocus "$dialog"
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
waitexit
# The window's size and place are kept in the user's configuration folder.
[ -s "$XDG_CONFIG_HOME/kelvora/kelvora.ini" ] || fail "no $XDG_CONFIG_HOME/kelvora/kelvora.ini"

ionlist calcium Ca 2 sodium Na 1 >expected.cat
ionlist chloride Cl 1 oxide O 2 sulfate SO4 2 >expected.ani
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
