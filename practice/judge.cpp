#include "practice/judge.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "chem/formula.h"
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

std::string chargetext(int charge, char sign) {
  return std::to_string(chargesize(charge)) + sign;
}

// One ion of a formula as typed: its symbol, maybe in parentheses, maybe with a count.
struct THalf {
  int count = 1;
  bool paren = false;
};

// `text` read as the ion `symbol`: "(symbol)" or "symbol", then nothing or a count from 1.
std::optional<THalf> readhalf(std::string_view text, std::string_view symbol) {
  if (symbol.empty()) return std::nullopt;
  THalf half;
  std::string_view rest;
  if (text.size() >= symbol.size() + 2 && text.front() == '(' &&
      text.substr(1, symbol.size()) == symbol && text[symbol.size() + 1] == ')') {
    half.paren = true;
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
  const std::size_t close = text.rfind(')');
  if (text.starts_with('(') && close != std::string_view::npos && close > 1 &&
      (close + 1 == text.size() || isdigits(text.substr(close + 1))))
    readings.push_back(text.substr(1, close - 1));
  for (std::size_t digits = 0; digits <= 3 && digits < text.size(); ++digits) {
    if (digits > 0 && !isdigits(text.substr(text.size() - digits))) break;
    readings.push_back(text.substr(0, text.size() - digits));
  }
  for (std::string_view reading : readings)
    if (symbols.count(std::string(reading))) return std::string(reading);
  return std::nullopt;
}

// A name with its Roman numeral (or the letters, digits or "+" in its parentheses) taken off;
// "" for the numeral when the name has none.
struct TNumbered {
  std::string base;
  std::string numeral;
};
TNumbered splitnumeral(const std::string& name) {
  const std::size_t open = name.rfind('(');
  if (name.empty() || name.back() != ')' || open == std::string::npos || open == 0)
    return {name, ""};
  std::string numeral = name.substr(open + 1, name.size() - open - 2);
  if (numeral.empty() || !std::all_of(numeral.begin(), numeral.end(), [](char c) {
        return islower(c) || isupper(c) || (c >= '0' && c <= '9') || c == '+';
      }))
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

// The order in which a hint wins when several pairs give the shown text.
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
    case THint::roman:
      return 5;
    case THint::ion:
      return 6;
    case THint::spelling:
      return 7;
    default:
      return 8;
  }
}

int firstof(const std::unordered_multimap<std::string, int>& map, const std::string& key) {
  int first = -1;
  auto [from, to] = map.equal_range(key);
  for (auto it = from; it != to; ++it)
    if (first < 0 || it->second < first) first = it->second;
  return first;
}

}  // namespace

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
    case THint::other:
      return "other";
  }
  return "";
}

