// The practice window's layout on a recording canvas: every text, position, colour and
// font, in each state the window can show.

#include "practice/paintpractice.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/tests/watchedrandom.h"
#include "platform/testing/recordingcanvas.h"
#include "practice/tests/quietsteps.h"

namespace {

constexpr TFont bigfont = static_cast<TFont>(40);
constexpr TColor magenta{255, 0, 255}, blue{0, 0, 255}, red{255, 0, 0}, black{0, 0, 0};

// The large font measures 16 x 30 per character, every other font 8 x 13, so that a
// measure taken in the wrong font shows.
class TTwoFontCanvas : public TRecordingCanvas {
 public:
  TExtent textextent(std::string_view text) override {
    const int n = static_cast<int>(text.size());
    return font == bigfont ? TExtent{16 * n, 30} : TExtent{8 * n, 13};
  }
};

struct TDrawn {
  int x, y;
  std::string text;
  TColor color;
};

std::string dump(const std::vector<TDrawn>& texts) {
  std::ostringstream out;
  for (const TDrawn& t : texts)
    out << "  (" << t.x << ", " << t.y << ") \"" << t.text << "\" rgb " << int(t.color.red) << ","
        << int(t.color.green) << "," << int(t.color.blue) << "\n";
  return out.str();
}

PCollection listof(const Tion& ion) {
  auto list = std::make_unique<TCollection>(10, 5);
  if (!list->Insert(std::make_unique<Tion>(ion))) std::abort();
  return list;
}

// One pair only, so every question is about calcium chloride, CaCl2.
class PaintPractice : public ::testing::Test {
 protected:
  void SetUp() override {
    practice.initialize(TSelection::highest(1, 1));
    ASSERT_EQ(practice.correctanswer(), "Calcium Chloride");
  }
  // Types `text` as the answer, over what was typed before.
  void type(const std::string& text) {
    while (!practice.studentanswer().empty()) practice.addtoanswer(8);
    for (char c : text) practice.addtoanswer(c);
    ASSERT_EQ(practice.studentanswer(), text);
  }
  void answer(const std::string& text) {
    type(text);
    practice.ok();
  }
  // Paints what the run last told its window to show, checks that every text was drawn in
  // the large font and that the font selected before is back, and gives what was drawn.
  std::vector<TDrawn> paint() { return paint(steps.shown); }
  std::vector<TDrawn> paint(const TPracticeView& view) {
    TTwoFontCanvas dc;
    dc.font = TFont::ansifixed;
    caret = paintpractice(dc, view, bigfont);
    EXPECT_EQ(dc.font, TFont::ansifixed) << "the font selected before is selected back";
    std::vector<TDrawn> out;
    for (const auto& t : dc.drawn) {
      EXPECT_EQ(t.font, bigfont) << t.text;
      out.push_back({t.x, t.y, t.text, t.color});
    }
    return out;
  }
  void expectdrawn(const std::vector<TDrawn>& want) {
    const std::vector<TDrawn> got = paint();
    bool same = got.size() == want.size();
    for (std::size_t i = 0; same && i < got.size(); ++i)
      same = got[i].x == want[i].x && got[i].y == want[i].y && got[i].text == want[i].text &&
             got[i].color == want[i].color;
    EXPECT_TRUE(same) << "drawn:\n" << dump(got) << "expected:\n" << dump(want);
  }

