#pragma once
// Quiz generation: the heading, a section of formula questions and a section of name
// questions, each on a random cation/anion pair, no cation and no anion twice in a quiz.

#include <string>
#include <string_view>
#include <vector>

#include "chem/naming.h"
#include "chem/selection.h"
#include "data/catalogue.h"
#include "data/collection.h"
#include "data/random.h"
#include "data/status.h"

inline constexpr std::string_view blankline = " ";
// The two sections' instructions as the quiz file keeps them, in English: the answer key
// finds the sections by them. What is printed, painted or exported is their translation
// (instructiontext).
inline constexpr std::string_view formulatitle =
    KTR_NOOP("quiz", "Write formulas for the following compounds: ");
inline constexpr std::string_view nametitle =
    KTR_NOOP("quiz", "Write names for the following compounds: ");

// A quiz line's text as the teacher reads it: a section's instruction translated, in the
// program's text; any other line as it is.
std::string instructiontext(std::string_view letters);

// The lines of a heading text as the heading editor holds them: separated by CR LF (a lone
// CR or LF, which the editor turns into CR LF, breaks a line too), the last one without its
// break; an empty text is one empty line.
std::vector<std::string> headinglines(std::string_view text);

// The paper's width: a heading line wider than this would be cut by the printer mid-word.
inline constexpr std::size_t headingwidth = 80;

// Each heading line wider than the paper becomes several lines of at most headingwidth
// characters, broken after a space where there is one (a longer word is cut), so that the
// pieces joined give the line back.
std::vector<std::string> wrapheading(const std::vector<std::string>& heading);

// Lines a quiz of `questions` questions has under the wrapped heading.
int quizlinecount(const std::vector<std::string>& heading, int questions);

enum class TQuizError { none, noions, questions, toolong };

struct TGenerated {
  TQuizError error = TQuizError::none;  // which refusal, when status says the quiz was refused
  TStatus status;                       // success, or why the quiz was refused, for the teacher
  TSelection selection;                 // what the quiz was drawn from, within the lists
  int questions = 0;
  explicit operator bool() const { return status.ok(); }
};

// Empties thequiz and thechoices, reseeds `random` from the clock and fills both with the
// selection's questions: no cation and no anion twice while the number of questions allows
// it, past that no compound twice; a selection of pairs asks its first questions, shuffled.
// Ions past a list's end are left out. Refused, with both collections left as they were,
// when a list is empty or the selection holds no cation or no anion (noions), when it
// allows fewer questions than it asks (questions), or when the lines would not fit in a
// collection (toolong).
// REQUIRES: cations and anions hold only Tion items.
// Names are composed by the rule of the lists' language.
TGenerated generatequiz(const std::vector<std::string>& heading, const TCollection& cations,
                        const TCollection& anions, const TSelection& selection, TRandom& random,
                        TCollection& thequiz, TCollection& thechoices,
                        TNameLanguage language = englishlists);

// The pairs a quiz of the selection asks, in the order asked, drawn from `random` as
// generatequiz draws them (without reseeding it).
// REQUIRES: the selection is within the lists and allows its questions.
std::vector<TPair> drawpairs(const TSelection& selection, TRandom& random);
