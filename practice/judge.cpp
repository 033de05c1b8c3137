#include "practice/judge.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <tuple>

#include "chem/formula.h"
#include "chem/nomenclature.h"
#include "chem/spellings.h"
#include "data/ion.h"

namespace {

std::string stored(const std::string& text) {
  return text.substr(0, text.find('\0'));
}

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
char asciilower(char c) {
  return isupper(c) ? static_cast<char>(c + 32) : c;
}
std::string capitalized(std::string text) {
  if (!text.empty() && islower(text[0])) text[0] = static_cast<char>(text[0] - 32);
  return text;
}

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
  return makeformula(symbol, 1, "", count);
}

// How a half of a formula encloses its symbol.
enum class TWrap { none, paren, bracket };

TWrap wrapof(std::string_view half, std::string_view symbol) {
  if (half.starts_with(symbol)) return TWrap::none;
  return half.starts_with('[') ? TWrap::bracket : TWrap::paren;
}

// One ion of a formula as typed: its symbol, maybe enclosed, maybe with a count.
struct THalf {
  int count = 1;
  TWrap wrap = TWrap::none;
};

// `text` read as the ion `symbol`: "(symbol)", "[symbol]" or "symbol", then nothing or a
// count from 1.
std::optional<THalf> readhalf(std::string_view text, std::string_view symbol) {
  if (symbol.empty()) return std::nullopt;
  THalf half;
  std::string_view rest;
  const bool enclosed = text.size() >= symbol.size() + 2 &&
                        text.substr(1, symbol.size()) == symbol &&
                        ((text.front() == '(' && text[symbol.size() + 1] == ')') ||
                         (text.front() == '[' && text[symbol.size() + 1] == ']'));
  if (enclosed) {
    half.wrap = text.front() == '(' ? TWrap::paren : TWrap::bracket;
    rest = text.substr(symbol.size() + 2);
  } else if (text.starts_with(symbol)) {
    rest = text.substr(symbol.size());
  } else {
    return std::nullopt;
  }
  if (rest.empty()) return half;
  if (rest.size() > 3 || !isdigits(rest)) return std::nullopt;
  half.count = std::stoi(std::string(rest));
  if (half.count == 0) return std::nullopt;
  return half;
}

// The symbol that `text` holds when read as one ion, longest reading first, if it is one of
// `symbols`.
std::optional<std::string> knownsymbol(std::string_view text,
                                       const std::unordered_multimap<std::string, int>& symbols) {
  std::vector<std::string_view> readings;
  for (auto [open, shut] : {std::pair{'(', ')'}, {'[', ']'}}) {
    const std::size_t close = text.rfind(shut);
    if (text.starts_with(open) && close != std::string_view::npos && close > 1 &&
        (close + 1 == text.size() || isdigits(text.substr(close + 1))))
      readings.push_back(text.substr(1, close - 1));
  }
  for (std::size_t digits = 0; digits <= 3 && digits < text.size(); ++digits) {
    if (digits > 0 && !isdigits(text.substr(text.size() - digits))) break;
    readings.push_back(text.substr(0, text.size() - digits));
  }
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
bool isnumeralchar(char c) {
  return islower(c) || isupper(c) || (c >= '0' && c <= '9') || c == '+';
}
bool isromanorcharge(std::string_view word) {
  const bool roman = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return c == 'i' || c == 'v' || c == 'x';
  });
  std::string_view digits = word;
  if (digits.ends_with('+')) digits.remove_suffix(1);
  return roman || isdigits(digits);
}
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
  std::string base = name.substr(0, open);
  while (!base.empty() && base.back() == ' ') base.pop_back();
  return {base, numeral};
}

// The stored name without its Roman numeral: "Iron" for "Iron(III)".
std::string basename(const std::string& name) {
  return splitnumeral(name).base;
}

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
  if (a.size() > b.size() + 3 || b.size() > a.size() + 3) return 3;
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= m; ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return std::min(d[n][m], 3);
}

