#pragma once
// Which ions a quiz, a class set or a practice run draws from, and how many questions a
// quiz asks: one value. The highest cation and anion numbers are one way to make it; a
// teacher's choice of ions and a class's most missed compounds are the others.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chem/compounds.h"
#include "data/collection.h"

enum class TSelectionOrigin {
  highest,  // the first N cations and the first M anions, min(N, M) questions
  chosen,   // ions picked one by one or by kind
  pairs,    // the given compounds, asked as they come in `pairs`
};

struct TSelection {
  TSelectionOrigin origin = TSelectionOrigin::chosen;
  std::vector<int> cations;  // positions from 0, increasing, each once
  std::vector<int> anions;
  int questions = 0;
  // origin pairs only: the compounds the quiz asks (its first `questions` of them); the
  // ion sets then hold these pairs' ions.
  std::vector<TPair> pairs;

  // Cations 1..cationlimit, anions 1..anionlimit, the smaller of the two questions.
  static TSelection highest(int cationlimit, int anionlimit);
  // The positions given (sorted, repeats dropped) and that many questions.
  static TSelection chosen(std::vector<int> cations, std::vector<int> anions, int questions);
  // A quiz of exactly these compounds, the first `questions` of them.
  static TSelection ofpairs(std::vector<TPair> pairs, int questions);

  // The most questions the selection can ask with no compound twice: every pair of its
  // cations and anions (or its pairs).
  int mostquestions() const;
  // The most it can ask with no ion twice: the smaller set's size (0 for pairs).
  int distinctquestions() const;
  bool hascation(int position) const;
  bool hasanion(int position) const;
  // True when the pair is one the selection may draw.
  bool has(TPair pair) const;
  // One past the highest position of each list the selection uses (0 when it uses none).
  int cationreach() const;
  int anionreach() const;
  // The selection with the ions past the lists' ends left out (a list was shortened after
  // it was made); highest numbers also ask the smaller of what is left.
  TSelection within(int cationcount, int anioncount) const;

  friend bool operator==(const TSelection&, const TSelection&) = default;
};

// A kind of ion, as the Choose Ions dialog's buttons and kelvora-tool's --select name them.
enum class TIonKind { monatomic, polyatomic, multicharge, charge1, charge2, charge3 };

// A monatomic ion's symbol is one atom: at most one capital letter and no count of 2 or more.
bool monatomicsymbol(std::string_view symbol);
// The positions of `list` of that kind. More than one charge: a name with a Roman numeral
// in parentheses ("Iron(III)"), or a symbol the same list holds with another charge too.
// REQUIRES: list holds only Tion items.
std::vector<int> ionsofkind(const TCollection& list, TIonKind kind);

// A list of ions as kelvora-tool's --select takes it: numbers and ranges from 1 joined by
// commas ("1-5,9,12"), or one kind: "mono", "poly", "multi", "charge=1" .. "charge=3".
// Gives the positions, or nothing with `why` set (a number past the list, a backwards
// range, a word it does not know).
std::optional<std::vector<int>> readionlist(std::string_view text, const TCollection& list,
                                            std::string& why);

// "Choose at least one cation and one anion.", in the teacher's language.
std::string noionschosen();
// "The number of questions must be from 1 to 40." for a selection that allows 40.
std::string questionrange(int most);
