/*
 * Marks a typed answer to a question that shows an ionic compound's formula and asks its name, or
 * shows the name and asks the formula. The judge method finds the cation and anion pairs behind
 * the shown text, accepts what those pairs yield, and otherwise asks namehint or formulahint about
 * each pair, keeping the fault that ranks first. Names are compared only after namekey has folded
 * them; the name maps filled in the constructor hold such keys, so a lookup must use a key too.
 * Formulas are compared as written, letter case included. The hint methods test for faults in a
 * fixed order and return at the first match, so moving a test changes which fault the student is
 * told about.
 */
#include "practice/judge.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <tuple>

#include "chem/formula.h"
#include "chem/naming.h"
#include "chem/nomenclature.h"
#include "chem/spellings.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/ion.h"
#include "data/text.h"

namespace {

// Keeps the text up to its first NUL. With no NUL, find gives npos and substr returns the whole
// text.
std::string stored(const std::string& text) {
  return text.substr(0, text.find('\0'));
}

// Only ASCII digits pass, and an empty text fails. A sign or a blank fails too, which lets
// readhalf hand the text to std::stoi.
bool isdigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isupper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool islower(char c) {
  return c >= 'a' && c <= 'z';
}
// Changes ASCII capitals only; accented letters of the code page pass through unchanged.
char asciilower(char c) {
  return isupper(c) ? static_cast<char>(c + 32) : c;
}
// Raises the first letter only when it is a small ASCII one, so a text that begins with a digit, a
// capital or an accented letter comes back as it was.
std::string capitalized(std::string text) {
  if (!text.empty() && islower(text[0])) text[0] = static_cast<char>(text[0] - 32);
  return text;
}

// The number stands before the sign, as chemists write it: a size of 2 with '+' gives "2+". The
// sign comes from the caller, who knows which list the ion belongs to.
std::string chargetext(int charge, char sign) {
  return std::to_string(chargesize(charge)) + sign;
}

// A formula never holds a blank: "Na2 SO4" is Na2SO4.
std::string withoutblanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (!isblankchar(c)) out += c;
  return out;
}

// The half of a formula that `symbol` taken `count` times makes, as the formula rule
// writes it: SO4, (SO4)3, [Fe(CN)6].
std::string halfof(std::string_view symbol, int count) {
  // The count is passed as the charge of an empty partner and 1 as the symbol's own charge.
  // Charges cross over into counts, and with a 1 there is nothing to cancel, so the symbol is
  // taken exactly `count` times.
  return makeformula(symbol, 1, "", count);
}

// How a half of a formula encloses its symbol.
enum class TWrap { none, paren, bracket };

// The symbol itself is tested first, so a symbol that begins with a bracket of its own still
// counts as not enclosed. For SO4, the half "(SO4)3" gives paren and "SO4" gives none.
TWrap wrapof(std::string_view half, std::string_view symbol) {
  if (half.starts_with(symbol)) return TWrap::none;
  return half.starts_with('[') ? TWrap::bracket : TWrap::paren;
}

// One ion of a formula as typed: its symbol, maybe enclosed, maybe with a count.
struct THalf {
  // Stays 1 when no count is typed, so "Na" and "Na1" read alike.
  int count = 1;
  TWrap wrap = TWrap::none;
};

// `text` read as the ion `symbol`: "(symbol)", "[symbol]" or "symbol", then nothing or a
// count from 1.
std::optional<THalf> readhalf(std::string_view text, std::string_view symbol) {
  // An empty symbol would match the start of every text, and a bare number would then read as an
  // ion.
  if (symbol.empty()) return std::nullopt;
  THalf half;
  std::string_view rest;
  // The length test must come first: it makes front() and the index of the closing sign valid. The
  // two signs must belong together, so "(SO4]" is not enclosed.
  const bool enclosed = text.size() >= symbol.size() + 2 &&
                        text.substr(1, symbol.size()) == symbol &&
                        ((text.front() == '(' && text[symbol.size() + 1] == ')') ||
                         (text.front() == '[' && text[symbol.size() + 1] == ']'));
  if (enclosed) {
    half.wrap = text.front() == '(' ? TWrap::paren : TWrap::bracket;
    rest = text.substr(symbol.size() + 2);
  } else if (text.starts_with(symbol)) {
    // What remains depends on the symbol asked for: "O2" read as O leaves the count 2, while read
    // as O2 it leaves nothing and counts 1.
    rest = text.substr(symbol.size());
  } else {
    return std::nullopt;
  }
  if (rest.empty()) return half;
  // Three digits at most keep the number far inside the range of int, so std::stoi cannot throw.
  if (rest.size() > 3 || !isdigits(rest)) return std::nullopt;
  half.count = std::stoi(std::string(rest));
  // "0" and "00" are refused, while "02" reads as 2.
  if (half.count == 0) return std::nullopt;
  return half;
}

// The symbol that `text` holds when read as one ion, longest reading first, if it is one of
// `symbols`.
std::optional<std::string> knownsymbol(std::string_view text,
                                       const std::unordered_multimap<std::string, int>& symbols) {
  // Candidates in the order they are tried. For "O2" they are "O2" and then "O", so a listed O2
  // wins over O taken twice. For "(SO4)3" the enclosed "SO4" comes before the readings that keep
  // the parentheses.
  std::vector<std::string_view> readings;
  for (auto [open, shut] : {std::pair{'(', ')'}, {'[', ']'}}) {
    // The last closing sign is the one sought, so signs inside the symbol stay part of it:
    // "[Fe(CN)6]3" gives "Fe(CN)6". A pair with nothing inside it is skipped.
    const std::size_t close = text.rfind(shut);
    if (text.starts_with(open) && close != std::string_view::npos && close > 1 &&
        (close + 1 == text.size() || isdigits(text.substr(close + 1))))
      readings.push_back(text.substr(1, close - 1));
  }
  for (std::size_t digits = 0; digits <= 3 && digits < text.size(); ++digits) {
    // Once the ending holds something other than a digit, so does each longer ending, and the
    // search can stop. At least one character is left for the symbol.
    if (digits > 0 && !isdigits(text.substr(text.size() - digits))) break;
    readings.push_back(text.substr(0, text.size() - digits));
  }
  // The reading is looked up as written, letter case included, and the symbol comes back without
  // its count or enclosure. The caller looks it up again, because several ions may share it.
  for (std::string_view reading : readings)
    if (symbols.count(std::string(reading))) return std::string(reading);
  return std::nullopt;
}

