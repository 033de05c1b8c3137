#!/usr/bin/env bash
# The program in a teacher's language, under Xvfb from the keyboard, with no printer (the
# printouts are kept as PDFs in Printouts and read back with pdftotext): LANGUAGE=CODE and
# lists in that language (kelvora.lng). The menus are opened by their translated letters
# and the dialogs found by their translated captions; a practice run gets a wrong name, whose
# verdict and hint name the compound by the language's rule, and its printed report; a quiz
# and its answer key are printed. kelvora-tool's usage is in the language too. Every text
# looked for is read from the language's catalogue source (catalogue.py).
#   e2e_language.sh KELVORA_BINARY KELVORA_TOOL TSFOLDER CODE
# With KELVORA_E2E_SHOT set to a folder, screenshots of the menu, the verdict and the quiz
# are kept there (CODE-menu.png, CODE-verdict.png, CODE-quiz.png), with the printouts' text
# (CODE-report.txt, CODE-quiz.txt, CODE-key.txt).
set -euo pipefail

program=$1
tool=$2
tsfolder=$3
code=$4
testname="e2e_language $code"
typedelay=60
source "$(dirname "$0")/e2elib.sh"

ts=$tsfolder/kelvora_$code.ts
tr() { python3 "$(dirname "$0")/catalogue.py" "$ts" "$@" || fail "no translation of [$1] $2"; }
# A text as a pattern: the catalogue's texts hold ( ) . which grep -E reads as its own.
pattern() { sed 's/[][().*+?^$|\\]/\\&/g' <<<"$1"; }
shot() { [ -n "${KELVORA_E2E_SHOT:-}" ] && { sleep 0.5; import -window root "$KELVORA_E2E_SHOT/$code-$1.png"; } || true; }

# The ions, the answer typed with the words the wrong way round, and the compound's name by
# the language's rule.
case $code in
  es) cation='hierro(III)' anion=sulfato wrong='hierro(III) sulfato' compound='sulfato de hierro(III)' ;;
  fr) cation='fer(III)' anion=sulfate wrong='fer(III) sulfate' compound='sulfate de fer(III)' ;;
  de) cation='Eisen(III)' anion=Sulfat wrong='Sulfateisen(III)' compound='Eisen(III)-sulfat' ;;
  *) fail "no case for the language $code" ;;
esac

cd "$work"
ionlist "$cation" Fe 3 >kelvora.cat
ionlist "$anion" SO4 2 >kelvora.ani
printf '%s\n' "$code" >kelvora.lng
unset KELVORA_LPT1
mkdir bin
printf '#!/bin/sh\nexit 3\n' >bin/xdg-open  # no desktop viewer takes the PDFs
chmod +x bin/xdg-open
export PATH="$work/bin:$PATH"
export LANGUAGE=$code
# xdotool matches the translated titles, and grep the PDFs' text, as UTF-8 whatever the
# machine's locale is (C.UTF-8 is always there).
export LC_ALL=C.UTF-8