// The order in which a hint wins when several pairs give the shown text: the fault a
// teacher names first.
int rank(THint hint) {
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
  std::vector<std::vector<std::string>> choices;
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
  if (choices.size() > 4) return out;
  std::vector<std::size_t> pick(choices.size(), 0);
  for (;;) {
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

std::string namekey(std::string_view name, bool common) {
  const std::string folded = foldname(name);
  std::string tidy;
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const char c = folded[i];
    // No blank before a parenthesis or inside one: "iron ( III )" is "iron(iii)".
    if (c == ' ' && ((i + 1 < folded.size() && (folded[i + 1] == '(' || folded[i + 1] == ')')) ||
                     (!tidy.empty() && tidy.back() == '(')))
      continue;
    tidy += c;
    if (c == ')' && i + 1 < folded.size() && folded[i + 1] != ' ') tidy += ' ';
  }
  return spellingkey(tidy, common);
}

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

TJudge::TJudge(const TCollection& cations, const TCollection& anions, const TSelection& within)
    : TJudge(cations, anions, within.cationreach(), within.anionreach()) {
  Within = within;
}

TJudge::TJudge(const TCollection& cations, const TCollection& anions)
    : TJudge(cations, anions, -1, -1) {}

TJudge::TJudge(const TCollection& cations, const TCollection& anions, int cationcount,
               int anioncount)
    : Cations(cations), Anions(anions), Index(cations, anions, cationcount, anioncount) {
  const bool limited = (cationcount >= 0 && cationcount < cations.Count()) ||
                       (anioncount >= 0 && anioncount < anions.Count());
  if (limited) Whole.emplace(cations, anions);
  for (int i = 0; i < cations.Count(); ++i) {
    CationSymbols.emplace(stored(cations.at<Tion>(i)->symbol), i);
    CationNames.emplace(namekey(cations.at<Tion>(i)->name), i);
  }
  for (int i = 0; i < anions.Count(); ++i) {
    AnionSymbols.emplace(stored(anions.at<Tion>(i)->symbol), i);
    AnionNames.emplace(namekey(anions.at<Tion>(i)->name), i);
  }
}

std::string TJudge::symbolnames(const std::unordered_multimap<std::string, int>& bysymbol,
                                const TCollection& list, const std::string& symbol) const {
  std::vector<int> found;
  auto [from, to] = bysymbol.equal_range(symbol);
  for (auto it = from; it != to; ++it) found.push_back(it->second);
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (int i : found) {
    std::string name = stored(list.at<Tion>(i)->name);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : " or ") + name;
  return out;
}

// Right but for letter case: names each symbol written in the wrong case, an ion's whole
// symbol when more than one of its elements is ("cucn": Cu and CN).
TJudge::THinted TJudge::casehint(const std::string& cs, const std::string& as, int r1, int r2,
                                 std::string_view answer) const {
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
      if (!isupper(right[i])) {
        ++i;
        continue;
      }
      std::size_t end = i + 1;
      while (end < to && islower(right[end])) ++end;
      bool bad = false;
      for (std::size_t k = i; k < end; ++k)
        if (answer[k] != right[k]) {
          bad = true;
          (isupper(right[k]) ? small : capital) = true;
        }
      if (bad) wrong.emplace_back(i, end);
      i = end;
    }
    if (wrong.size() > 1) {
      const std::size_t at = right.find(*symbol, from);
      meant.push_back(*symbol);
      typed.emplace_back(answer.substr(at, symbol->size()));
    } else if (wrong.size() == 1) {
      meant.push_back(right.substr(wrong[0].first, wrong[0].second - wrong[0].first));
      typed.emplace_back(answer.substr(wrong[0].first, wrong[0].second - wrong[0].first));
    }
  }
  const auto joined = [](const std::vector<std::string>& words) {
    return words.size() == 1 ? words[0] : words[0] + " and " + words[1];
  };
  const std::string write = "write " + joined(meant) + ", not " + joined(typed) + ".";
  if (small && capital)
    return {THint::lettercase, "A symbol is a capital letter and its small letters: " + write};
  if (small) return {THint::lettercase, "A symbol starts with a capital letter: " + write};
  return {THint::lettercase, "A capital letter starts a new symbol: " + write};
}