// A name with its Roman numeral (or the letters, digits or "+" in its parentheses) taken off;
// "" for the numeral when the name has none. `bare`: the numeral was typed as a word of its
// own without parentheses ("iron 3+", "iron iii").
struct TNumbered {
  std::string base;
  std::string numeral;
  bool bare = false;
};
// Wider than Roman numerals on purpose of splitting: "iron(abc)" still yields its base, so
// namehint can say that the numeral is wrong. A blank or a hyphen inside the parentheses prevents
// the split.
bool isnumeralchar(char c) {
  return islower(c) || isupper(c) || (c >= '0' && c <= '9') || c == '+';
}
// Expects folded text, since only small i, v and x count as Roman. "iii", "3" and "3+" pass, while
// "+" alone fails because no digit is left once it is removed. The order of the Roman letters is
// not checked.
bool isromanorcharge(std::string_view word) {
  const bool roman = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return c == 'i' || c == 'v' || c == 'x';
  });
  std::string_view digits = word;
  if (digits.ends_with('+')) digits.remove_suffix(1);
  return roman || isdigits(digits);
}
// With `typed` set, a last word that looks like a numeral is split off first: "iron iii" becomes
// "iron" and "iii" with bare true. Otherwise only a closing parenthesis at the very end marks a
// numeral. A name without one comes back whole, with an empty numeral.
TNumbered splitnumeral(const std::string& name, bool typed = false) {
  if (typed) {
    const std::size_t blank = name.rfind(' ');
    if (blank != std::string::npos && blank > 0 && isromanorcharge(name.substr(blank + 1)))
      return {name.substr(0, blank), name.substr(blank + 1), true};
  }
  const std::size_t open = name.rfind('(');
  if (name.empty() || name.back() != ')' || open == std::string::npos || open == 0)
    return {name, ""};
  std::string numeral = name.substr(open + 1, name.size() - open - 2);
  if (numeral.empty() || !std::all_of(numeral.begin(), numeral.end(), isnumeralchar))
    return {name, ""};
  // Blanks before the parenthesis go as well, so "Iron (III)" and "Iron(III)" share the base
  // "Iron".
  std::string base = name.substr(0, open);
  while (!base.empty() && base.back() == ' ') base.pop_back();
  return {base, numeral};
}

// The stored name without its Roman numeral: "Iron" for "Iron(III)".
std::string basename(const std::string& name) {
  return splitnumeral(name).base;
}

// Reads from right to left and subtracts a letter smaller than the largest one already seen: for
// "iv", 5 is added and then 1 taken away, giving 4. Folded text is expected. An empty numeral or
// any other character, as in "3+" or "III", gives 0, which callers take to mean no Roman value.
int romanvalue(std::string_view numeral) {
  int total = 0, previous = 0;
  for (auto it = numeral.rbegin(); it != numeral.rend(); ++it) {
    int value = 0;
    switch (*it) {
      case 'i':
        value = 1;
        break;
      case 'v':
        value = 5;
        break;
      case 'x':
        value = 10;
        break;
      default:
        return 0;
    }
    total += value < previous ? -value : value;
    previous = std::max(previous, value);
  }
  return total;
}

// Edits between two texts, a swap of neighbours counting as one; stops counting past 3.
int distance(std::string_view a, std::string_view b) {
  // A difference in length of four or more needs at least four edits, so the table can be skipped.
  // The result 3 means three or more.
  if (a.size() > b.size() + 3 || b.size() > a.size() + 3) return 3;
  const std::size_t n = a.size(), m = b.size();
  // Entry d[i][j] is the cost of turning the first i letters of a into the first j of b. Row and
  // column 0 are the costs of deleting or inserting everything.
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= m; ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // Two neighbours in exchanged places cost one edit on top of the texts before them: "oixde"
      // is 1 away from "oxide", not 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return std::min(d[n][m], 3);
}

// The order in which a hint wins when several pairs give the shown text: the fault a
// teacher names first.
int rank(THint hint) {
  // A lower number wins. Hints without a case of their own rank 10, the highest number, so under
  // the strict comparison in judge they can never displace another hint.
  switch (hint) {
    case THint::lettercase:
      return 0;
    case THint::charges:
      return 1;
    case THint::lowestterms:
      return 2;
    case THint::parentheses:
      return 3;
    case THint::order:
      return 4;
    case THint::classical:
      return 5;
    case THint::prefix:
      return 6;
    case THint::roman:
      return 7;
    case THint::ion:
      return 8;
    case THint::spelling:
      return 9;
    default:
      return 10;
  }
}

// Picks the lowest list index among equal keys, because an unordered multimap promises no list
// order within them. Gives -1 when the key is absent.
int firstof(const std::unordered_multimap<std::string, int>& map, const std::string& key) {
  int first = -1;
  auto [from, to] = map.equal_range(key);
  for (auto it = from; it != to; ++it)
    if (first < 0 || it->second < first) first = it->second;
  return first;
}

// The words of a folded name with the Greek prefixes taken off in every way they can be:
// each reading that drops at least one.
std::vector<std::string> withoutprefixes(const std::string& typed) {
  // One entry for each word: the word as typed at position 0, then what remains after each prefix
  // that fits. A remainder must have at least two letters, so a word is not used up by its prefix.
  std::vector<std::vector<std::string>> choices;
  // The bound includes typed.size(), so a trailing blank gives an empty last word. When no blank
  // is left, the end of the text serves as one, and the step past it ends the loop.
  for (std::size_t at = 0; at <= typed.size();) {
    const std::size_t blank = std::min(typed.find(' ', at), typed.size());
    const std::string word = typed.substr(at, blank - at);
    std::vector<std::string> ways{word};
    for (std::string_view prefix : greekprefixes())
      if (word.size() > prefix.size() + 1 && word.starts_with(prefix))
        ways.push_back(word.substr(prefix.size()));
    choices.push_back(std::move(ways));
    at = blank + 1;
  }
  std::vector<std::string> out;
  // The readings multiply with each word, so a name of more than four words is not tried at all.
  if (choices.size() > 4) return out;
  std::vector<std::size_t> pick(choices.size(), 0);
  for (;;) {
    // Counts through the choices like an odometer, the first word turning fastest. It advances
    // before it builds a reading, so the combination of all zeros, the name as typed, is left out.
    // For "disodium oxide", if only "di" fits, the picks go from (0,0) to (1,0), which gives
    // "sodium oxide", and then every wheel has rolled over and the loop ends.
    std::size_t i = 0;
    while (i < pick.size() && ++pick[i] == choices[i].size()) pick[i++] = 0;
    if (i == pick.size()) break;
    std::string reading;
    for (std::size_t w = 0; w < pick.size(); ++w) reading += (w ? " " : "") + choices[w][pick[w]];
    out.push_back(std::move(reading));
  }
  return out;
}

}  // namespace