  PCollection cations = listof({"Calcium", "Ca", 2});
  PCollection anions = listof({"Chloride", "Cl", 1});
  TWatchedRandom random{3};
  TQuietSteps steps;
  TPractice practice{cations, anions, random, steps};
  TCaretPlace caret;
};

// The lower part of the window while a name question waits for its answer.
std::vector<TDrawn> namequestion(const std::string& score) {
  return {{20, 150, "Name the following compound:", blue},
          {20, 180, "C", red},
          {36, 180, "a", red},
          {52, 180, "C", red},
          {68, 180, "l", red},
          {84, 188, "2", red},
          {20, 220, "", black},
          {20, 300, score, black},
          {50, 350, "Press Enter when done.", black}};
}

std::vector<TDrawn> operator+(std::vector<TDrawn> a, const std::vector<TDrawn>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(PaintPractice, BeforeTheFirstAnswerOnlyTheQuestionTheAnswerLineTheScoreAndTheHint) {
  expectdrawn(namequestion("Number correct: 0  out of: 0"));
  EXPECT_EQ(caret.x, 20);
  EXPECT_EQ(caret.y, 220 + 30) << "the height of \"X\" in the large font";
}

TEST_F(PaintPractice, ARightAnswerShowsOnlyThatItWasRight) {
  answer("Calcium Chloride");
  answer("CaCl2");
  expectdrawn(std::vector<TDrawn>{{20, 10, "You are correct!!", magenta}} +
              namequestion("Number correct: 2  out of: 2"));
}

TEST_F(PaintPractice, AWrongNameShowsTheFormulaLoweredAndBothAnswersFromTen) {
  answer("calcium cloride");
  expectdrawn({{20, 10, "You are incorrect!! ", magenta},
               // 20 + 20 characters of 16 pixels
               {340, 10, "C", magenta},
               {356, 10, "a", magenta},
               {372, 10, "C", magenta},
               {388, 10, "l", magenta},
               {404, 18, "2", magenta},
               {10, 40, "Your answer: calcium cloride", magenta},
               {10, 70, "Correct answer: Calcium Chloride", magenta},
               {10, 100, "Check the spelling: it is Calcium Chloride.", magenta},
               {20, 150, "What is the formula for the following compound:", blue},
               {20, 180, "Calcium Chloride", red},
               {20, 300, "Number correct: 0  out of: 1", black},
               {50, 350, "Press Enter when done.", black}});
}

const std::string chargeshint =
    "Calcium is 2+ and Chloride is 1-: it takes 2 Chloride for each Calcium.";

TEST_F(PaintPractice, AWrongFormulaShowsTheNameAndBothAnswersLowered) {
  answer("Calcium Chloride");
  answer("Ca2Cl1");
  expectdrawn(std::vector<TDrawn>{{20, 10, "You are incorrect!!  Calcium Chloride", magenta},
                                  {20, 40, "Your answer: ", magenta},
                                  // 20 + 13 characters of 16 pixels
                                  {228, 40, "C", magenta},
                                  {244, 40, "a", magenta},
                                  {260, 48, "2", magenta},
                                  {276, 40, "C", magenta},
                                  {292, 40, "l", magenta},
                                  {308, 48, "1", magenta},
                                  {20, 70, "Correct answer: ", magenta},
                                  // 20 + 16 characters of 16 pixels
                                  {276, 70, "C", magenta},
                                  {292, 70, "a", magenta},
                                  {308, 70, "C", magenta},
                                  {324, 70, "l", magenta},
                                  {340, 78, "2", magenta},
                                  {20, 100, chargeshint, magenta}} +
              namequestion("Number correct: 1  out of: 2"));
}

TEST_F(PaintPractice, AnEmptyAnswerIsShownAsWrongWithNothingAfterTheLabel) {
  answer("");
  const std::vector<TDrawn> got = paint();
  ASSERT_GE(got.size(), 7u);
  EXPECT_EQ(got[6].text, "Your answer: ");
  EXPECT_EQ(got[6].x, 10);
  EXPECT_EQ(got[7].text, "Correct answer: Calcium Chloride");
}

TEST_F(PaintPractice, TheTypedAnswerIsPlainForANameAndLoweredForAFormula) {
  type("Ab 3");
  std::vector<TDrawn> got = paint();
  EXPECT_EQ(got[6].text, "Ab 3") << "one string";
  EXPECT_EQ(got[6].y, 220);
  EXPECT_EQ(caret.x, 20 + 4 * 16);
  EXPECT_EQ(caret.y, 250);

  answer("Calcium Chloride");
  type("Ca0(9");
  got = paint();
  const std::vector<TDrawn> typed(got.begin() + 3, got.begin() + 8);
  const std::vector<TDrawn> want = {{20, 220, "C", black},
                                    {36, 220, "a", black},
                                    {52, 228, "0", black},
                                    {68, 220, "(", black},
                                    {84, 228, "9", black}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(typed[i].x, want[i].x) << i;
    EXPECT_EQ(typed[i].y, want[i].y) << i;
    EXPECT_EQ(typed[i].text, want[i].text) << i;
    EXPECT_EQ(typed[i].color, black) << i;
  }
  EXPECT_EQ(caret.x, 20 + 5 * 16);
}

// The verdict says which kind it judged: a run that ends on a wrong name answer asks no next
// question, and the verdict is still drawn as a name question's.
TEST_F(PaintPractice, TheVerdictIsDrawnByTheKindItJudgedAlsoWhenTheRunEnded) {
  anions->FreeAll();
  answer("calcium chlorate");
  ASSERT_FALSE(practice.running());
  const std::vector<TDrawn> got = paint();
  ASSERT_GE(got.size(), 8u);
  EXPECT_EQ(got[0].text, "You are incorrect!! ");
  EXPECT_EQ(got[6].text, "Your answer: calcium chlorate");
  EXPECT_EQ(got[6].x, 10);
}

// A hint wider than the window goes into the smaller font, wrapped at blanks above the
// prompt with room for subscripts under each line; what does not fit in three lines of it
// ends in "...".
TEST_F(PaintPractice, AHintWiderThanTheWindowIsWrappedInTheSmallerFont) {
  answer("Calcium Chloride");
  answer("Ca2Cl1");  // the charges hint, 72 characters
  const struct {
    int width;
    std::vector<std::string> lines;
    bool big;
  } cases[] = {
      {20 + 72 * 16 + 20, {chargeshint}, true},
      {640, {chargeshint}, false},  // 1152 pixels in the large font, 576 in the smaller
      {400, {"Calcium is 2+ and Chloride is 1-: it takes 2", "Chloride for each Calcium."}, false},
      {200, {"Calcium is 2+ and", "Chloride is 1-: it", "takes 2 Chloride..."}, false},
      {100, {"Calcium", "is 2+", "and..."}, false},
      {90, {"Calciu", "m is", "2+..."}, false},  // a word wider than a line is cut
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    TTwoFontCanvas dc;
    dc.font = TFont::ansifixed;
    paintpractice(dc, steps.shown, bigfont, c.width);
    std::vector<std::string> lines;
    for (const auto& t : dc.drawn) {
      if (t.y < 100 || t.y >= 150) continue;
      EXPECT_EQ(t.x, 20);
      // 13 pixels of the smaller font and 3 below it for lowered digits.
      EXPECT_EQ(t.y, 100 + 16 * static_cast<int>(lines.size())) << t.text;
      EXPECT_EQ(t.font, c.big ? bigfont : TFont::ansifixed) << t.text;
      EXPECT_EQ(t.color, magenta);
      EXPECT_LE(20 + dc.textextent(t.text).width, c.width - 20) << t.text;
      lines.push_back(t.text);
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(dc.drawn.back().font, bigfont) << "the large font again after the hint";
    EXPECT_EQ(dc.font, TFont::ansifixed);
  }
}

// The line under the verdict draws its formulas as the verdict does: digits lowered, each
// character on its own; the words around them as one string. A right answer's note sits
// where a hint goes.
TEST_F(PaintPractice, FormulasInAHintOrANoteHaveTheirDigitsLowered) {
  TPracticeView view = steps.shown;
  view.verdict = TVerdict{};
  view.verdict->asked = TAsked::formula;
  view.verdict->right = true;
  view.verdict->note = "Right. This list writes it Ca(C2H3O2)2.";
  // 20 + 27 characters of 16 pixels
  std::vector<TDrawn> want = {{20, 100, "Right. This list writes it ", magenta}};
  int x = 452;
  for (char c : std::string("Ca(C2H3O2)2")) {
    want.push_back({x, c >= '0' && c <= '9' ? 108 : 100, std::string(1, c), magenta});
    x += 16;
  }
  want.push_back({x, 100, ".", magenta});
  std::vector<TDrawn> got;
  for (const TDrawn& t : paint(view))
    if (t.y >= 100 && t.y < 150) got.push_back(t);
  ASSERT_EQ(got.size(), want.size()) << dump(got);
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].x, want[i].x) << i;
    EXPECT_EQ(got[i].y, want[i].y) << i;
    EXPECT_EQ(got[i].text, want[i].text) << i;
  }

