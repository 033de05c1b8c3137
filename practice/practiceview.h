#pragma once
// What a practice window shows, as values the run hands it: the verdict on one answer, and
// the whole of what is on the screen (the question, the answer as typed, the last verdict,
// the score). The painter draws a TPracticeView and reads nothing else.

#include <optional>
#include <string>

#include "practice/judge.h"
#include "practice/review.h"

// The judgement of one answer, as the window shows it until the next one.
struct TVerdict {
  TAsked asked = TAsked::name;  // what the answered question asked for
  std::string shown;            // what it showed: the formula, or the name
  std::string answer;           // what the student typed
  std::string rightanswer;      // what was expected
  bool right = false;
  // Why a wrong answer is wrong: `other` with no sentence when no reason was found.
  THint hint = THint::none;
  std::string hintsentence;  // Windows-1252, may be longer than a line
  // A right answer's added line ("Right. Its systematic name is ..."); else empty.
  std::string note;
};

struct TPracticeView {
  TQuestion question;               // the one being asked, or the last one when a run ended
  std::string answer;               // as typed so far
  std::optional<TVerdict> verdict;  // the last answer's; nothing before a run's first
  int numbercorrect = 0;
  int numbertried = 0;
  // During a review: the compounds still to be answered right, of how many.
  int reviewleft = 0;
  int reviewtotal = 0;
};