namespace {

// The names of the list joined as alternatives: "Lead(II) or Lead(IV)".
std::string alternatives(const std::vector<std::string>& names) {
  // Joined from the left, so with three names the text so far becomes %1 and the next name %2. An
  // empty list gives an empty text.
  std::string out;
  for (const std::string& name : names)
    out = out.empty() ? name : fill(ansitext(ktr("judge", "%1 or %2")), {out, name});
  return out;
}

// The ways a typed name (as namekey gives it) reads as a cation's part and an anion's part
// by the language's rule, in the order they stand in it.
struct TParts {
  std::string cation, anion;
};
// Lists candidates only: nothing here checks that a part is a known ion, so callers compare the
// parts with names. A name without the language's joint gives an empty list.
std::vector<TParts> partsof(const std::string& typed, TNameLanguage language) {
  std::vector<TParts> out;
  switch (language) {
    case TNameLanguage::english:
      // Every blank is tried because either part may have several words: "sodium hydrogen
      // phosphate" gives "sodium" with "hydrogen phosphate", and "sodium hydrogen" with
      // "phosphate".
      for (std::size_t blank = typed.find(' '); blank != std::string::npos;
           blank = typed.find(' ', blank + 1))
        out.push_back({typed.substr(0, blank), typed.substr(blank + 1)});
      break;
    case TNameLanguage::spanish:
    case TNameLanguage::french:
      // The anion stands first in these languages, so the text after the joint is the cation's
      // part: "sulfate de fer(ii)" gives the cation "fer(ii)" and the anion "sulfate".
      for (std::string_view joint : {std::string_view(" de "), std::string_view(" d'")}) {
        if (language == TNameLanguage::spanish && joint == " d'") continue;
        for (std::size_t at = typed.find(joint); at != std::string::npos;
             at = typed.find(joint, at + 1))
          out.push_back({typed.substr(at + joint.size()), typed.substr(0, at)});
      }
      break;
    case TNameLanguage::german:
      // One word: every cut, a hyphen or a blank at it going with the cation's part.
      for (std::size_t k = 1; k < typed.size(); ++k) {
        // A cut in front of the joint would leave it on the anion's part. The next cut covers the
        // case: "eisen(iii)-sulfat" cut before the s gives "eisen(iii)-", which loses its hyphen
        // below.
        if (typed[k] == '-' || typed[k] == ' ') continue;
        std::string cation = typed.substr(0, k);
        if (cation.size() > 1 && (cation.back() == '-' || cation.back() == ' ')) cation.pop_back();
        out.push_back({std::move(cation), typed.substr(k)});
      }
      break;
  }
  return out;
}

// `text` without its blanks and hyphens: a German name as its letters.
std::string lettersof(std::string_view text) {
  // Parentheses and numerals stay, so "eisen(iii)-sulfat" becomes "eisen(iii)sulfat".
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '-') out += c;
  return out;
}

// A French name with every "d'" written "de ", to compare two names but for their elision.
std::string unelided(std::string text) {
  replaceall(text, " d'", " de ");
  return text;
}

// The endings of an oxoanion with one oxygen more and one fewer: English sulfate and
// sulfite, Spanish sulfato and sulfito, German Sulfat and Sulfit.
std::pair<std::string_view, std::string_view> oxoendings(TNameLanguage language) {
  // French shares the default endings with English. Within each pair both endings have the same
  // length, and namehint relies on that when it cuts either one off by the length of the first.
  switch (language) {
    case TNameLanguage::spanish:
      return {"ato", "ito"};
    case TNameLanguage::german:
      return {"at", "it"};
    default:
      return {"ate", "ite"};
  }
}

}  // namespace

// Turns a name into the form in which two names are compared, so both sides of a comparison need
// the same language and the same `common`. The steps build on one another: folding first, then
// apostrophes, then blanks around parentheses, and last the spelling key, which sees tidy text.
// `common` has an effect in English only.
std::string namekey(std::string_view name, TNameLanguage language, bool common) {
  std::string folded = foldname(name);
  if (language == TNameLanguage::french) {
    // The typographic apostrophe is the apostrophe, and "d' aluminium" is "d'aluminium".
    replaceall(folded, "\x92", "'");
    // Has to follow the replacement above, so that a typographic apostrophe with a blank after it
    // is closed up as well.
    replaceall(folded, "' ", "'");
  }
  std::string tidy;
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const char c = folded[i];
    // No blank before a parenthesis or inside one: "iron ( III )" is "iron(iii)".
    if (c == ' ' && ((i + 1 < folded.size() && (folded[i + 1] == '(' || folded[i + 1] == ')')) ||
                     (!tidy.empty() && tidy.back() == '(')))
      continue;
    // Traced in English: "iron (iii)sulfate" loses the blank before the parenthesis and gains one
    // after it, giving "iron(iii) sulfate", the key that the properly spaced name has too.
    tidy += c;
    // German runs on after the numeral ("Eisen(III)-sulfat"); the others leave a blank.
    if (c == ')' && i + 1 < folded.size() && folded[i + 1] != ' ' &&
        language != TNameLanguage::german)
      tidy += ' ';
  }
  // The British, IUPAC and common spellings are English ones.
  return language == TNameLanguage::english ? spellingkey(tidy, common) : tidy;
}

// The code is not always the enumerator's name: lettercase gives "case" and lowestterms gives
// "lowest-terms". No hint gives an empty text.
std::string_view hintcode(THint hint) {
  switch (hint) {
    case THint::none:
      return "";
    case THint::charges:
      return "charges";
    case THint::parentheses:
      return "parentheses";
    case THint::lowestterms:
      return "lowest-terms";
    case THint::lettercase:
      return "case";
    case THint::order:
      return "order";
    case THint::ion:
      return "ion";
    case THint::roman:
      return "roman";
    case THint::spelling:
      return "spelling";
    case THint::prefix:
      return "prefix";
    case THint::classical:
      return "classical";
    case THint::other:
      return "other";
  }
  return "";
}

TJudge::TJudge(const TCollection& cations, const TCollection& anions, const TSelection& within,
               TNameLanguage language)
    : TJudge(cations, anions, within.cationreach(), within.anionreach(), language) {
  // A constructor that delegates cannot initialize members of its own, so the selection is set
  // here. The two reaches only bound the index; judge needs the selection itself to drop pairs
  // inside those bounds that it does not hold.
  Within = within;
}

// A count of -1 means no limit.
TJudge::TJudge(const TCollection& cations, const TCollection& anions, TNameLanguage language)
    : TJudge(cations, anions, -1, -1, language) {}

