#!/usr/bin/env bash
# A damaged quiz opened again and again in the real program under Xvfb: each time the
# "Only part of the quiz file could be read" Warning comes up over the quiz window it opens,
# it must have the keyboard at once (the test never gives it the focus) and close on Enter,
# Escape or Space; the quiz window is then put away with Don't Print.
#   e2e_damagedquiz.sh KELVORA_BINARY [OPENS]
set -euo pipefail

program=$1
opens=${2:-20}
testname=e2e_damagedquiz
source "$(dirname "$0")/e2elib.sh"

# quizline SUB TEXT: one quiz line item: type 202, TEXT in 111 bytes, the subscript flag.
quizline() {
  word 202
  printf '%s' "$2"
  head -c $((111 - ${#2})) /dev/zero
  printf "\\x$(printf %02x "$1")"
}

cd "$work"
ionlist sodium Na 1 >kelvora.cat
ionlist chloride Cl 1 >kelvora.ani
# Three lines announced, two whole and the third cut in its text.
{
  word 50
  word 3
  word 10
  word 5
  quizline 0 "Unit 1 Quiz"
  quizline 1 "NaCl"
  quizline 0 "sodium chloride"
} >whole.quz
head -c $((8 + 2 * 114 + 20)) whole.quz >damaged.quz

startprogram
answers=(Return Escape space)
for ((i = 0; i < opens; i++)); do
  openquiz damaged.quz
  warning=$(waitwindow "Warning")
  keys "$warning" "${answers[i % ${#answers[@]}]}"
  waitgone "Warning"
  keys "$opened" alt+d
  waitgone "$work/damaged\\.quz"
done
keys "$main" alt+x
waitexit
echo "e2e_damagedquiz: $opens opens passed"
