#pragma once
// Judging a practice answer. The shown text is a question when a pair within the practice
// limits gives it; an answer is right when it is the answer of any pair of the whole lists
// that gives the shown text, as an answer key counts them, so a formula with two names
// (PbO2: lead(IV) oxide and lead(II) peroxide) takes either. A name is compared as a reader
// would: capitals and blanks around a Roman numeral ignored, runs of blanks as one, and the
// spellings of chem/spellings.h as one; a common name (bicarbonate) is right with a note
// that gives the systematic one. A formula is compared without its blanks and with its
// capitals, since Co and CO are different substances; the other standard writings of an ion
// (CH3COO for C2H3O2) are right with a note that gives the list's writing.
//
// A wrong answer gets a hint, found by comparing it with each pair that gives the shown
// text. The hint's sentence is Windows-1252, like the lists it names.
//
// Names are composed and read by the rule of the lists' language (chem/naming.h): word
// order, "de" and "d'", the German one word and its hyphen are judged as a teacher of that
// language would, and accents left out or wrong are a spelling fault. What is known of
// English names alone (old -ic/-ous names, Greek prefixes, element names, British and
// common spellings) is used for English lists only.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chem/compounds.h"
#include "chem/naming.h"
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
  prefix,     // Greek prefixes in an ionic name: "magnesium dichloride"
  classical,  // an old -ic/-ous name: "ferric chloride"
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
  // For a right answer written otherwise than the list writes it, the line that says how
  // the list writes it ("Right. This list writes it Ca(C2H3O2)2."); else empty.
  std::string note;
};

class TJudge {
 public:
  // Asks about the pairs of the selection's ions (the whole lists without one) and takes
  // the answers of every pair of the lists. The hint `ion` may name any ion of the lists.
  // The lists are only read, and must outlive the judge and not change while it is used.
  // REQUIRES: both lists hold only Tion items.
  TJudge(const TCollection& cations, const TCollection& anions,
         TNameLanguage language = englishlists);
  TJudge(const TCollection& cations, const TCollection& anions, const TSelection& within,
         TNameLanguage language = englishlists);

  // `shown` is the formula (a name is asked) or the name (a formula is asked) as shown.
  TJudgement judge(TAsked asked, std::string_view shown, std::string_view answer) const;

 private:
  // The first `cationcount` cations and `anioncount` anions (the whole lists when negative).
  TJudge(const TCollection& cations, const TCollection& anions, int cationcount, int anioncount,
         TNameLanguage language);
  struct THinted {
    THint hint = THint::other;
    std::string sentence;
  };
  // The hint for a formula answer to `pair`, its ions written `cs` and `as` (the list's
  // writing or another standard one).
  THinted formulahint(TPair pair, const std::string& cs, const std::string& as,
                      std::string_view answer) const;
  THinted casehint(const std::string& cs, const std::string& as, int r1, int r2,
                   std::string_view answer) const;
  THinted namehint(TPair pair, std::string_view answer) const;
  // The faults of a name's writing that only another language's rule has: word order, the
  // "de" and its elision, the German one word and hyphen. `none` when there is none.
  THinted writinghint(const std::string& typed, const std::string& fcn, const std::string& fan,
                      const std::string& right, const std::string& rightname) const;
  std::string key(std::string_view name, bool common = false) const;
  std::string symbolnames(const std::unordered_multimap<std::string, int>& bysymbol,
                          const TCollection& list, const std::string& symbol) const;
  const TCompoundIndex& whole() const { return Whole ? *Whole : Index; }

  const TCollection& Cations;
  const TCollection& Anions;
  TNameLanguage Language;
  TCompoundIndex Index;                 // up to the selection's reach: what may be asked
  std::optional<TCompoundIndex> Whole;  // the whole lists, when the selection leaves some out
  std::optional<TSelection> Within;     // the pairs that may be asked; all when empty
  // Over the whole lists: every ion a student may have mixed up with the one meant.
  std::unordered_multimap<std::string, int> CationSymbols, AnionSymbols;
  std::unordered_multimap<std::string, int> CationNames, AnionNames;  // by namekey()
};

// A name as the judge compares it: folded (chem/compounds.h), no blank before a Roman
// numeral's parenthesis and one after it, other spellings as the usual one, and with
// `common` common names as their systematic ones; by the rule of the lists' language: for
// French "d' " as "d'" and the typographic apostrophe as the plain one, for German no blank
// after a numeral; the spellings only for English.
std::string namekey(std::string_view name, TNameLanguage language, bool common = false);