# Every text the test looks for, read first: a missing translation ends the test here.
information=$(tr platform Information)
limits=$(tr resources "Highest Cation and Anion")
quizmenu=$(tr resources "&Quiz" letter)
mainwindow=$(tr resources "Names and Formulas Practice")
practicemenu=$(tr resources "&Practice" letter)
practicewindow=$(tr resources "Symbols and Charges Practice")
reportletter=$(tr resources "Print Re&port" letter)
quitletter=$(tr resources "&Quit" letter)
nameprompt=$(tr resources "Name for Printing Results")
reportheading=$(tr practice "Symbols and Charges Practice Report for: ")
hintlabel=$(tr practice "Hint:")
rightlabel=$(tr practice "Right answer:")
newletter=$(tr resources "&New" letter)
headingwindow=$(tr quiz "Quiz Heading - %1")
headingwindow=${headingwindow//%1/KELVORA.HED}
doneletter=$(tr resources "&Done Editing Heading" letter)
printletter=$(tr resources "&Print" letter)
noletter=$(tr platform "&No" letter)
writeformulas=$(tr quiz "Write formulas for the following compounds: ")
writenames=$(tr quiz "Write names for the following compounds: ")
keyletter=$(tr resources "Answer &Key" letter)
keytitle=$(tr quiz "Answer key")

"$program" --no-title >"$work/stdout" 2>"$work/stderr" &
pid=$!
main=$(waitwindow "$(pattern "$mainwindow")")

# The Quiz menu, opened by its letter in the language.
keys "$main" "alt+$quizmenu"
shot menu
xdotool key Escape Escape

# Practice: the name asked first, answered with the words the wrong way round; then the
# formula; then Print Report.
keys "$main" "alt+$practicemenu"
dialog=$(waitwindow "$(pattern "$limits")")
typein "$dialog" 1
xdotool key Tab
xdotool type --delay 60 1
xdotool key Return
practice=$(waitwindow "$(pattern "$practicewindow")")
typein "$practice" "$wrong"
xdotool key Return
shot verdict
typein "$practice" "Fe2(SO4)3"
xdotool key Return
keys "$practice" "alt+$practicemenu" "$reportletter"
dialog=$(waitwindow "$(pattern "$nameprompt")")
typein "$dialog" Ann
xdotool key Tab
xdotool type --delay 60 Lee
xdotool key Return
prompt=$(waitwindow "$(pattern "$information")")
keys "$prompt" Return
told=$(waitwindow "$(pattern "$information")" "$prompt")
keys "$told" Return
waitgone "$(pattern "$information")"
report=$(ls Printouts/*.pdf 2>/dev/null | head -n 1)
[ -n "$report" ] || fail "no report in Printouts: $(ls -R)"
pdftotext -layout "$report" report.txt
for text in "$reportheading" "$hintlabel" "$rightlabel" "$compound" "$wrong"; do
  grep -qF "$(sed 's/ *$//' <<<"$text")" report.txt || fail "the report lacks \"$text\": $(cat report.txt)"
done
grep -qF "${reportheading% }Ann Lee" report.txt || grep -qF "${reportheading% } Ann Lee" report.txt ||
  fail "the report's heading: $(cat report.txt)"
rm -f Printouts/*.pdf
keys "$practice" "alt+$practicemenu" "$quitletter"
waitgone "$(pattern "$practicewindow")"

# A quiz of the one compound: Quiz New, the heading as it is, Print; not saved. Then its
# answer key.
keys "$main" "alt+$quizmenu" "$newletter"
dialog=$(waitwindow "$(pattern "$limits")")
typein "$dialog" 1
xdotool key Tab
xdotool type --delay 60 1
xdotool key Return
heading=$(waitwindow "$(pattern "$headingwindow")")
keys "$heading" "alt+$doneletter"
waitgone "$(pattern "$headingwindow")"
sleep 1
quiz=$(xdotool getwindowfocus)
shot quiz
keys "$quiz" "alt+$printletter"
prompt=$(waitwindow "$(pattern "$information")")
keys "$prompt" Return
told=$(waitwindow "$(pattern "$information")" "$prompt")
keys "$told" Return
question=$(waitwindow "$(pattern "$information")" "$told")
keys "$question" "alt+$noletter"
waitgone "$(pattern "$information")"
printed=$(ls Printouts/*.pdf 2>/dev/null | head -n 1)
[ -n "$printed" ] || fail "no quiz in Printouts: $(ls -R)"
pdftotext -layout "$printed" quiz.txt
# One of the two instructions, as the quiz draws which to ask; the name either way.
grep -qF "${writeformulas% }" quiz.txt ||
  grep -qF "${writenames% }" quiz.txt ||
  fail "the quiz's instructions are not in the language: $(cat quiz.txt)"
rm -f Printouts/*.pdf

keys "$main" "alt+$quizmenu" "$keyletter"
prompt=$(waitwindow "$(pattern "$information")")
keys "$prompt" Return
told=$(waitwindow "$(pattern "$information")" "$prompt")
keys "$told" Return
waitgone "$(pattern "$information")"
key=$(ls Printouts/*.pdf 2>/dev/null | head -n 1)
[ -n "$key" ] || fail "no answer key in Printouts: $(ls -R)"
pdftotext -layout "$key" key.txt
grep -qF "$keytitle" key.txt || fail "the key's title: $(cat key.txt)"
grep -qF "$compound" key.txt || fail "the key does not name $compound: $(cat key.txt)"

[ -n "${KELVORA_E2E_SHOT:-}" ] && for f in report quiz key; do cp "$f.txt" "$KELVORA_E2E_SHOT/$code-$f.txt"; done
keys "$main" alt+x
waitexit

# kelvora-tool's usage, in the language: its commands and options as they are, its words
# the language's.
usage=$(LANGUAGE=$code "$tool" 2>&1 || true)
english=$(LANGUAGE=C "$tool" 2>&1 || true)
grep -qF "kelvora-tool ions dump" <<<"$usage" || fail "kelvora-tool's usage lost its commands: $usage"
[ "$(head -n 1 <<<"$usage")" != "$(head -n 1 <<<"$english")" ] ||
  fail "kelvora-tool's usage is in English: $(head -n 2 <<<"$usage")"
echo "e2e_language $code: passed"
