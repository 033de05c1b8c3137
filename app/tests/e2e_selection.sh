#!/usr/bin/env bash
# The teacher's selection from the real program under Xvfb, from the keyboard alone:
# Selection -> Choose Ions, six cations checked with Space, the anions' Polyatomic button,
# 12 questions, OK; then Quiz from Selection, a heading, Print, a save, and the Answer Key.
# Checks selection.tsv, that the quiz asks only the chosen ions, and the key's printout.
#   e2e_selection.sh KELVORA_BINARY
set -euo pipefail

program=$1
testname=e2e_selection
source "$(dirname "$0")/e2elib.sh"

cd "$work"
ionlist sodium Na 1 calcium Ca 2 potassium K 1 "iron(II)" Fe 2 "iron(III)" Fe 3 \
  aluminium Al 3 lithium Li 1 >kelvora.cat
ionlist chloride Cl 1 sulfate SO4 2 nitrate NO3 1 oxide O 2 phosphate PO4 3 >kelvora.ani
cp kelvora.cat lists.before
export KELVORA_LPT1="$work/printer.out"

startprogram

keys "$main" alt+s i
choose=$(waitwindow "Choose Ions")
# The cation list has the keyboard: Space checks the row under the cursor, Down moves on.
keys "$choose" space Down space Down space Down space Down space Down space
# Tab: the cations' eight buttons, the anion list, then its All, None, Monatomic, Polyatomic.
xdotool key --delay 80 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
# On: More than one charge, the three charges, then the number of questions.
xdotool key --delay 80 Tab Tab Tab Tab Tab
xdotool type --delay 40 "12"
xdotool key Return
waitgone "Choose Ions"
waitfile selection.tsv "no selection.tsv: $(ls)"
printf 'list\tname\tsymbol\tcharge\nquestions\t12\n%s' \
  "$(printf 'cation\t%s\n' 'sodium	Na	1' 'calcium	Ca	2' 'potassium	K	1' 'iron(II)	Fe	2' \
    'iron(III)	Fe	3' 'aluminium	Al	3'
    printf 'anion\t%s\n' 'sulfate	SO4	2' 'nitrate	NO3	1' 'phosphate	PO4	3')" >expected.tsv
echo >>expected.tsv
cmp -s expected.tsv selection.tsv || fail "selection.tsv: $(cat -A selection.tsv)"

keys "$main" alt+s q
heading=$(waitwindow "Quiz Heading - KELVORA\\.HED")
typein "$heading" "Polyatomic ions"
keys "$heading" alt+d
quiz=$(waitwindow "Untitled")
keys "$quiz" alt+p
printandsave poly
waitfile poly.quz "no poly.quz: $(ls)"
quizlines poly.quz sub >lines.txt
[ "$(grep -c '^1 ' lines.txt)" -eq 12 ] || fail "not 12 questions: $(cat lines.txt)"
grep '^1 ' lines.txt | grep -Eqi 'chloride|oxide|lithium|Cl|Li' &&
  fail "an ion that was not chosen: $(cat lines.txt)"
[ "$(grep -c '^1 ' lines.txt | head -1)" -eq "$(grep '^1 ' lines.txt | sort -u | wc -l)" ] ||
  fail "a question asked twice: $(cat lines.txt)"
cmp -s lists.before kelvora.cat || fail "the cation list changed"

keys "$main" alt+q k
prompt=$(waitwindow "Information")
keys "$prompt" Return
waitgone "Information"
sleep 0.5
sed -e $'s/\033S\001//g' -e $'s/\033T//g' printer.out | tr -d '\r' >key.txt
grep -q '^Answer key$' key.txt || fail "no key: $(cat key.txt)"
grep -q '^Polyatomic ions$' key.txt || fail "the key is not the quiz's: $(cat key.txt)"
grep -Eq '^ *12\.' key.txt || fail "the key has no question 12: $(cat key.txt)"

keys "$main" alt+x
waitexit
echo "e2e_selection: passed"
