#pragma once
// Judging a practice answer. An answer is right when it is the answer of any pair within
// the practice limits that gives the shown text, so a formula with two names (PbO2: lead(IV)
// oxide and lead(II) peroxide) takes either. A name is compared as a reader would (blanks
// around it dropped, runs of blanks as one, capitals ignored); a formula with the blanks
// around it dropped and its capitals kept, since Co and CO are different substances.
//
// A wrong answer gets a hint, found by comparing it with each pair that gives the shown
// text. The hint's sentence is Windows-1252, like the lists it names.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chem/compounds.h"
#include "chem/selection.h"
#include "data/collection.h"

// What a practice question asks for: the name (its formula is shown) or the formula (its
// name is shown).
enum class TAsked { name, formula };

enum class THint {
  none,
  charges,
  parentheses,
  lowestterms,
  lettercase,
  order,
  ion,
  roman,
  spelling,
  other
};

// The hint's code as the tool writes it ("charges", "lowest-terms", "case" ...); "" for none.
std::string_view hintcode(THint hint);

enum class TOutcome { right, wrong, unknown };

struct TJudgement {
  TOutcome verdict = TOutcome::unknown;  // unknown: no pair within the limits gives the shown text
  // For a wrong answer the reason found, `other` when none; else `none`.
  THint hint = THint::none;
  std::string sentence;  // the reason in words; empty unless a reason was found
  // The right answers to the shown text, in list order; empty when unknown.
  std::vector<std::string> answers;
};

class TJudge {
 public:
  // Judges against the pairs of the whole lists, or of the selection's ions. The hint `ion`
  // may name any ion of the lists. The lists are only read, and must outlive the judge and
  // not change while it is used.
  // REQUIRES: both lists hold only Tion items.
  TJudge(const TCollection& cations, const TCollection& anions);
  TJudge(const TCollection& cations, const TCollection& anions, const TSelection& within);

  // `shown` is the formula (a name is asked) or the name (a formula is asked) as shown.
  TJudgement judge(TAsked asked, std::string_view shown, std::string_view answer) const;

 private:
  // The first `cationcount` cations and `anioncount` anions (the whole lists when negative).
  TJudge(const TCollection& cations, const TCollection& anions, int cationcount, int anioncount);
  struct THinted {
    THint hint = THint::other;
    std::string sentence;
  };
  THinted formulahint(TPair pair, std::string_view answer) const;
  THinted namehint(TPair pair, std::string_view answer) const;
  std::string symbolnames(const std::unordered_multimap<std::string, int>& bysymbol,
                          const TCollection& list, const std::string& symbol) const;

  const TCollection& Cations;
  const TCollection& Anions;
  TCompoundIndex Index;
  std::optional<TSelection> Within;  // the pairs judged against; all of them when empty
  // Over the whole lists: every ion a student may have mixed up with the one meant.
  std::unordered_multimap<std::string, int> CationSymbols, AnionSymbols;
  std::unordered_multimap<std::string, int> CationNames, AnionNames;  // folded names
};

// Judges one answer with a judge made for it.
TJudgement judgeanswer(const TCollection& cations, const TCollection& anions,
                       const TSelection& within, TAsked asked, std::string_view shown,
                       std::string_view answer);
