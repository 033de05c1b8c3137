#!/usr/bin/env bash
# A class set from the real program under Xvfb, from the keyboard: Quiz -> Class Set with
# limits and three versions, a typed heading, Done, OK at the printer prompt, Yes to saving
# and a name in Save As; then Quiz -> Answer Key of a quiz opened from one of the versions.
# Checks the three files and the keys' printout (the last printout is the device's bytes).
#   e2e_classset.sh KELVORA_BINARY
# With KELVORA_E2E_KEYS set, the keys' printout is kept there as plain text, to be read.
set -euo pipefail

program=$1
testname=e2e_classset
source "$(dirname "$0")/e2elib.sh"

# plain FILE: the printout without its subscript codes.
plain() { sed -e $'s/\033S\001//g' -e $'s/\033T//g' "$1" | tr -d '\r'; }

cd "$work"
ionlist sodium Na 1 calcium Ca 2 potassium K 1 >kelvora.cat
ionlist chloride Cl 1 oxide O 2 sulfate SO4 2 >kelvora.ani
export KELVORA_LPT1="$work/printer.out"

startprogram

keys "$main" alt+q s
limitsprompt 3 3
versions=$(waitwindow "Class Set")
typein "$versions" "3"
xdotool key Return
waitgone "Class Set"

heading=$(waitwindow "Quiz Heading - KELVORA\\.HED")
typein "$heading" "Unit 4"
keys "$heading" alt+d
printandsave period3
# Told which files the set is saved as, before they are written.
notice=$(waitwindow "Information")
keys "$notice" Return
for v in a b c; do waitfile "period-$v.quz" "no period-$v.quz: $(ls)"; done
[ -e period-d.quz ] && fail "a fourth version"
[ -e period3.quz ] && fail "a file for the whole set"

for v in a b c; do
  quizlines "period-$v.quz" >"$v.txt"
  V=${v^^}
  [ "$(sed -n 1p "$v.txt")" = "Unit 4" ] || fail "$v: first line $(sed -n 1p "$v.txt")"
  [ "$(sed -n 2p "$v.txt")" = "Version $V" ] || fail "$v: second line $(sed -n 2p "$v.txt")"
done
cmp -s a.txt b.txt && fail "versions A and B are the same"
cmp -s b.txt c.txt && fail "versions B and C are the same"

# The last printout is the answer keys, one per version.
waitfile printer.out
plain printer.out >keys.txt
[ "$(grep -c '^Answer key$' keys.txt)" -eq 3 ] || fail "keys: $(cat keys.txt)"
for V in A B C; do grep -q "^Version $V\$" keys.txt || fail "no key of version $V"; done
if [ -n "${KELVORA_E2E_KEYS:-}" ]; then cp keys.txt "$KELVORA_E2E_KEYS"; fi

# Answer Key of version B, opened.
openquiz period-b.quz
# The quiz window covers the main window: it is put away first, and the key is still the
# opened quiz's.
keys "$opened" alt+d
waitgone ".*period-b\\.quz"
keys "$main" alt+q k
prompt=$(waitwindow "Information")
keys "$prompt" Return
waitgone "Information"
sleep 0.5
plain printer.out >key.txt
[ "$(grep -c '^Answer key$' key.txt)" -eq 1 ] || fail "key: $(cat key.txt)"
grep -q '^Version B$' key.txt || fail "the key is not version B's: $(cat key.txt)"

keys "$main" alt+x
waitexit
echo "e2e_classset: passed"
