// What a screen reader gets of the program's painted windows: each painter's marked parts
// read off its own drawing, with formulas as their plain characters.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

#include "data/collection.h"
#include "data/ion.h"
#include "ions/paintions.h"
#include "platform/reading.h"
#include "platform/testing/recordingcanvas.h"
#include "practice/paintpractice.h"
#include "quiz/paintquiz.h"
#include "quiz/printquiz.h"
#include "quiz/quiz.h"

namespace {
std::vector<std::pair<TPartKind, std::string>> parts(const TReading& r) {
  std::vector<std::pair<TPartKind, std::string>> out;
  for (const TReadPart* p : r.toplevel()) out.emplace_back(p->kind, p->text);
  return out;
}

TReading readpractice(const TPracticeView& view, int width) {
  TRecordingCanvas measure;  // 8 x 13 pixels a character, in every font
  TReadingCanvas reader(measure);
  paintpractice(reader, view, TFont{20}, width);
  return reader.take();
}

TVerdict wrongformula() {
  TVerdict v;
  v.asked = TAsked::formula;
  v.shown = "Iron(III) Sulfate";
  v.answer = "Fe2SO43";
  v.rightanswer = "Fe2(SO4)3";
  v.hintsentence = "The sulfate ion is a group: it takes brackets before its count.";
  return v;
}

TEST(Reading, ThePracticeWindowReadsAsItsPartsWithFormulasInPlainCharacters) {
  TPracticeView view;
  view.question = {TAsked::name, "Iron(III) Sulfate", "Fe2(SO4)3"};
  view.answer = "Iron";
  view.verdict = wrongformula();
  view.numbercorrect = 3;
  view.numbertried = 5;
  const std::string verdict =
      "You are incorrect!!  Iron(III) Sulfate Your answer: Fe2SO43 Correct answer: Fe2(SO4)3 "
      "The sulfate ion is a group: it takes brackets before its count.";
  // The hint fits a wide window; in a narrow one it is drawn cut on lines, and read whole.
  for (int width : {4000, 500}) {
    const TReading r = readpractice(view, width);
    const std::vector<std::pair<TPartKind, std::string>> expected = {
        {TPartKind::verdict, verdict},
        {TPartKind::question, "Name the following compound: Fe2(SO4)3"},
        {TPartKind::answer, "Iron"},
        {TPartKind::score, "Number correct: 3  out of: 5"},
        {TPartKind::note, "Press Enter when done."}};
    EXPECT_EQ(parts(r), expected) << width;
    const TReadPart* score = r.find({TPartKind::score, -1, 0, 0, 0});
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(std::pair(score->value, score->most), std::pair(3, 5));
  }
}

TEST(Reading, AnEmptyAnswerIsStillThereToType) {
  TPracticeView view;
  view.question = {TAsked::formula, "Sodium Chloride", "NaCl"};
  const TReading r = readpractice(view, 4000);
  const TReadPart* answer = r.find({TPartKind::answer, -1, 0, 0, 0});
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->text, "");
  EXPECT_EQ(parts(r).front(),
            std::pair(TPartKind::question,
                      std::string("What is the formula for the following compound: Sodium Chloride")));
}

TEST(Reading, TheListsAreTwoTablesOfNumberNameSymbolAndChargeWhereTheyAreDrawn) {
  TCollection cations(10, 5), anions(10, 5);
  ASSERT_TRUE(cations.Insert(std::make_unique<Tion>("Ammonium", "NH4", 1)));
  ASSERT_TRUE(anions.Insert(std::make_unique<Tion>("Sulfate", "SO4", 2)));
  ASSERT_TRUE(anions.Insert(std::make_unique<Tion>("Phosphate", "PO4", 3)));
  TRecordingCanvas measure;  // 8 x 13 pixels a character, in every font
  TReadingCanvas reader(measure);
  paintionlists(reader, cations, anions);
  const TReading r = reader.take();
  const std::vector<std::pair<TPartKind, std::string>> top = {
      {TPartKind::heading, "Cations:"}, {TPartKind::table, ""},
      {TPartKind::heading, "Anions:"}, {TPartKind::table, ""}};
  EXPECT_EQ(parts(r), top);
  const TReadPart* table = r.find({TPartKind::table, 1, 0, 0, 0});
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->name, "Anions");
  ASSERT_EQ(std::pair(r.rows(1), r.columns(1)), std::pair(2, 4));
  const std::vector<std::string> row = {"2", "Phosphate", "PO4", "3-"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(r.cell(1, 1, c)->text, row[static_cast<std::size_t>(c)]);
  EXPECT_EQ(r.cell(0, 0, 2)->text, "NH4");
  EXPECT_EQ(r.cell(0, 0, 3)->name, "Charge");
  // The symbol's place covers its lowered digit; the name column starts where it is drawn.
  const TReadPart* symbol = r.cell(0, 0, 2);
  EXPECT_EQ(symbol->place.right - symbol->place.left, 3 * 8);
  EXPECT_GT(symbol->place.bottom - symbol->place.top, 13);
  EXPECT_EQ(r.cell(1, 0, 1)->place.top + 17, r.cell(1, 1, 1)->place.top);
}
// A quiz reads as its lines: the heading's as written, each question with its number and
// its formula's digits in line, a blank line as an empty one.
TEST(Reading, AQuizIsItsLinesWithTheQuestionsNumbered) {
  TCollection quiz(10, 5);
  ASSERT_TRUE(quiz.Insert(std::make_unique<TQuiz>("Chemistry Quiz", false)));
  ASSERT_TRUE(quiz.Insert(std::make_unique<TQuiz>("", false)));
  ASSERT_TRUE(quiz.Insert(std::make_unique<TQuiz>("Fe2(SO4)3 ______", true)));
  ASSERT_TRUE(quiz.Insert(std::make_unique<TQuiz>("Sodium Chloride ______", true)));
  TRecordingCanvas measure;  // 8 x 13 pixels a character, in every font
  TReadingCanvas reader(measure);
  paintquiz(reader, quiz);
  const TReading r = reader.take();
  const std::vector<std::pair<TPartKind, std::string>> expected = {
      {TPartKind::line, "Chemistry Quiz"},
      {TPartKind::line, ""},
      {TPartKind::line, questionnumber(1) + "Fe2(SO4)3 ______"},
      {TPartKind::line, questionnumber(2) + "Sodium Chloride ______"}};
  EXPECT_EQ(parts(r), expected);
  const TReadPart* third = r.find({TPartKind::line, -1, 3, 0, 0});
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->place.top, quizmargin + 3 * 13);
}
}  // namespace