TJudge::THinted TJudge::formulahint(TPair pair, const std::string& cs, const std::string& as,
                                    std::string_view answer) const {
  const Tion& cation = *Cations.at<Tion>(pair.cation);
  const Tion& anion = *Anions.at<Tion>(pair.anion);
  const std::string cn = stored(cation.name), an = stored(anion.name);
  const int cc = chargesize(cation.charge), ca = chargesize(anion.charge);
  const int g = std::gcd(cc, ca);
  const int r1 = ca / g, r2 = cc / g;  // the counts of the right formula
  const std::string right = halfof(cs, r1) + halfof(as, r2);

  if (THinted cased = casehint(cs, as, r1, r2, answer); cased.hint != THint::none) return cased;

  // Another ion of the lists that the student took for this one, written so that its own
  // charge balances ("Na2O2" for sodium oxide is sodium peroxide's formula).
  for (std::size_t k = 1; k < answer.size(); ++k) {
    const std::string_view head = answer.substr(0, k), tail = answer.substr(k);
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
        return other + " is " + othernames + "; " + meantname + " is " + meant + ".";
      return other + " is " + othernames + "; the ion here is " + meantname + ", " + meant + ".";
    };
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
    if (first->count * cc != second->count * ca) {
      std::string takes;
      if (r1 == 1 && r2 == 1)
        takes = "one " + an + " for each " + cn;
      else if (r1 == 1)
        takes = std::to_string(r2) + " " + an + " for each " + cn;
      else if (r2 == 1)
        takes = std::to_string(r1) + " " + cn + " for each " + an;
      else
        takes = std::to_string(r1) + " " + cn + " for every " + std::to_string(r2) + " " + an;
      // Mercury(I) is Hg2, 2+: a numeral that is not the charge gets the symbol beside it.
      const int numeral = romanvalue(foldname(splitnumeral(cn).numeral));
      const std::string cation = numeral != 0 && numeral != cc ? cn + ", " + cs + "," : cn;
      return {THint::charges, cation + " is " + chargetext(cc, '+') + " and " + an + " is " +
                                  chargetext(ca, '-') + ": it takes " + takes + "."};
    }
    // Balanced, so the counts are a multiple of the right ones.
    if (first->count != r1)
      return {THint::lowestterms,
              "The ratio is right, but a formula uses the smallest whole "
              "numbers: " +
                  right + ", not " + std::string(answer) + "."};
    const struct {
      const THalf& typed;
      const std::string& symbol;
      const std::string& name;
      int count;
    } halves[] = {{*first, cs, cn, r1}, {*second, as, an, r2}};
    for (const auto& h : halves) {
      const std::string half = halfof(h.symbol, h.count);
      const TWrap needed = wrapof(half, h.symbol);
      if (h.typed.wrap == needed) continue;
      if (needed == TWrap::bracket)
        return {THint::parentheses, "A complex ion is written in square brackets: " + half + "."};
      if (needed == TWrap::paren && h.typed.wrap == TWrap::bracket)
        return {THint::parentheses, "Write parentheses here, not square brackets: " + half + "."};
      if (needed == TWrap::paren)
        return {THint::parentheses, "To take " + std::to_string(h.count) + " " + h.name + " (" +
                                        h.symbol + "), put it in parentheses: " + half + "."};
      if (polyatomic(h.symbol))
        return {THint::parentheses,
                "There is only one " + h.name + ", so it takes no parentheses: " + h.symbol + "."};
      return {THint::parentheses, h.symbol + " is a single atom, so it takes no parentheses."};
    }
    return {};  // right but for a count of 1 written out, or the like
  }

  for (std::size_t k = 1; k < answer.size(); ++k)
    if (readhalf(answer.substr(0, k), as) && readhalf(answer.substr(k), cs))
      return {THint::order, "Write the cation first: " + cs + " (" + chargetext(cc, '+') +
                                "), then " + as + " (" + chargetext(ca, '-') + ")."};

  for (std::size_t k = 1; k < answer.size(); ++k) {
    const std::string_view head = answer.substr(0, k), tail = answer.substr(k);
    if (readhalf(head, cs)) {
      if (auto other = knownsymbol(tail, AnionSymbols); other && *other != as)
        return {THint::ion, *other + " is " + symbolnames(AnionSymbols, Anions, *other) +
                                "; the ion here is " + an + ", " + as + "."};
    }
    if (readhalf(tail, as)) {
      if (auto other = knownsymbol(head, CationSymbols); other && *other != cs)
        return {THint::ion, *other + " is " + symbolnames(CationSymbols, Cations, *other) +
                                "; the ion here is " + cn + ", " + cs + "."};
      for (const TMolecule& m : molecules())
        if (m.ion == cs && readhalf(head, m.symbol))
          return {THint::ion, std::string(m.symbol) + " is " + std::string(m.name) +
                                  ", a molecule; the ion here is " + cn + ", " + cs + "."};
    }
  }
  return {};
}

