#!/usr/bin/env bash
# No quiz is lost at quitting, in the real program under Xvfb from the keyboard. A new quiz
# showing: Alt+X from the quiz window asks "Do you want to save the quiz?", Cancel (Escape)
# stays with the quiz, No ends the program and saves nothing. A second run's quiz printed
# with its Save As cancelled: the main window's close request asks again, and Yes with a
# name in Save As saves it before the program ends.
#   e2e_exitquiz.sh KELVORA_BINARY WMCLOSE_BINARY
set -euo pipefail

program=$1
wmclose=$2
testname=e2e_exitquiz
source "$(dirname "$0")/e2elib.sh"

cd "$work"
ionlist sodium Na 1 calcium Ca 2 >kelvora.cat
ionlist sulfate SO4 2 chloride Cl 1 >kelvora.ani
export KELVORA_LPT1="$work/printer.out"

# newquiz: Quiz -> New, both limits 2, Done; the quiz window is in $quiz.
newquiz() {
  keys "$main" alt+q n
  limitsprompt 2 2
  heading=$(waitwindow "Quiz Heading - KELVORA\\.HED")
  keys "$heading" alt+d
  quiz=$(waitwindow "Untitled")
}
# savequestion: the question at quitting, in $question.
savequestion() {
  question=$(waitwindow "Information")
}

startprogram
newquiz
keys "$quiz" alt+x
savequestion
keys "$question" Escape
waitgone "Information"
waitfocus "$quiz"
kill -0 "$pid" 2>/dev/null || fail "Cancel ended the program"
keys "$quiz" alt+x
savequestion
keys "$question" alt+n
waitexit
ls ./*.quz >/dev/null 2>&1 && fail "No saved a quiz: $(ls)"

startprogram
newquiz
keys "$quiz" alt+p
prompt=$(waitwindow "Information")
keys "$prompt" Return
question=$(waitwindow "Information" "$prompt")
keys "$question" alt+y
save=$(waitwindow "File Save As")
keys "$save" Escape
waitgone "File Save As"
closerequest "$main"
savequestion
keys "$question" alt+y
save=$(waitwindow "File Save As")
typein "$save" "unit9"
xdotool key Return
waitexit
[ -s unit9.quz ] || fail "the quiz was not saved at quitting: $(ls)"
[ "$(quizlines unit9.quz | sed -n 1p)" = "" ] || fail "unit9.quz: $(quizlines unit9.quz)"
echo "e2e_exitquiz: passed"
