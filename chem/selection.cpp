#include "chem/selection.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <set>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/ion.h"

namespace {

std::vector<int> firstn(int n) {
  std::vector<int> out(static_cast<std::size_t>(std::max(n, 0)));
  std::iota(out.begin(), out.end(), 0);
  return out;
}

void sortunique(std::vector<int>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

bool holds(const std::vector<int>& sorted, int value) {
  return std::binary_search(sorted.begin(), sorted.end(), value);
}

std::vector<int> below(const std::vector<int>& sorted, int count) {
  return {sorted.begin(), std::lower_bound(sorted.begin(), sorted.end(), count)};
}

std::string_view stored(const std::string& text) {
  return std::string_view(text).substr(0, text.find('\0'));
}

// "Iron(III)", "Copper (I)": a Roman numeral alone in parentheses.
bool romannumeral(std::string_view name) {
  for (std::size_t open = name.find('('); open != std::string_view::npos;
       open = name.find('(', open + 1)) {
    const std::size_t close = name.find(')', open);
    if (close == std::string_view::npos) return false;
    std::string_view inside = name.substr(open + 1, close - open - 1);
    while (!inside.empty() && inside.front() == ' ') inside.remove_prefix(1);
    while (!inside.empty() && inside.back() == ' ') inside.remove_suffix(1);
    if (!inside.empty() && inside.find_first_not_of("IVXivx") == std::string_view::npos)
      return true;
  }
  return false;
}

std::optional<int> readpositive(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

}  // namespace

TSelection TSelection::highest(int cationlimit, int anionlimit) {
  TSelection s;
  s.origin = TSelectionOrigin::highest;
  s.cations = firstn(cationlimit);
  s.anions = firstn(anionlimit);
  s.questions = std::max(0, std::min(cationlimit, anionlimit));
  return s;
}

TSelection TSelection::chosen(std::vector<int> cations, std::vector<int> anions, int questions) {
  TSelection s;
  s.origin = TSelectionOrigin::chosen;
  sortunique(cations);
  sortunique(anions);
  s.cations = std::move(cations);
  s.anions = std::move(anions);
  s.questions = questions;
  return s;
}

TSelection TSelection::ofpairs(std::vector<TPair> pairs, int questions) {
  TSelection s;
  s.origin = TSelectionOrigin::pairs;
  for (TPair pair : pairs) {
    s.cations.push_back(pair.cation);
    s.anions.push_back(pair.anion);
  }
  sortunique(s.cations);
  sortunique(s.anions);
  s.pairs = std::move(pairs);
  s.questions = questions;
  return s;
}

int TSelection::mostquestions() const {
  if (origin == TSelectionOrigin::pairs) return static_cast<int>(pairs.size());
  const long long all =
      static_cast<long long>(cations.size()) * static_cast<long long>(anions.size());
  return static_cast<int>(std::min<long long>(all, 1LL << 30));
}

int TSelection::distinctquestions() const {
  if (origin == TSelectionOrigin::pairs) return 0;
  return static_cast<int>(std::min(cations.size(), anions.size()));
}

bool TSelection::hascation(int position) const {
  return holds(cations, position);
}

bool TSelection::hasanion(int position) const {
  return holds(anions, position);
}

bool TSelection::has(TPair pair) const {
  if (origin == TSelectionOrigin::pairs)
    return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
  return hascation(pair.cation) && hasanion(pair.anion);
}

int TSelection::cationreach() const {
  return cations.empty() ? 0 : cations.back() + 1;
}

int TSelection::anionreach() const {
  return anions.empty() ? 0 : anions.back() + 1;
}

TSelection TSelection::within(int cationcount, int anioncount) const {
  TSelection s = *this;
  s.cations = below(cations, cationcount);
  s.anions = below(anions, anioncount);
  if (origin == TSelectionOrigin::highest)
    s.questions = static_cast<int>(std::min(s.cations.size(), s.anions.size()));
  if (origin == TSelectionOrigin::pairs)
    std::erase_if(s.pairs,
                  [&](TPair p) { return p.cation >= cationcount || p.anion >= anioncount; });
  return s;
}

bool monatomicsymbol(std::string_view symbol) {
  symbol = symbol.substr(0, symbol.find('\0'));
  // A count of 2 or more after the one element makes more atoms: O2 (peroxide), N3 (azide)
  // and Hg2 (mercury(I)) are polyatomic, as every table of polyatomic ions has them.
  int capitals = 0;
  int count = 0;  // the number being read, or 0
  for (char c : symbol) {
    if (c >= '0' && c <= '9') {
      count = count * 10 + (c - '0');
      if (count >= 2) return false;
      continue;
    }
    count = 0;
    if (c >= 'A' && c <= 'Z' && ++capitals > 1) return false;
  }
  return true;
}

std::vector<int> ionsofkind(const TCollection& list, TIonKind kind) {
  std::vector<int> out;
  const int count = list.Count();
  for (int i = 0; i < count; ++i) {
    const Tion& ion = *list.at<Tion>(i);
    bool fits = false;
    switch (kind) {
      case TIonKind::monatomic:
        fits = monatomicsymbol(ion.symbol);
        break;
      case TIonKind::polyatomic:
        fits = !monatomicsymbol(ion.symbol);
        break;
      case TIonKind::multicharge: {
        fits = romannumeral(stored(ion.name));
        for (int j = 0; j < count && !fits; ++j) {
          const Tion& other = *list.at<Tion>(j);
          fits = stored(other.symbol) == stored(ion.symbol) && other.charge != ion.charge;
        }
        break;
      }
      case TIonKind::charge1:
      case TIonKind::charge2:
      case TIonKind::charge3:
        fits = ion.charge == 1 + (static_cast<int>(kind) - static_cast<int>(TIonKind::charge1));
        break;
    }
    if (fits) out.push_back(i);
  }
  return out;
}

std::optional<std::vector<int>> readionlist(std::string_view text, const TCollection& list,
                                            std::string& why) {
  const int count = list.Count();
  static constexpr std::pair<std::string_view, TIonKind> kinds[] = {
      {"mono", TIonKind::monatomic},    {"poly", TIonKind::polyatomic},
      {"multi", TIonKind::multicharge}, {"charge=1", TIonKind::charge1},
      {"charge=2", TIonKind::charge2},  {"charge=3", TIonKind::charge3},
  };
  for (const auto& [word, kind] : kinds)
    if (text == word) return ionsofkind(list, kind);
  std::set<int> picked;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view part = text.substr(start, comma - start);
    const std::size_t dash = part.find('-');
    const auto from = readpositive(part.substr(0, dash));
    const auto to = dash == std::string_view::npos ? from : readpositive(part.substr(dash + 1));
    if (!from || !to) {
      why = fill(ktr("chem", "\"%1\" is no number, range or kind (numbers from 1 such as "
                             "1-5,9,12, or mono, poly, multi, charge=1, charge=2, charge=3)"),
                 {part});
      return std::nullopt;
    }
    if (*to < *from) {
      why = fill(ktr("chem", "the range %1 runs backwards"), {part});
      return std::nullopt;
    }
    if (*to > count) {
      why = fill(ktr("chem", "%1 is past the end of a list of %n", nullptr, count),
                 {std::to_string(*to)});
      return std::nullopt;
    }
    for (int n = *from; n <= *to; ++n) picked.insert(n - 1);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return std::vector<int>(picked.begin(), picked.end());
}

std::string noionschosen() {
  return ansitext(ktr("chem", "Choose at least one cation and one anion."));
}

std::string questionrange(int most) {
  return fill(ansitext(ktr("chem", "The number of questions must be from 1 to %1.")),
              {std::to_string(most)});
}