TJudge::THinted TJudge::namehint(TPair pair, std::string_view answer) const {
  const Tion& cation = *Cations.at<Tion>(pair.cation);
  const Tion& anion = *Anions.at<Tion>(pair.anion);
  const std::string cn = stored(cation.name), an = stored(anion.name);
  const std::string cs = stored(cation.symbol), as = stored(anion.symbol);
  const int cc = chargesize(cation.charge), ca = chargesize(anion.charge);
  const std::string typed = namekey(answer);
  const std::string fcn = namekey(cn), fan = namekey(an);
  const std::string right = fcn + " " + fan;
  const std::string rightname = cn + " " + an;

  if (typed == fan + " " + fcn)
    return {THint::order, "Name the cation first, then the anion: " + rightname + "."};

  // The cation's part and the anion's, when the typed name ends with the anion's name.
  const bool anionright = typed.size() > fan.size() + 1 && typed.ends_with(" " + fan);
  const std::string cationpart = anionright ? typed.substr(0, typed.size() - fan.size() - 1) : "";

  if (const TClassical* old = classicalname(cationpart)) {
    const std::string oldname = capitalized(std::string(old->old));
    const std::string modern(old->modern);
    if (namekey(modern) == fcn)
      return {THint::classical,
              oldname + " is the old name of " + modern + ": write " + rightname + "."};
    if (namekey(basename(modern)) == namekey(basename(cn)))
      return {THint::classical, oldname + " is the old name of " + modern + "; here it is " + cn +
                                    ": write " + rightname + "."};
  }

  // An anion of the lists by the typed words, its common name too ("bicarbonate").
  const auto listedanion = [&](const std::string& words) {
    const int i = firstof(AnionNames, words);
    return i >= 0 ? i : firstof(AnionNames, spellingkey(words, true));
  };
  // The name of another ion of the lists is that ion's fault, even when it starts like a
  // prefix ("potassium dichromate" for K2CrO4).
  bool otherion = false;
  for (std::size_t blank = typed.find(' '); blank != std::string::npos;
       blank = typed.find(' ', blank + 1)) {
    const std::string head = typed.substr(0, blank), tail = typed.substr(blank + 1);
    if ((head == fcn && tail != fan && listedanion(tail) >= 0) ||
        (tail == fan && head != fcn && firstof(CationNames, head) >= 0))
      otherion = true;
  }

  // The anion's name may be more than one word ("disodium hydrogen phosphate").
  for (const std::string& reading : withoutprefixes(typed)) {
    if (otherion || reading.size() <= fan.size() || !reading.ends_with(" " + fan)) continue;
    const std::string head = reading.substr(0, reading.size() - fan.size() - 1);
    if (head == fcn || head == namekey(basename(cn)))
      return {THint::prefix,
              "Ionic compounds are named without prefixes such as di- or tri-: " + rightname + "."};
  }

  if (anionright) {
    const TNumbered given = splitnumeral(cationpart, true);
    const TNumbered meant = splitnumeral(fcn);
    if (given.base == meant.base && (given.numeral != meant.numeral || given.bare)) {
      const std::string base = basename(cn);
      const bool ischarge = romanvalue(meant.numeral) == cc;
      const std::string with = "with " + an + " (" + chargetext(ca, '-') + ")";
      if (meant.numeral.empty())
        return {THint::roman, base + " has only one charge, " + chargetext(cc, '+') +
                                  ", so its name takes no Roman numeral."};
      if (given.numeral == meant.numeral)
        return {THint::roman,
                "The Roman numeral goes in parentheses, right after the name: " + cn + "."};
      if (given.numeral.empty())
        return {THint::roman, ischarge
                                  ? base + " can have more than one charge: " + with + " it is " +
                                        chargetext(cc, '+') + " here, so " + cn + "."
                                  : base +
                                        " can have more than one charge: name it with its Roman "
                                        "numeral, " +
                                        cn + "."};
      return {THint::roman, ischarge ? "The Roman numeral is the charge: " + with + ", " + base +
                                           " is " + chargetext(cc, '+') + " here, so " + cn + "."
                                     : "The Roman numeral is wrong here: it is " + cn + "."};
    }
  }

  for (std::size_t blank = typed.find(' '); blank != std::string::npos;
       blank = typed.find(' ', blank + 1)) {
    const std::string head = typed.substr(0, blank), tail = typed.substr(blank + 1);
    if (tail == fan && head != fcn) {
      for (const TMolecule& m : molecules())
        if (m.ion == cs && head == namekey(m.name))
          return {THint::ion, std::string(m.name) + " is " + std::string(m.symbol) +
                                  ", a molecule; the ion here is " + cn + ", " + cs + "."};
    }
    if (head == fcn && tail != fan) {
      const std::string_view element = elementname(as);
      if (!element.empty() && tail == namekey(element))
        return {THint::ion, std::string(element) + " is the element; its ion is " + an + "."};
      // -ite for -ate, or the other way round, of an oxoanion the lists do not hold: one
      // oxygen fewer or more ("arsenite" is AsO3 beside arsenate, AsO4).
      const bool ate = fan.ends_with("ate"), ite = fan.ends_with("ite");
      if ((ate || ite) && tail.size() == fan.size() &&
          tail.substr(0, tail.size() - 3) == fan.substr(0, fan.size() - 3) &&
          tail.ends_with(ate ? "ite" : "ate") && firstof(AnionNames, tail) < 0 && as.size() >= 3 &&
          as[as.size() - 2] == 'O' && as.back() >= '2' && as.back() <= '8' &&
          std::count_if(as.begin(), as.end(), [](char c) { return isupper(c); }) == 2) {
        std::string othername = an.substr(0, an.size() - 3) + (ate ? "ite" : "ate");
        std::string othersymbol = as;
        othersymbol.back() = static_cast<char>(as.back() + (ate ? -1 : 1));
        if (othersymbol.back() == '1') othersymbol.pop_back();
        return {THint::ion,
                othername + " is " + othersymbol + "; the ion here is " + an + ", " + as + "."};
      }
    }
    const Tion* other = nullptr;
    const Tion* meant = nullptr;
    char sign = '+';
    if (tail == fan && head != fcn) {
      if (int i = firstof(CationNames, head); i >= 0) other = Cations.at<Tion>(i), meant = &cation;
    } else if (head == fcn && tail != fan) {
      if (int i = listedanion(tail); i >= 0) other = Anions.at<Tion>(i), meant = &anion;
      sign = '-';
    }
    if (!other) continue;
    const std::string os = stored(other->symbol), ms = stored(meant->symbol);
    if (os != ms)
      return {THint::ion, stored(other->name) + " is " + os + "; the formula has " + ms +
                              ", which is " + stored(meant->name) + "."};
    if (chargesize(other->charge) != chargesize(meant->charge))
      return {THint::ion, stored(other->name) + " is " + os + " " +
                              chargetext(other->charge, sign) + "; here " + ms + " is " +
                              chargetext(meant->charge, sign) + ", which is " +
                              stored(meant->name) + "."};
  }

  if (distance(typed, right) <= 2)
    return {THint::spelling, "Check the spelling: it is " + rightname + "."};
  return {};
}

