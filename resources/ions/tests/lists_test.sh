#!/usr/bin/env bash
# The default lists of each language as built: read back by kelvora-tool ions dump they are
# their tables exactly, accents and all, stored as Windows-1252; they hold the US English
# lists' ions in the same order with the same symbols and charges; and their names fit a
# compound's stored name in any language's order.
#   lists_test.sh KELVORA_TOOL BUILT_RESOURCES TABLES LANGUAGE...
set -uo pipefail
tool=$1 built=$2 tables=$3
shift 3
failures=0
fail() {
  echo "lists: $*" >&2
  failures=$((failures + 1))
}
# The table's rows numbered as the dump numbers them.
rows() { grep -v '^#' "$1" | grep . | awk '{ print NR "\t" $0 }'; }
dump() { "$tool" ions dump "$1" | tail -n +2; }

# A few names per language as its textbooks write them: a list built from the wrong table,
# or with its accents lost on the way, misses them.
declare -A expected=(
  [en_GB]=$'Aluminium\nCaesium\nIron(III)\nSulphate\nSulphite\nHydrogen Sulphate\nThiosulphate'
  [es]=$'sodio\nhierro(III)\nestaño(IV)\nníquel(II)\ncloruro\nóxido\nsulfato\nhidrogenocarbonato\nhidróxido'
  [fr]=$'sodium\nfer(III)\nétain(II)\nmanganèse(II)\ncésium\nchlorure\nsulfate\nhydrogénocarbonate\nacétate'
  [de]=$'Natrium\nEisen(III)\nQuecksilber(II)\nChlorid\nSulfat\nHydrogencarbonat\nDihydrogenphosphat'
)
for file in kelvora.cat kelvora.ani; do
  case $file in kelvora.cat) table=cations.tsv ;; *) table=anions.tsv ;; esac
  us=$(dump "$built/$file") || fail "cannot dump the US English $file"
  [ "$(wc -l <<<"$us")" -ge 30 ] || fail "the US English $file holds too few ions"
  for language in "$@"; do
    list=$built/$language/$file
    [ -f "$list" ] || { fail "no $language/$file is built"; continue; }
    got=$(dump "$list") || { fail "cannot dump $language/$file"; continue; }
    [ "$got" = "$(rows "$tables/$language/$table")" ] ||
      fail "$language/$file does not read back as its table: $(diff <(rows "$tables/$language/$table") <(echo "$got") | head -5)"
    [ "$(cut -f1,3,4 <<<"$got")" = "$(cut -f1,3,4 <<<"$us")" ] ||
      fail "$language/$file has other ions than the US English $file: $(diff <(cut -f1,3,4 <<<"$us") <(cut -f1,3,4 <<<"$got") | head -5)"
  done
done
for language in "$@"; do
  names=$(dump "$built/$language/kelvora.cat"; dump "$built/$language/kelvora.ani")
  names=$(cut -f2 <<<"$names")
  while IFS= read -r name; do
    grep -qxF "$name" <<<"$names" || fail "$language has no ion named $name"
  done <<<"${expected[$language]}"
done

# On disk a name is Windows-1252: one byte for an accented letter ("é" is E9), none of
# UTF-8's two-byte forms.
grep -qaF "hydrog"$'\xe9'"nocarbonate" "$built/fr/kelvora.ani" ||
  fail "fr/kelvora.ani does not hold hydrogénocarbonate in Windows-1252"
grep -qaF "esta"$'\xf1'"o(II)" "$built/es/kelvora.cat" ||
  fail "es/kelvora.cat does not hold estaño(II) in Windows-1252"
for language in "$@"; do
  for file in kelvora.cat kelvora.ani; do
    LC_ALL=C grep -qaP '[\xC2-\xC3][\x80-\xBF]' "$built/$language/$file" &&
      fail "$language/$file holds UTF-8 where Windows-1252 belongs"
  done
done

# A compound's stored name holds 41 characters: the longest cation and the longest anion,
# joined by " de " (the longest joining of the languages' rules), must fit.
for language in "" "$@"; do
  longest() { dump "$built/${language:+$language/}$1" | cut -f2 | iconv -f UTF-8 -t WINDOWS-1252 |
    awk '{ if (length($0) > n) n = length($0) } END { print n }'; }
  joined=$(($(longest kelvora.cat) + $(longest kelvora.ani) + 4))
  [ "$joined" -le 41 ] || fail "${language:-US English}: a compound's name can take $joined characters"
done

[ "$failures" -eq 0 ] || exit 1
echo "lists: passed"
