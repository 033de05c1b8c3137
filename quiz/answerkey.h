#pragma once
// The answer key of a quiz, from the ion lists as they are now: the quiz file keeps only
// the questions' texts, so the answers are looked up again, every pair of the lists that
// gives a question counted (PbO2 is two compounds with the default lists).

#include <string>
#include <string_view>
#include <vector>

#include "chem/naming.h"
#include "data/catalogue.h"
#include "data/collection.h"

inline constexpr std::string_view answerkeytitle = KTR_NOOP("quiz", "Answer key");
inline constexpr std::string_view unknownanswer = "?";
inline constexpr std::string_view answerjoin = " or ";

struct TKeyLine {
  int number = 0;            // as the printed quiz numbers the question
  std::string question;      // the question line's text
  bool asksformula = false;  // the text is a compound's name, the answer its formula
  // Every answer the lists give, without repeats, in list order; empty when none does.
  std::vector<std::string> answers;

  // The answers joined with answerjoin; unknownanswer when there is none.
  std::string answer() const;
};

struct TAnswerKey {
  std::vector<std::string> heading;  // the quiz's heading lines, before its first section
  std::vector<TKeyLine> questions;
  int unknown = 0;  // questions with no answer in the lists
};

// The key of every question line of thequiz. A question after the formula section's title
// asks for a formula, one after the name section's title for a name; a question before
// either title (a file not made by the generator) is looked up both ways.
// REQUIRES: thequiz holds only TQuiz items, cations and anions only Tion items.
// Names are read and written by the rule of the lists' language.
TAnswerKey answerkey(const TCollection& thequiz, const TCollection& cations,
                     const TCollection& anions, TNameLanguage language = englishlists);

// The key as the line printer gets it, within the paper's 80 columns: the heading lines,
// answerkeytitle, then each question numbered as on the printed quiz with its answer in a
// column of its own (formulas with their digits as subscripts, long answers carried on to
// more lines in that column), then, when some are unknown, a line saying how many; ends
// with the form feed line as the printed quiz does.
std::string printanswerkey(const TAnswerKey& key);

// The sentence under a key with unknown answers ("" when there are none).
std::string unknownnote(int unknown);

// The key as text: per question its number, a tab, its text, a tab, its answer, a line
// feed; in Windows-1252 like the quiz's lines.
std::string answerkeytext(const TAnswerKey& key);