TJudge::TJudge(const TCollection& cations, const TCollection& anions, int cationcount,
               int anioncount)
    : Cations(cations), Anions(anions), Index(cations, anions, cationcount, anioncount) {
  for (int i = 0; i < cations.Count(); ++i) {
    CationSymbols.emplace(stored(cations.at<Tion>(i)->symbol), i);
    CationNames.emplace(foldname(cations.at<Tion>(i)->name), i);
  }
  for (int i = 0; i < anions.Count(); ++i) {
    AnionSymbols.emplace(stored(anions.at<Tion>(i)->symbol), i);
    AnionNames.emplace(foldname(anions.at<Tion>(i)->name), i);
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

TJudge::THinted TJudge::formulahint(TPair pair, std::string_view answer) const {
  const Tion& cation = *Cations.at<Tion>(pair.cation);
  const Tion& anion = *Anions.at<Tion>(pair.anion);
  const std::string cs = stored(cation.symbol), as = stored(anion.symbol);
  const std::string cn = stored(cation.name), an = stored(anion.name);
  const int cc = chargesize(cation.charge), ca = chargesize(anion.charge);
  const int g = std::gcd(cc, ca);
  const int r1 = ca / g, r2 = cc / g;  // the counts of the right formula
  const std::string right = Index.formula(pair);

  if (answer.size() == right.size() && answer != right &&
      std::equal(answer.begin(), answer.end(), right.begin(),
                 [](char a, char b) { return asciilower(a) == asciilower(b); })) {
    std::size_t i = 0;
    while (answer[i] == right[i]) ++i;
    // The element symbol that holds the first wrong letter: a capital and its small letters.
    std::size_t start = i;
    while (start > 0 && !isupper(right[start])) --start;
    if (!isupper(right[start])) start = i;
    std::size_t end = start + 1;
    while (end < right.size() && islower(right[end])) ++end;
    const std::string meant = right.substr(start, end - start);
    const std::string typed(answer.substr(start, end - start));
    if (isupper(right[i]))
      return {THint::lettercase,
              "A symbol starts with a capital letter: write " + meant + ", not " + typed + "."};
    return {THint::lettercase,
            "A capital letter starts a new symbol: write " + meant + ", not " + typed + "."};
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
      const bool needed = polyatomic(h.symbol) && h.count != 1;
      if (h.typed.paren == needed) continue;
      if (needed)
        return {THint::parentheses, "To take " + std::to_string(h.count) + " " + h.name + " (" +
                                        h.symbol + "), put it in parentheses: (" + h.symbol + ")" +
                                        std::to_string(h.count) + "."};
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
    }
  }
  return {};
}

TJudge::THinted TJudge::namehint(TPair pair, std::string_view answer) const {
  const Tion& cation = *Cations.at<Tion>(pair.cation);
  const Tion& anion = *Anions.at<Tion>(pair.anion);
  const std::string cn = stored(cation.name), an = stored(anion.name);
  const int cc = chargesize(cation.charge), ca = chargesize(anion.charge);
  const std::string typed = foldname(answer);
  const std::string fcn = foldname(cn), fan = foldname(an);
  const std::string right = fcn + " " + fan;

  if (typed == fan + " " + fcn)
    return {THint::order, "Name the cation first, then the anion: " + cn + " " + an + "."};

  if (typed.size() > fan.size() + 1 && typed.ends_with(" " + fan)) {
    const TNumbered given = splitnumeral(typed.substr(0, typed.size() - fan.size() - 1));
    const TNumbered meant = splitnumeral(fcn);
    if (given.base == meant.base && given.numeral != meant.numeral) {
      const std::string base = basename(cn);
      const bool ischarge = romanvalue(meant.numeral) == cc;
      const std::string with = "with " + an + " (" + chargetext(ca, '-') + ")";
      if (meant.numeral.empty())
        return {THint::roman, base + " has only one charge, " + chargetext(cc, '+') +
                                  ", so its name takes no Roman numeral."};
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
    const Tion* other = nullptr;
    const Tion* meant = nullptr;
    char sign = '+';
    if (tail == fan && head != fcn) {
      if (int i = firstof(CationNames, head); i >= 0) other = Cations.at<Tion>(i), meant = &cation;
    } else if (head == fcn && tail != fan) {
      if (int i = firstof(AnionNames, tail); i >= 0) other = Anions.at<Tion>(i), meant = &anion;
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
    return {THint::spelling, "Check the spelling: it is " + cn + " " + an + "."};
  return {};
}

TJudgement TJudge::judge(TAsked asked, std::string_view shown, std::string_view answer) const {
  TJudgement out;
  const std::vector<TPair> pairs =
      asked == TAsked::name ? Index.withformula(shown) : Index.withname(shown);
  if (pairs.empty()) return out;
  for (TPair pair : pairs) {
    std::string text = asked == TAsked::name ? Index.name(pair) : Index.formula(pair);
    if (std::find(out.answers.begin(), out.answers.end(), text) == out.answers.end())
      out.answers.push_back(std::move(text));
  }
  const std::string_view typed = trimiontext(answer);
  const bool right = std::any_of(out.answers.begin(), out.answers.end(), [&](const auto& a) {
    return asked == TAsked::name ? foldname(a) == foldname(typed) : a == typed;
  });
  if (right) {
    out.verdict = TOutcome::right;
    return out;
  }
  out.verdict = TOutcome::wrong;
  THinted best;
  for (TPair pair : pairs) {
    THinted hinted = asked == TAsked::name ? namehint(pair, typed) : formulahint(pair, typed);
    if (rank(hinted.hint) < rank(best.hint)) best = std::move(hinted);
  }
  out.hint = best.hint;
  out.sentence = std::move(best.sentence);
  return out;
}

TJudgement judgeanswer(const TCollection& cations, const TCollection& anions, int cationcount,
                       int anioncount, TAsked asked, std::string_view shown,
                       std::string_view answer) {
  return TJudge(cations, anions, cationcount, anioncount).judge(asked, shown, answer);
}
