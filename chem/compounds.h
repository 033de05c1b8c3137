#pragma once
// Which cation/anion pairs of two lists give a formula or a name. One formula can belong to
// several pairs (PbO2 is lead(IV) oxide and lead(II) peroxide), so answers are judged and
// keys written against every pair, not only the one a question was drawn from.
//
// Lookups do not try every pair: full lists hold 16380 ions each.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chem/naming.h"
#include "data/collection.h"

struct TPair {
  int cation = 0;  // index from 0
  int anion = 0;
  friend bool operator==(const TPair&, const TPair&) = default;
};

// A name as a reader compares it: blanks around it dropped, each run of blanks inside taken
// as one space, Windows-1252 letters in lower case.
std::string foldname(std::string_view name);

class TCompoundIndex {
 public:
  // Covers the first `cationcount` cations and `anioncount` anions (the whole lists when
  // negative, and never more than they hold). The lists are only read, and must outlive
  // the index and not change while it is used. Names are composed, and read, by the rule
  // of the lists' language.
  // REQUIRES: both lists hold only Tion items.
  TCompoundIndex(const TCollection& cations, const TCollection& anions, int cationcount = -1,
                 int anioncount = -1, TNameLanguage language = englishlists);
  TCompoundIndex(const TCollection& cations, const TCollection& anions, TNameLanguage language)
      : TCompoundIndex(cations, anions, -1, -1, language) {}

  // The pairs whose formula is exactly `formula`, in list order (cations first).
  std::vector<TPair> withformula(std::string_view formula) const;
  // The pairs whose compound name is `name` once both are folded (foldname), in list order.
  std::vector<TPair> withname(std::string_view name) const;

  // Their compound names and formulas, without repeats, in list order.
  std::vector<std::string> namesof(std::string_view formula) const;
  std::vector<std::string> formulasof(std::string_view name) const;

  std::string name(TPair pair) const;
  std::string formula(TPair pair) const;

 private:
  const TCollection& Cations;
  const TCollection& Anions;
  int CationCount;
  int AnionCount;
  TNameLanguage Language;
  std::unordered_multimap<std::string, int> BySymbol;  // anion symbol -> index
  std::unordered_multimap<std::string, int> ByName;    // folded anion name -> index
};