TJudge::TJudge(const TCollection& cations, const TCollection& anions, int cationcount,
               int anioncount, TNameLanguage language)
    : Cations(cations),
      Anions(anions),
      Language(language),
      Index(cations, anions, cationcount, anioncount, language) {
  // A second index over the full lists is built only when a count really cuts one of them short.
  // Otherwise Index spans both lists already.
  const bool limited = (cationcount >= 0 && cationcount < cations.Count()) ||
                       (anioncount >= 0 && anioncount < anions.Count());
  if (limited) Whole.emplace(cations, anions, language);
  // The maps cover the full lists even when the index is limited, so a hint can name an ion
  // outside the selection. Symbols go in as stored because their letter case matters, names as
  // keys. They are multimaps because ions may share a symbol or a name.
  for (int i = 0; i < cations.Count(); ++i) {
    CationSymbols.emplace(stored(cations.at<Tion>(i)->symbol), i);
    CationNames.emplace(key(cations.at<Tion>(i)->name), i);
  }
  for (int i = 0; i < anions.Count(); ++i) {
    AnionSymbols.emplace(stored(anions.at<Tion>(i)->symbol), i);
    AnionNames.emplace(key(anions.at<Tion>(i)->name), i);
  }
}

std::string TJudge::key(std::string_view name, bool common) const {
  return namekey(name, Language, common);
}

