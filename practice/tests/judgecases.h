#pragma once
// A table of answers and what the judge should say to each, shared by the judge's tests.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "data/codepage.h"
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

// A case's text as the judge takes and gives it: UTF-8 as Windows-1252 (ASCII stays as it
// is), other bytes as they are.
inline std::string judgetext(const char* text) {
  const std::optional<std::string> cp1252 = utf8tocp1252(text);
  return cp1252 ? *cp1252 : std::string(text);
}

// A right answer has no hint's sentence, and a wrong one no note.
inline void expectcases(const TJudge& judge, std::initializer_list<TCase> cases) {
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " <- \"" + c.answer + "\"");
    const TJudgement result = judge.judge(c.asked, judgetext(c.shown), judgetext(c.answer));
    const bool right = c.hint == THint::none;
    EXPECT_EQ(result.verdict, right ? TOutcome::right : TOutcome::wrong);
    EXPECT_EQ(hintcode(result.hint), hintcode(c.hint));
    EXPECT_EQ(result.sentence, right ? "" : judgetext(c.sentence));
    EXPECT_EQ(result.note, right ? judgetext(c.sentence) : "");
  }
}
