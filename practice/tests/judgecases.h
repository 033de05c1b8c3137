#pragma once
// A table of answers and what the judge should say to each, shared by the judge's tests.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "practice/judge.h"

constexpr TAsked name = TAsked::name;
constexpr TAsked formula = TAsked::formula;

struct TCase {
  TAsked asked;
  const char* shown;
  const char* answer;
  THint hint;            // none: right
  const char* sentence;  // the hint, or a right answer's note
};

// A right answer has no hint's sentence, and a wrong one no note.
inline void expectcases(const TJudge& judge, std::initializer_list<TCase> cases) {
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " <- \"" + c.answer + "\"");
    const TJudgement result = judge.judge(c.asked, c.shown, c.answer);
    const bool right = c.hint == THint::none;
    EXPECT_EQ(result.verdict, right ? TOutcome::right : TOutcome::wrong);
    EXPECT_EQ(hintcode(result.hint), hintcode(c.hint));
    EXPECT_EQ(result.sentence, right ? "" : c.sentence);
    EXPECT_EQ(result.note, right ? c.sentence : "");
  }
}