std::string TJudge::symbolnames(const std::unordered_multimap<std::string, int>& bysymbol,
                                const TCollection& list, const std::string& symbol) const {
  std::vector<int> found;
  auto [from, to] = bysymbol.equal_range(symbol);
  for (auto it = from; it != to; ++it) found.push_back(it->second);
  // The map gives equal keys in no promised order; sorting the indices makes the sentence follow
  // the list. A name found twice is mentioned once, and an unknown symbol gives an empty text.
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (int i : found) {
    std::string name = stored(list.at<Tion>(i)->name);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return alternatives(names);
}

// Right but for letter case: names each symbol written in the wrong case, an ion's whole
// symbol when more than one of its elements is ("cucn": Cu and CN).
TJudge::THinted TJudge::casehint(const std::string& cs, const std::string& as, int r1, int r2,
                                 std::string_view answer) const {
  // The halves are built apart so that the border between them is known, at ch.size(). Once the
  // answer has passed the test below, it has the same length and the same letters as the right
  // formula, so one position serves for both texts.
  const std::string ch = halfof(cs, r1), ah = halfof(as, r2);
  const std::string right = ch + ah;
  if (answer.size() != right.size() || answer == right ||
      !std::equal(answer.begin(), answer.end(), right.begin(),
                  [](char a, char b) { return asciilower(a) == asciilower(b); }))
    return {THint::none, ""};
  std::vector<std::string> meant, typed;
  bool small = false, capital = false;  // wrong small letters, wrong capitals
  for (auto [from, to, symbol] :
       {std::tuple{std::size_t{0}, ch.size(), &cs}, {ch.size(), right.size(), &as}}) {
    std::vector<std::pair<std::size_t, std::size_t>> wrong;  // elements: start, end
    for (std::size_t i = from; i < to;) {
      // Digits, parentheses and small letters outside an element are stepped over; an element runs
      // from its capital through the small letters after it.
      if (!isupper(right[i])) {
        ++i;
        continue;
      }
      std::size_t end = i + 1;
      while (end < to && islower(right[end])) ++end;
      bool bad = false;
      for (std::size_t k = i; k < end; ++k)
        if (answer[k] != right[k]) {
          // The kind of fault is read from the right letter: where a capital belongs, a small
          // letter was typed, and the reverse. "NACL" for NaCl sets only `capital`, and names Na
          // and Cl against NA and CL.
          bad = true;
          (isupper(right[k]) ? small : capital) = true;
        }
      if (bad) wrong.emplace_back(i, end);
      i = end;
    }
    if (wrong.size() > 1) {
      // Searching from the start of the half steps over an opening parenthesis. For "mg(oh)2" the
      // second half starts at 2 and OH is found at 3, so "oh" is quoted from the answer.
      const std::size_t at = right.find(*symbol, from);
      meant.push_back(*symbol);
      typed.emplace_back(answer.substr(at, symbol->size()));
    } else if (wrong.size() == 1) {
      meant.push_back(right.substr(wrong[0].first, wrong[0].second - wrong[0].first));
      typed.emplace_back(answer.substr(wrong[0].first, wrong[0].second - wrong[0].first));
    }
  }
  // A wrong letter outside any element ("e" where a symbol begins small) names nothing.
  if (meant.empty()) return {THint::none, ""};
  // A half adds at most one entry to both lists, so there are one or two entries and the lists
  // stay in step.
  const bool two = meant.size() > 1;
  std::string sentence;
  if (small && capital)
    sentence = two ? ktr("judge",
                         "A symbol is a capital letter and its small letters: write %1 and %2, "
                         "not %3 and %4.")
                   : ktr("judge",
                         "A symbol is a capital letter and its small letters: write %1, "
                         "not %2.");
  else if (small)
    sentence =
        two ? ktr("judge", "A symbol starts with a capital letter: write %1 and %2, not %3 and %4.")
            : ktr("judge", "A symbol starts with a capital letter: write %1, not %2.");
  else
    sentence =
        two ? ktr("judge", "A capital letter starts a new symbol: write %1 and %2, not %3 and %4.")
            : ktr("judge", "A capital letter starts a new symbol: write %1, not %2.");
  return {THint::lettercase,
          two ? fill(ansitext(sentence), {meant[0], meant[1], typed[0], typed[1]})
              : fill(ansitext(sentence), {meant[0], typed[0]})};
}

// The symbols are parameters and not taken from the pair, because judge also tries other writings
// of the same ions. Each cut of the answer leaves both sides with at least one character. An
// answer shorter than two characters that is not a mere case fault falls through every test to the
// default hint.
TJudge::THinted TJudge::formulahint(TPair pair, const std::string& cs, const std::string& as,
                                    std::string_view answer) const {
  const Tion& cation = *Cations.at<Tion>(pair.cation);
  const Tion& anion = *Anions.at<Tion>(pair.anion);
  const std::string cn = stored(cation.name), an = stored(anion.name);
  const int cc = chargesize(cation.charge), ca = chargesize(anion.charge);
  // Crosses the charges and reduces them: 3 and 2 give the counts 2 and 3, as in Al2(SO4)3, while
  // 2 and 2 give 1 and 1. At least one charge must differ from zero, or g would be a zero divisor.
  const int g = std::gcd(cc, ca);
  const int r1 = ca / g, r2 = cc / g;  // the counts of the right formula
  const std::string right = halfof(cs, r1) + halfof(as, r2);

  // Comes first because the readings below match letter case exactly and would not recognize a
  // symbol in the wrong case.
  if (THinted cased = casehint(cs, as, r1, r2, answer); cased.hint != THint::none) return cased;

  // Another ion of the lists that the student took for this one, written so that its own
  // charge balances ("Na2O2" for sodium oxide is sodium peroxide's formula).
  for (std::size_t k = 1; k < answer.size(); ++k) {
    const std::string_view head = answer.substr(0, k), tail = answer.substr(k);
    // Tests whether the other ion, with the count typed for it, cancels the charge of the ion that
    // was right. For "Na2O2", two Na of charge 1 meet one O2 of charge 2, so 2 equals 2. A symbol
    // may be listed with several charges; one that balances is enough.
    const auto balances = [&](const std::unordered_multimap<std::string, int>& symbols,
                              const TCollection& list, const std::string& other,
                              std::string_view text, int count, int charge) {
      auto [from, to] = symbols.equal_range(other);
      for (auto it = from; it != to; ++it) {
        const auto half = readhalf(text, other);
        if (half && half->count * chargesize(list.at<Tion>(it->second)->charge) == count * charge)
          return true;
      }
      return false;
    };
    const auto ionsentence = [](const std::string& other, const std::string& othernames,
                                const std::string& meantname, const std::string& meant) {
      // O2 also reads as two O: say which ion each writing is.
      if (other.starts_with(meant) && isdigits(std::string_view(other).substr(meant.size())))
        return fill(ansitext(ktr("judge", "%1 is %2; %3 is %4.")),
                    {other, othernames, meantname, meant});
      return fill(ansitext(ktr("judge", "%1 is %2; the ion here is %3, %4.")),
                  {other, othernames, meantname, meant});
    };
    // Only one ion may be the wrong one; its partner must read as expected. This precedes the test
    // of the counts, where "O2" would read as two O and be reported as a fault of charges.
    if (auto first = readhalf(head, cs)) {
      if (auto other = knownsymbol(tail, AnionSymbols);
          other && *other != as && balances(AnionSymbols, Anions, *other, tail, first->count, cc))
        return {THint::ion, ionsentence(*other, symbolnames(AnionSymbols, Anions, *other), an, as)};
    }
    if (auto second = readhalf(tail, as)) {
      if (auto other = knownsymbol(head, CationSymbols);
          other && *other != cs &&
          balances(CationSymbols, Cations, *other, head, second->count, ca))
        return {THint::ion,
                ionsentence(*other, symbolnames(CationSymbols, Cations, *other), cn, cs)};
    }
  }

  for (std::size_t k = 1; k < answer.size(); ++k) {
    auto first = readhalf(answer.substr(0, k), cs);
    auto second = readhalf(answer.substr(k), as);
    if (!first || !second) continue;
    // The right ions in a ratio that is not neutral: in "NaSO4", 1 times 1 is not 1 times 2.
    if (first->count * cc != second->count * ca) {
      // Mercury(I) is Hg2, 2+: a numeral that is not the charge gets the symbol beside it.
      const int numeral = romanvalue(foldname(splitnumeral(cn).numeral));
      // For Mercury(I) the numeral is 1 and the charge 2, so the symbol is shown as well. A name
      // without a readable numeral gives 0 and needs no symbol.
      const bool withsymbol = numeral != 0 && numeral != cc;
      const std::string plus = chargetext(cc, '+'), minus = chargetext(ca, '-');
      const std::string count2 = std::to_string(r2);
      std::string sentence;
      int n = -1;
      // Four wordings, so that a count of 1 reads as "one" or "each". Only the last needs both
      // counts: for Al2(SO4)3, n is 2 and the other count is 3.
      if (r1 == 1 && r2 == 1) {
        sentence = withsymbol
                       ? ktr("judge", "%1, %5, is %2 and %3 is %4: it takes one %3 for each %1.")
                       : ktr("judge", "%1 is %2 and %3 is %4: it takes one %3 for each %1.");
      } else if (r1 == 1) {
        n = r2;
        sentence =
            withsymbol
                ? ktr("judge", "%1, %5, is %2 and %3 is %4: it takes %n %3 for each %1.", nullptr,
                      n)
                : ktr("judge", "%1 is %2 and %3 is %4: it takes %n %3 for each %1.", nullptr, n);
      } else if (r2 == 1) {
        n = r1;
        sentence =
            withsymbol
                ? ktr("judge", "%1, %5, is %2 and %3 is %4: it takes %n %1 for each %3.", nullptr,
                      n)
                : ktr("judge", "%1 is %2 and %3 is %4: it takes %n %1 for each %3.", nullptr, n);
      } else {
        n = r1;
        sentence = withsymbol
                       ? ktr("judge", "%1, %5, is %2 and %3 is %4: it takes %n %1 for every %6 %3.",
                             nullptr, n)
                       : ktr("judge", "%1 is %2 and %3 is %4: it takes %n %1 for every %5 %3.",
                             nullptr, n);
      }
      // The extra symbol takes %5 and pushes the second count to %6, so each argument list must
      // match the sentence chosen above.
      return {THint::charges, withsymbol
                                  ? fill(ansitext(sentence), {cn, plus, an, minus, cs, count2})
                                  : fill(ansitext(sentence), {cn, plus, an, minus, count2})};
    }
    // Balanced, so the counts are a multiple of the right ones.
    if (first->count != r1)
      return {THint::lowestterms,
              fill(ansitext(ktr("judge",
                                "The ratio is right, but a formula uses the smallest whole "
                                "numbers: %1, not %2.")),
                   {right, answer})};
    // With a neutral ratio and the first count right, the second count is right as well. Only the
    // way a half is enclosed can still differ, and the cation's half is looked at first.
    const struct {
      const THalf& typed;
      const std::string& symbol;
      const std::string& name;
      int count;
    } halves[] = {{*first, cs, cn, r1}, {*second, as, an, r2}};
    for (const auto& h : halves) {
      const std::string half = halfof(h.symbol, h.count);
      // The right half shows what is needed. In "CaOH2" the tail reads as OH taken twice with
      // nothing around it, but the rule writes (OH)2, so the sentence asks for parentheses.
      const TWrap needed = wrapof(half, h.symbol);
      if (h.typed.wrap == needed) continue;
      if (needed == TWrap::bracket)
        return {THint::parentheses,
                fill(ansitext(ktr("judge", "A complex ion is written in square brackets: %1.")),
                     {half})};
      if (needed == TWrap::paren && h.typed.wrap == TWrap::bracket)
        return {THint::parentheses,
                fill(ansitext(ktr("judge", "Write parentheses here, not square brackets: %1.")),
                     {half})};
      if (needed == TWrap::paren)
        return {THint::parentheses,
                fill(ansitext(ktr("judge", "To take %n %1 (%2), put it in parentheses: %3.",
                                  nullptr, h.count)),
                     {h.name, h.symbol, half})};
      // From here on nothing should enclose the symbol, yet something does. The ion with several
      // atoms is told that it occurs once, as in "Na2(SO4)"; a single atom gets its own sentence.
      if (polyatomic(h.symbol))
        return {
            THint::parentheses,
            fill(ansitext(ktr("judge", "There is only one %1, so it takes no parentheses: %2.")),
                 {h.name, h.symbol})};
      return {THint::parentheses,
              fill(ansitext(ktr("judge", "%1 is a single atom, so it takes no parentheses.")),
                   {h.symbol})};
    }
    return {};  // right but for a count of 1 written out, or the like
  }

  // The counts are not looked at, so "ClNa" and a reversed formula with wrong counts both get this
  // hint.
  for (std::size_t k = 1; k < answer.size(); ++k)
    if (readhalf(answer.substr(0, k), as) && readhalf(answer.substr(k), cs))
      return {THint::order,
              fill(ansitext(ktr("judge", "Write the cation first: %1 (%2), then %3 (%4).")),
                   {cs, chargetext(cc, '+'), as, chargetext(ca, '-')})};

  // The same search for another ion, now without asking that the charges balance. It comes last
  // among the readings, so a mistaken ion that does balance has already had its fuller sentence.
  for (std::size_t k = 1; k < answer.size(); ++k) {
    const std::string_view head = answer.substr(0, k), tail = answer.substr(k);
    if (readhalf(head, cs)) {
      if (auto other = knownsymbol(tail, AnionSymbols); other && *other != as)
        return {THint::ion, fill(ansitext(ktr("judge", "%1 is %2; the ion here is %3, %4.")),
                                 {*other, symbolnames(AnionSymbols, Anions, *other), an, as})};
    }
    if (readhalf(tail, as)) {
      if (auto other = knownsymbol(head, CationSymbols); other && *other != cs)
        return {THint::ion, fill(ansitext(ktr("judge", "%1 is %2; the ion here is %3, %4.")),
                                 {*other, symbolnames(CationSymbols, Cations, *other), cn, cs})};
      // A molecule typed where the cation belongs. Each one is tied to the symbol of its ion, so
      // only the molecule related to this cation is named.
      for (const TMolecule& m : molecules())
        if (m.ion == cs && readhalf(head, m.symbol))
          return {THint::ion,
                  fill(ansitext(ktr("judge", "%1 is %2, a molecule; the ion here is %3, %4.")),
                       {m.symbol, m.name, cn, cs})};
    }
  }
  return {};
}

// Handles names whose two words are right but joined or ordered wrongly. `typed`, `fcn`, `fan` and
// `right` are keys, while `rightname` is the readable name for the sentence. Since judge calls
// namehint only after accepting right answers, `typed` differs from `right` here. English returns
// no hint; its order is tested by the caller.
TJudge::THinted TJudge::writinghint(const std::string& typed, const std::string& fcn,
                                    const std::string& fan, const std::string& right,
                                    const std::string& rightname) const {
  switch (Language) {
    case TNameLanguage::english:
      break;
    case TNameLanguage::spanish:
    case TNameLanguage::french:
      if (typed == fcn + " " + fan || typed == fcn + " de " + fan ||
          (Language == TNameLanguage::french && typed == fcn + " d'" + fan))
        return {THint::order,
                fill(ansitext(ktr("judge", "Name the anion first, then the cation: %1.")),
                     {rightname})};
      // The order is right but the joint is missing. The form the sentence teaches depends on the
      // cation's first sound, as in "oxyde d'aluminium".
      if (typed == fan + " " + fcn) {
        const bool elided = Language == TNameLanguage::french && elides(fcn);
        return {THint::spelling,
                fill(ansitext(elided ? ktr("judge", "Join the anion and the cation with d': %1.")
                                     : ktr("judge", "Join the anion and the cation with de: %1.")),
                     {rightname})};
      }
      // The names agree once elision is undone, so the elision is the whole fault; whether the
      // cation elides tells which way round it went.
      if (Language == TNameLanguage::french && unelided(typed) == unelided(right))
        return {THint::spelling,
                fill(ansitext(elides(fcn)
                                  ? ktr("judge", "Before a vowel or a mute h, de becomes d': %1.")
                                  : ktr("judge", "Before a consonant, de is written in full: %1.")),
                     {rightname})};
      break;
    case TNameLanguage::german:
      if (typed == fan + fcn || typed == fan + "-" + fcn || typed == fan + " " + fcn)
        return {
            THint::order,
            fill(ansitext(ktr("judge", "Name the cation first, then the anion, as one word: %1.")),
                 {rightname})};
      // The letters agree but the names do not, so only blanks or hyphens are wrong. A blank is
      // reported first. After that, a cation that takes a hyphen has it missing or misplaced, and
      // any other has one too many.
      if (lettersof(typed) == lettersof(right)) {
        if (typed.find(' ') != std::string::npos)
          return {THint::spelling,
                  fill(ansitext(ktr("judge", "A compound name is written as one word: %1.")),
                       {rightname})};
        if (hyphenates(fcn))
          return {
              THint::roman,
              fill(ansitext(ktr("judge", "A hyphen follows the Roman numeral: %1.")), {rightname})};
        return {
            THint::spelling,
            fill(ansitext(ktr("judge", "Write it as one word, with no hyphen: %1.")), {rightname})};
      }
      break;
  }
  return {THint::none, ""};
}

// The tests go from the whole name to its parts: order and joining, old names, prefixes, the
// numeral, another ion, and last the spelling. An ion's name can be one letter away from
// another's, so the edit distance would call many wrong ions misspelled if it came earlier.
TJudge::THinted TJudge::namehint(TPair pair, std::string_view answer) const {
  const Tion& cation = *Cations.at<Tion>(pair.cation);
  const Tion& anion = *Anions.at<Tion>(pair.anion);
  const std::string cn = stored(cation.name), an = stored(anion.name);
  const std::string cs = stored(cation.symbol), as = stored(anion.symbol);
  const int cc = chargesize(cation.charge), ca = chargesize(anion.charge);
  const bool english = Language == TNameLanguage::english;
  const std::string typed = key(answer);
  const std::string fcn = key(cn), fan = key(an);
  const std::string rightname = composename(cn, an, Language);
  // English keys can be joined with a blank. The other languages have joining rules of their own,
  // so there the complete name is composed first and folded afterwards.
  const std::string right = english ? fcn + " " + fan : key(rightname);

  if (english && typed == fan + " " + fcn)
    return {THint::order, fill(ansitext(ktr("judge", "Name the cation first, then the anion: %1.")),
                               {rightname})};
  if (THinted written = writinghint(typed, fcn, fan, right, rightname); written.hint != THint::none)
    return written;

  const std::vector<TParts> parts = partsof(typed, Language);
  // The cation's part, when the rest of the typed name is the anion's name.
  std::string cationpart;
  // Guards the test of the numeral below, which makes sense only when the anion is settled. The
  // first cut that fits is taken, and `cationpart` stays empty when none does.
  bool anionright = false;
  for (const TParts& p : parts)
    if (p.anion == fan && !p.cation.empty()) {
      cationpart = p.cation;
      anionright = true;
      break;
    }

  // Two cases: the old name belongs to this very ion, or to the same element with another charge.
  // If "ferrous" is typed where Iron(III) is meant, the base "Iron" agrees but the numeral does
  // not, and the sentence gives both names.
  if (const TClassical* old = english ? classicalname(cationpart) : nullptr) {
    const std::string oldname = capitalized(std::string(old->old));
    const std::string modern(old->modern);
    if (key(modern) == fcn)
      return {THint::classical, fill(ansitext(ktr("judge", "%1 is the old name of %2: write %3.")),
                                     {oldname, modern, rightname})};
    if (key(basename(modern)) == key(basename(cn)))
      return {THint::classical,
              fill(ansitext(ktr("judge", "%1 is the old name of %2; here it is %3: write %4.")),
                   {oldname, modern, cn, rightname})};
  }

  // An anion of the lists by the typed words, its common name too ("bicarbonate").
  const auto listedanion = [&](const std::string& words) {
    // The map holds keys made without common names, so English words that are not found are
    // converted to their systematic key and looked up a second time.
    const int i = firstof(AnionNames, words);
    return i >= 0 || !english ? i : firstof(AnionNames, spellingkey(words, true));
  };
  // The name of another ion of the lists is that ion's fault, even when it starts like a
  // prefix ("potassium dichromate" for K2CrO4).
  bool otherion = false;
  // One part must be right and the other a different listed ion. This only holds back the hint
  // about prefixes; the ion itself is reported by the loop further down.
  for (const TParts& p : parts)
    if ((p.cation == fcn && p.anion != fan && listedanion(p.anion) >= 0) ||
        (p.anion == fan && p.cation != fcn && firstof(CationNames, p.cation) >= 0))
      otherion = true;

  // The anion's name may be more than one word ("disodium hydrogen phosphate").
  if (english)
    for (const std::string& reading : withoutprefixes(typed)) {
      // The reading must be longer than the anion's name, with a blank between, which also keeps
      // the length computed below from wrapping under zero.
      if (otherion || reading.size() <= fan.size() || !reading.ends_with(" " + fan)) continue;
      const std::string head = reading.substr(0, reading.size() - fan.size() - 1);
      // The base alone is enough, because a student who counts with prefixes tends to omit the
      // numeral: "diiron trioxide" becomes "iron oxide", whose head is the base of Iron(III).
      if (head == fcn || head == key(basename(cn)))
        return {THint::prefix,
                fill(ansitext(ktr(
                         "judge",
                         "Ionic compounds are named without prefixes such as di- or tri-: %1.")),
                     {rightname})};
    }

  if (anionright) {
    const TNumbered given = splitnumeral(cationpart, true);
    const TNumbered meant = splitnumeral(fcn);
    // The element must agree, and then either the numeral differs or it was typed without
    // parentheses. "iron iii chloride" gives equal numerals with bare true, so the sentence is
    // about the parentheses; "iron(ii) chloride" for Iron(III) is about the value.
    if (given.base == meant.base && (given.numeral != meant.numeral || given.bare)) {
      const std::string base = basename(cn);
      // False for a name such as Mercury(I), whose numeral is 1 while the ion's charge is 2. The
      // sentences must not call the numeral the charge then.
      const bool ischarge = romanvalue(meant.numeral) == cc;
      const std::string plus = chargetext(cc, '+'), minus = chargetext(ca, '-');
      // From here the order of the cases matters: no numeral wanted, the right one typed bare,
      // none typed, and what remains is a wrong one.
      if (meant.numeral.empty())
        return {
            THint::roman,
            fill(ansitext(ktr("judge",
                              "%1 has only one charge, %2, so its name takes no Roman numeral.")),
                 {base, plus})};
      if (given.numeral == meant.numeral)
        return {
            THint::roman,
            fill(ansitext(ktr("judge",
                              "The Roman numeral goes in parentheses, right after the name: %1.")),
                 {cn})};
      if (given.numeral.empty())
        return {THint::roman,
                ischarge ? fill(ansitext(ktr("judge",
                                             "%1 can have more than one charge: with %2 (%3) it "
                                             "is %4 here, so %5.")),
                                {base, an, minus, plus, cn})
                         : fill(ansitext(ktr("judge",
                                             "%1 can have more than one charge: name it with "
                                             "its Roman numeral, %2.")),
                                {base, cn})};
      return {THint::roman,
              ischarge ? fill(ansitext(ktr("judge",
                                           "The Roman numeral is the charge: with %1 (%2), %3 "
                                           "is %4 here, so %5.")),
                              {an, minus, base, plus, cn})
                       : fill(ansitext(ktr("judge", "The Roman numeral is wrong here: it is %1.")),
                              {cn})};
    }
  }

  const auto [ate, ite] = oxoendings(Language);
  for (const TParts& p : parts) {
    const std::string& head = p.cation;
    const std::string& tail = p.anion;
    // A molecule's name in the cation's place, such as ammonia for ammonium. The rest of the name
    // must be right.
    if (english && tail == fan && head != fcn) {
      for (const TMolecule& m : molecules())
        if (m.ion == cs && head == key(m.name))
          return {THint::ion,
                  fill(ansitext(ktr("judge", "%1 is %2, a molecule; the ion here is %3, %4.")),
                       {m.name, m.symbol, cn, cs})};
    }
    if (head == fcn && tail != fan) {
      // The element named instead of its ion: "sodium chlorine" for sodium chloride. An anion that
      // yields no element name skips this test.
      const std::string_view element = english ? elementname(as) : std::string_view();
      if (!element.empty() && tail == key(element))
        return {THint::ion,
                fill(ansitext(ktr("judge", "%1 is the element; its ion is %2.")), {element, an})};
      // -ite for -ate, or the other way round, of an oxoanion the lists do not hold: one
      // oxygen fewer or more ("arsenite" is AsO3 beside arsenate, AsO4).
      const std::size_t ending = ate.size();
      // The missing symbol is worked out, so the conditions are narrow: equal stems, the opposite
      // ending, a name not in the lists, and a symbol of two elements ending in O and a digit from
      // 2 to 8. For arsenate, AsO4, the typed "arsenite" turns the 4 into 3 and gives AsO3.
      const bool isate = fan.ends_with(ate), isite = fan.ends_with(ite);
      if ((isate || isite) && tail.size() == fan.size() &&
          tail.substr(0, tail.size() - ending) == fan.substr(0, fan.size() - ending) &&
          tail.ends_with(isate ? ite : ate) && firstof(AnionNames, tail) < 0 && as.size() >= 3 &&
          as[as.size() - 2] == 'O' && as.back() >= '2' && as.back() <= '8' &&
          std::count_if(as.begin(), as.end(), [](char c) { return isupper(c); }) == 2) {
        std::string othername = an.substr(0, an.size() - ending) + std::string(isate ? ite : ate);
        std::string othersymbol = as;
        othersymbol.back() = static_cast<char>(as.back() + (isate ? -1 : 1));
        // A formula does not write a count of 1, so one oxygen fewer than O2 is a plain O. At the
        // other end, 8 can grow to 9 and remains one digit.
        if (othersymbol.back() == '1') othersymbol.pop_back();
        return {THint::ion, fill(ansitext(ktr("judge", "%1 is %2; the ion here is %3, %4.")),
                                 {othername, othersymbol, an, as})};
      }
    }
    const Tion* other = nullptr;
    const Tion* meant = nullptr;
    char sign = '+';
    // Exactly one part may be wrong, and `other` is then the listed ion that the student named. If
    // it is not in the lists, the loop goes on to the next cut.
    if (tail == fan && head != fcn) {
      if (int i = firstof(CationNames, head); i >= 0) other = Cations.at<Tion>(i), meant = &cation;
    } else if (head == fcn && tail != fan) {
      if (int i = listedanion(tail); i >= 0) other = Anions.at<Tion>(i), meant = &anion;
      sign = '-';
    }
    if (!other) continue;
    const std::string os = stored(other->symbol), ms = stored(meant->symbol);
    // Different symbols say enough. With equal symbols the charge makes the difference and is
    // shown for both. If neither differs, nothing is reported here and the next cut is tried.
    if (os != ms)
      return {THint::ion, fill(ansitext(ktr("judge", "%1 is %2; the formula has %3, which is %4.")),
                               {stored(other->name), os, ms, stored(meant->name)})};
    if (chargesize(other->charge) != chargesize(meant->charge))
      return {THint::ion, fill(ansitext(ktr("judge", "%1 is %2 %3; here %4 is %5, which is %6.")),
                               {stored(other->name), os, chargetext(other->charge, sign), ms,
                                chargetext(meant->charge, sign), stored(meant->name)})};
  }

  if (english) {
    if (distance(typed, right) <= 2)
      return {THint::spelling,
              fill(ansitext(ktr("judge", "Check the spelling: it is %1.")), {rightname})};
    return {};
  }
  // Accents left out or wrong are a spelling fault, however many.
  const std::string plaintyped = withoutaccents(typed), plainright = withoutaccents(right);
  if (plaintyped == plainright)
    return {THint::spelling,
            fill(ansitext(ktr("judge", "Check the accents: it is %1.")), {rightname})};
  if (distance(plaintyped, plainright) <= 2)
    return {THint::spelling,
            fill(ansitext(ktr("judge", "Check the spelling: it is %1.")), {rightname})};
  return {};
}

// Several pairs may share the shown text, so the answer is tested against what each of them
// yields. A wrong answer is explained pair by pair.
TJudgement TJudge::judge(TAsked asked, std::string_view shown, std::string_view answer) const {
  TJudgement out;
  const bool name = asked == TAsked::name;
  // Asked within the selection; answered from the whole lists, as the answer key does.
  std::vector<TPair> within = name ? Index.withformula(shown) : Index.withname(shown);
  if (Within) std::erase_if(within, [&](TPair pair) { return !Within->has(pair); });
  // No pair of the selection gives the shown text, so there is nothing to judge and the default
  // judgement goes back, with no answers in it.
  if (within.empty()) return out;
  const std::vector<TPair> pairs = name ? whole().withformula(shown) : whole().withname(shown);
  for (TPair pair : pairs) {
    // Pairs that yield the same text add it once, in the order the index gives them.
    std::string text = name ? whole().name(pair) : whole().formula(pair);
    if (std::find(out.answers.begin(), out.answers.end(), text) == out.answers.end())
      out.answers.push_back(std::move(text));
  }
  // A formula loses every blank, inner ones too. A name keeps its inner blanks, because they
  // separate words, and leaves them to the key.
  const std::string typed =
      name ? std::string(trimiontext(answer)) : withoutblanks(trimiontext(answer));
  // Set before the tests so that each early return below carries it; it becomes wrong only after
  // all of them have failed.
  out.verdict = TOutcome::right;
  for (const std::string& a : out.answers)
    if (name ? key(a) == key(typed) : a == typed) return out;
  // A second, more lenient comparison that also lets common names count. It comes after the strict
  // one, so an answer that is already systematic returns without a note.
  if (name) {
    for (const std::string& a : out.answers)
      if (key(a, true) == key(typed, true)) {
        // The list may itself hold the common name; the systematic one needs no note.
        if (key(a, true) != key(a))
          out.note.clear();
        else
          out.note = fill(ansitext(ktr("judge", "Right. Its systematic name is %1.")), {a});
        return out;
      }
  } else {
    // Tries every combination of the writings of both ions, the stored ones first. The formula is
    // built by the same rule as the right one, so another writing is accepted only with correct
    // counts and parentheses.
    for (TPair pair : pairs) {
      const Tion& cation = *Cations.at<Tion>(pair.cation);
      const Tion& anion = *Anions.at<Tion>(pair.anion);
      std::vector<std::string> cs{stored(cation.symbol)}, as{stored(anion.symbol)};
      for (std::string_view w : otherwritings(cs[0])) cs.emplace_back(w);
      for (std::string_view w : otherwritings(as[0])) as.emplace_back(w);
      for (const std::string& c : cs)
        for (const std::string& a : as)
          if (makeformula(c, cation.charge, a, anion.charge) == typed) {
            out.note = fill(ansitext(ktr("judge", "Right. This list writes it %1.")),
                            {whole().formula(pair)});
            return out;
          }
    }
  }
  out.verdict = TOutcome::wrong;
  THinted best;
  // A hint replaces the best so far only when it ranks strictly lower. On a tie the earlier pair
  // wins, and within a pair the stored symbols win over the other writings.
  for (TPair pair : pairs) {
    std::vector<THinted> hints;
    if (name) {
      hints.push_back(namehint(pair, typed));
    } else {
      const std::string cs = stored(Cations.at<Tion>(pair.cation)->symbol);
      const std::string as = stored(Anions.at<Tion>(pair.anion)->symbol);
      hints.push_back(formulahint(pair, cs, as, typed));
      // A wrong count or parenthesis around another writing of an ion ("CaCH3COO").
      for (std::string_view w : otherwritings(cs))
        hints.push_back(formulahint(pair, std::string(w), as, typed));
      // One ion at a time is replaced by another writing here, while the acceptance test above
      // also combines other writings of both.
      for (std::string_view w : otherwritings(as))
        hints.push_back(formulahint(pair, cs, std::string(w), typed));
    }
    for (THinted& hinted : hints)
      if (rank(hinted.hint) < rank(best.hint)) best = std::move(hinted);
  }
  out.hint = best.hint;
  // A sentence may begin with an ion's name filled in for %1, which can be stored with a small
  // first letter.
  out.sentence = capitalized(std::move(best.sentence));
  return out;
}
