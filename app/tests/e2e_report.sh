#!/usr/bin/env bash
# The practice report from the real program under Xvfb, with no printer (CUPS_SERVER names
# no print system): Practice with limits 1 and 1, the name question right and the formula
# question wrong, Practice -> Print Report with a name, so the report is kept as a PDF in
# Printouts; its page is read back with pdftotext: the name, the date, right, tried and
# percent, the miss with the student's answer, the right answer and the hint. results.tsv
# gets the line Print Results would write, and the score counts from 0 again (Quit asks
# nothing).
#   e2e_report.sh KELVORA_BINARY
set -euo pipefail

program=$1
testname=e2e_report
typedelay=60
source "$(dirname "$0")/e2elib.sh"

cd "$work"
ionlist calcium Ca 2 sodium Na 1 >kelvora.cat
ionlist chloride Cl 1 sulfate SO4 2 >kelvora.ani
unset KELVORA_LPT1
# No desktop viewer takes the PDF: the program says where it went.
mkdir bin
printf '#!/bin/sh\nexit 3\n' >bin/xdg-open
chmod +x bin/xdg-open
export PATH="$work/bin:$PATH"

startprogram
practise 1 1
typein "$practice" "calcium chloride"
xdotool key Return
typein "$practice" "CaCl"
xdotool key Return

keys "$practice" alt+p p
nameprompt Ann Lee
prompt=$(waitwindow "Information")
keys "$prompt" Return
told=$(waitwindow "Information" "$prompt")
keys "$told" Return
waitgone "Information"

pdf=$(ls Printouts/"Practice report "*.pdf 2>/dev/null | head -n 1)
[ -n "$pdf" ] || fail "no report in Printouts: $(ls -R)"
pdftotext -layout "$pdf" report.txt
grep -q '^ *Symbols and Charges Practice Report for: Ann Lee *$' report.txt ||
  fail "no heading with the name: $(cat report.txt)"
grep -qE '^ *Date: [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2} *$' report.txt ||
  fail "no date and time: $(cat report.txt)"
# pdftotext places words by their ink: the spaces between them are its own.
grep -qE '^ *Right: 1 +Tried: 2 +Percent: 50% *$' report.txt || fail "no score: $(cat report.txt)"
grep -qiE '^ *1\. +calcium chloride *$' report.txt || fail "the miss is not listed: $(cat report.txt)"
grep -qE '^ *Your answer: +CaCl *$' report.txt || fail "no student's answer: $(cat report.txt)"
grep -qE '^ *Right answer: +CaCl2 *$' report.txt || fail "no right answer: $(cat report.txt)"
grep -qE '^ *Hint: +[[:alpha:]]' report.txt || fail "no hint: $(cat report.txt)"

waitfile results.tsv "no results line"
line=$(tail -n 1 results.tsv)
[ "$(printf '%s' "$line" | cut -f2-5)" = $'Ann\tLee\t1\t2' ] || fail "results.tsv: $line"

# Printed: the score counts from 0, so Quit asks nothing.
keys "$practice" alt+p q
waitgone "Symbols and Charges Practice"
xdotool search --onlyvisible --name "^Information\$" >/dev/null 2>&1 && fail "Quit asked"
keys "$main" alt+x
waitexit
echo "e2e_report: passed"
