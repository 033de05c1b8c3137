/*
 * Finds the cation/anion pairs behind a formula or a name, and composes either one from a pair.
 * The constructor indexes the anions by symbol and by folded name. A lookup then walks the cations
 * once, takes each one's part off the text and looks up the remainder among the anions, instead of
 * trying each pair. namesof and formulasof chain a lookup with the composing methods.
 */
#include "chem/compounds.h"

#include <algorithm>

#include "chem/formula.h"
#include "data/ion.h"

namespace {

int covered(const TCollection& list, int count) {
  const int size = static_cast<int>(list.Count());
  return count < 0 ? size : std::min(count, size);
}

// Keeps the order in which values arrive, which is how namesof and formulasof stay in list order.
template <class T>
void addonce(std::vector<T>& out, T value) {
  if (std::find(out.begin(), out.end(), value) == out.end()) out.push_back(std::move(value));
}

// Cations first, then anions, as the lists hold them.
void inlistorder(std::vector<TPair>& pairs) {
  // Needed because an unordered_multimap gives equal keys in no promised order.
  std::sort(pairs.begin(), pairs.end(), [](TPair a, TPair b) {
    return a.cation != b.cation ? a.cation < b.cation : a.anion < b.anion;
  });
}

}  // namespace

// A run of blanks just sets a flag, and its space is written when another letter follows. So
// leading and trailing blanks vanish: "  Iron  (II) " becomes "iron (ii)".
std::string foldname(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  bool blank = false;
  for (char c : name) {
    if (c == '\0') break;
    if (isblankchar(c)) {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += static_cast<char>(lower1252(static_cast<unsigned char>(c)));
  }
  return out;
}

TCompoundIndex::TCompoundIndex(const TCollection& cations, const TCollection& anions,
                               int cationcount, int anioncount, TNameLanguage language)
    : Cations(cations),
      Anions(anions),
      CationCount(covered(cations, cationcount)),
      AnionCount(covered(anions, anioncount)),
      Language(language) {
  for (int j = 0; j < AnionCount; ++j) {
    const Tion& anion = *Anions.at<Tion>(j);
    // The key stops at the first zero, as makeformula does; otherwise a padded symbol would never
    // match text cut from a formula. Anions sharing a symbol each keep their own entry.
    BySymbol.emplace(anion.symbol.substr(0, anion.symbol.find('\0')), j);
    ByName.emplace(foldname(anion.name), j);
  }
}

// For "CaCl2" and the cation Ca with charge 2, count 1 gives the part "Ca" and leaves "Cl2". The
// cuts "Cl2" and "Cl" are looked up, and Cl with charge 1 builds "CaCl2" again, so the pair is
// kept.
std::vector<TPair> TCompoundIndex::withformula(std::string_view formula) const {
  std::vector<TPair> out;
  for (int i = 0; i < CationCount; ++i) {
    const Tion& cation = *Cations.at<Tion>(i);
    // The cation's part of the formula, for each count a charge of 1 to 6 can give it; what
    // follows is an anion's symbol, maybe with parentheses and a count.
    for (int count = 1; count <= maxcharge; ++count) {
      // Charge 1 and an empty anion leave just the cation with its count: NH4 with 2 gives
      // "(NH4)2".
      const std::string part = makeformula(cation.symbol, 1, "", count);
      // An empty part would be the start of any formula.
      if (part.empty() || !formula.starts_with(part)) continue;
      std::string_view rest = formula.substr(part.size());
      // A count may follow the symbol, and a symbol may itself end in digits ("C7" twice
      // is C72), so every cut of the trailing digits is a candidate.
      std::vector<std::string_view> symbols;
      std::string_view bare = rest;
      for (;;) {
        symbols.push_back(bare);
        // The brackets a formula puts around a symbol: parentheses, square ones for a
        // complex ion (K4[Fe(CN)6]).
        if (bare.size() >= 2 && ((bare.front() == '(' && bare.back() == ')') ||
                                 (bare.front() == '[' && bare.back() == ']')))
          symbols.push_back(bare.substr(1, bare.size() - 2));
        if (bare.empty() || bare.back() < '0' || bare.back() > '9') break;
        bare.remove_suffix(1);
      }
      for (std::string_view symbol : symbols) {
        // A cut merely proposes anions. The formula rebuilt with the real charges decides, which
        // drops cuts and counts that fit the text by chance.
        auto [from, to] = BySymbol.equal_range(std::string(symbol));
        for (auto it = from; it != to; ++it)
          if (makeformula(cation, *Anions.at<Tion>(it->second)) == formula)
            addonce(out, TPair{i, it->second});
      }
    }
  }
  inlistorder(out);
  return out;
}

std::vector<TPair> TCompoundIndex::withname(std::string_view name) const {
  const std::string folded = foldname(name);
  std::vector<TPair> out;
  for (int i = 0; i < CationCount; ++i) {
    const std::string cation = foldname(Cations.at<Tion>(i)->name);
    // An empty name would fit the start or end of any text.
    if (cation.empty()) continue;
    // The anion's part of the name, where this cation's part stands as the rule puts it.
    std::string anion;
    switch (Language) {
      case TNameLanguage::english:
        // The length test comes first, so the index after it stays in range and at least one
        // letter is left for the anion. `continue` moves on to the next cation. In "iron (ii)
        // sulfide" a cation "iron" also passes, but leaves "(ii) sulfide", which matches no anion
        // unless one bears that name.
        if (folded.size() <= cation.size() + 1 || !folded.starts_with(cation) ||
            folded[cation.size()] != ' ')
          continue;
        anion = folded.substr(cation.size() + 1);
        break;
      case TNameLanguage::spanish:
      case TNameLanguage::french: {
        // "oxyde d'aluminium" has 17 characters; less 3 for the joint and 9 for the cation, the
        // first 5 are the anion, "oxyde".
        const std::string joint = Language == TNameLanguage::french && elides(cation) ? " d'" : " de ";
        if (!folded.ends_with(joint + cation) || folded.size() <= joint.size() + cation.size())
          continue;
        anion = folded.substr(0, folded.size() - joint.size() - cation.size());
        break;
      }
      case TNameLanguage::german: {
        // Where the anion starts: for "eisen(iii)-sulfat" the cation takes 10 characters and the
        // hyphen one, so at 11.
        const std::size_t at = cation.size() + (hyphenates(cation) ? 1 : 0);
        if (folded.size() <= at || !folded.starts_with(cation) ||
            (at > cation.size() && folded[cation.size()] != '-'))
          continue;
        anion = folded.substr(at);
        break;
      }
    }
    // No check for repeats is needed: a cation yields one anion part, and each anion was entered
    // under one name.
    auto [from, to] = ByName.equal_range(anion);
    for (auto it = from; it != to; ++it) out.push_back(TPair{i, it->second});
  }
  inlistorder(out);
  return out;
}

std::vector<std::string> TCompoundIndex::namesof(std::string_view formula) const {
  std::vector<std::string> out;
  for (TPair pair : withformula(formula)) addonce(out, name(pair));
  return out;
}

std::vector<std::string> TCompoundIndex::formulasof(std::string_view name) const {
  std::vector<std::string> out;
  for (TPair pair : withname(name)) addonce(out, formula(pair));
  return out;
}

// `pair` must hold indexes into these two lists, as withformula and withname return them.
std::string TCompoundIndex::name(TPair pair) const {
  return compoundname(*Cations.at<Tion>(pair.cation), *Anions.at<Tion>(pair.anion), Language);
}

std::string TCompoundIndex::formula(TPair pair) const {
  return makeformula(*Cations.at<Tion>(pair.cation), *Anions.at<Tion>(pair.anion));
}