TJudgement TJudge::judge(TAsked asked, std::string_view shown, std::string_view answer) const {
  TJudgement out;
  const bool name = asked == TAsked::name;
  // Asked within the selection; answered from the whole lists, as the answer key does.
  std::vector<TPair> within = name ? Index.withformula(shown) : Index.withname(shown);
  if (Within) std::erase_if(within, [&](TPair pair) { return !Within->has(pair); });
  if (within.empty()) return out;
  const std::vector<TPair> pairs = name ? whole().withformula(shown) : whole().withname(shown);
  for (TPair pair : pairs) {
    std::string text = name ? whole().name(pair) : whole().formula(pair);
    if (std::find(out.answers.begin(), out.answers.end(), text) == out.answers.end())
      out.answers.push_back(std::move(text));
  }
  const std::string typed =
      name ? std::string(trimiontext(answer)) : withoutblanks(trimiontext(answer));
  out.verdict = TOutcome::right;
  for (const std::string& a : out.answers)
    if (name ? namekey(a) == namekey(typed) : a == typed) return out;
  if (name) {
    for (const std::string& a : out.answers)
      if (namekey(a, true) == namekey(typed, true)) {
        // The list may itself hold the common name; the systematic one needs no note.
        if (namekey(a, true) != namekey(a))
          out.note.clear();
        else
          out.note = "Right. Its systematic name is " + a + ".";
        return out;
      }
  } else {
    for (TPair pair : pairs) {
      const Tion& cation = *Cations.at<Tion>(pair.cation);
      const Tion& anion = *Anions.at<Tion>(pair.anion);
      std::vector<std::string> cs{stored(cation.symbol)}, as{stored(anion.symbol)};
      for (std::string_view w : otherwritings(cs[0])) cs.emplace_back(w);
      for (std::string_view w : otherwritings(as[0])) as.emplace_back(w);
      for (const std::string& c : cs)
        for (const std::string& a : as)
          if (makeformula(c, cation.charge, a, anion.charge) == typed) {
            out.note = "Right. This list writes it " + whole().formula(pair) + ".";
            return out;
          }
    }
  }
  out.verdict = TOutcome::wrong;
  THinted best;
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
      for (std::string_view w : otherwritings(as))
        hints.push_back(formulahint(pair, cs, std::string(w), typed));
    }
    for (THinted& hinted : hints)
      if (rank(hinted.hint) < rank(best.hint)) best = std::move(hinted);
  }
  out.hint = best.hint;
  out.sentence = capitalized(std::move(best.sentence));
  return out;
}

TJudgement judgeanswer(const TCollection& cations, const TCollection& anions,
                       const TSelection& within, TAsked asked, std::string_view shown,
                       std::string_view answer) {
  return TJudge(cations, anions, within).judge(asked, shown, answer);
}