  // A count, a charge or a name with a digit is no formula.
  view.verdict->right = false;
  view.verdict->note.clear();
  view.verdict->hintsentence = "Calcium is 2+ and Cation10 is 1-: it takes 2 of it.";
  got.clear();
  for (const TDrawn& t : paint(view))
    if (t.y >= 100 && t.y < 150) got.push_back(t);
  ASSERT_EQ(got.size(), 1u) << dump(got);
  EXPECT_EQ(got[0].text, view.verdict->hintsentence);
}

TEST_F(PaintPractice, AReviewShowsHowManyAreLeftAboveTheScore) {
  TPracticeView view = steps.shown;
  view.reviewleft = 3;
  view.reviewtotal = 7;
  const std::vector<TDrawn> got = paint(view);
  ASSERT_GE(got.size(), 3u);
  const TDrawn& review = got[got.size() - 3];
  EXPECT_EQ(review.text, "Review: 3 of 7 left");
  EXPECT_EQ(review.x, 20);
  EXPECT_EQ(review.y, 260);
  EXPECT_EQ(review.color, black);
  view.reviewtotal = 0;
  for (const TDrawn& t : paint(view)) EXPECT_NE(t.y, 260) << t.text;
}

TEST_F(PaintPractice, ScoresOfAnySizeAreShownWhole) {
  // More than any run reaches in a test: the painter draws the counts it is handed.
  TPracticeView view = steps.shown;
  view.numbercorrect = 1234;
  view.numbertried = 32767;
  const std::vector<TDrawn> got = paint(view);
  EXPECT_EQ(got[got.size() - 2].text, "Number correct: 1234  out of: 32767");
}

}  // namespace
