#include <gtest/gtest.h>

#include "chem/render.h"
#include "data/random.h"
#include "platform/testing/recordingcanvas.h"
#include "quiz/generate.h"
#include "quiz/paintquiz.h"
#include "quiz/printquiz.h"
#include "quiz/tests/helpers.h"

namespace {

// The padding only fills up to five characters and never cuts: 16380 and its point make six.
TEST(QuestionNumber, IsPaddedWithSpacesToFiveCharacters) {
  const std::pair<int, const char*> cases[] = {
      {1, "1.   "},   {9, "9.   "},    {10, "10.  "},     {12, "12.  "},
      {999, "999. "}, {1000, "1000."}, {16380, "16380."},
  };
  for (auto [n, text] : cases) EXPECT_EQ(questionnumber(n), text);
}

TEST(PrintedQuiz, IsEveryLineWithCrLfThenTheFormFeedLine) {
  PCollection quiz = quizof({
      {"Test 1: 2 (x3)", false},
      {" ", false},
      {"Write formulas for the following compounds: ", false},
      {"Sodium Chloride", true},
      {"", false},
      {"Al2(SO4)3", true},
      {"C70H8O9", true},
      {"Cation10 Anion3", true},
  });
  const std::string expected =
      "Test 1: 2 (x3)\r\n"
      " \r\n"
      "Write formulas for the following compounds: \r\n"
      "1.    Sodium Chloride\r\n"
      "\r\n"
      "2.    Al\x1bS\x01"
      "2\x1bT(SO\x1bS\x01"
      "4\x1bT)\x1bS\x01"
      "3\x1bT\r\n"
      "3.    C\x1bS\x01"
      "7\x1bT\x1bS\x01"
      "0\x1bTH\x1bS\x01"
      "8\x1bTO\x1bS\x01"
      "9\x1bT\r\n"
      // A name (it holds the blank between the two names) keeps its digits on the line.
      "4.    Cation10 Anion3\r\n"
      "\x0C\r\n";
  EXPECT_EQ(printquiz(*quiz), expected);
}

TEST(PrintedQuiz, Al2SO43IsTheseBytesAfterItsNumber) {
  PCollection quiz = quizof({{"Al2(SO4)3", true}});
  const std::string bytes = printquiz(*quiz);
  const unsigned char expected[] = {0x41, 0x6C, 0x1B, 0x53, 0x01, 0x32, 0x1B, 0x54,
                                    0x28, 0x53, 0x4F, 0x1B, 0x53, 0x01, 0x34, 0x1B,
                                    0x54, 0x29, 0x1B, 0x53, 0x01, 0x33, 0x1B, 0x54};
  ASSERT_EQ(bytes.substr(0, 6), "1.    ");
  // The array has no terminating zero, so its size is passed along to build the string.
  EXPECT_EQ(bytes.substr(6, sizeof expected),
            std::string(reinterpret_cast<const char*>(expected), sizeof expected));
  EXPECT_EQ(bytes.substr(6 + sizeof expected), "\r\n\x0C\r\n");
}

TEST(PrintedQuiz, EmptyQuizIsTheFormFeedLineAlone) {
  EXPECT_EQ(printquiz(*quizof({})), "\x0C\r\n");
}

// Numbers run 1 to 5 straight through both sections; nothing else is numbered.
TEST(PrintedQuiz, GeneratedQuizIsNumberedThroughBothSections) {
  PCollection cations = ionlist(5, "Cation");
  PCollection anions = ionlist(5, "Anion");
  TCollection thequiz(10, 5), thechoices(10, 5);
  TSeededRandom random(2);
  ASSERT_TRUE(generatequiz({"Heading 12"}, *cations, *anions, TSelection::highest(5, 5), random,
                           thequiz, thechoices));
  const std::string printed = printquiz(thequiz);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < printed.size();) {
    std::size_t end = printed.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(printed.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines.front(), "Heading 12");
  EXPECT_EQ(lines.back(), "\x0C");
  int number = 0;
  bool formulasshown = false;  // after the name section's title
  for (int i = 0; i < thequiz.Count(); ++i) {
    const TQuiz& line = lineat(thequiz, i);
    if (!line.sub) {
      EXPECT_EQ(lines[i], line.letters);
      formulasshown = formulasshown || line.letters == nametitle;
      continue;
    }
    // The formula section shows names ("Cation2 Anion4"), whose digits print as written;
    // the name section shows formulas, whose digits are subscripts.
    std::string text;
    if (formulasshown)
      printsubscripted(text, line.letters, subscriptdigits);
    else
      text = line.letters;
    EXPECT_NE(line.letters.find_first_of("12345"), std::string::npos) << line.letters;
    EXPECT_EQ(lines[i], questionnumber(++number) + " " + text);
  }
  EXPECT_EQ(number, 5);
}

// Position and text only; the font is checked in a test of its own.
struct TDrawn {
  int x, y;
  std::string text;
  friend bool operator==(const TDrawn&, const TDrawn&) = default;
};

std::vector<TDrawn> drawn(const TRecordingCanvas& canvas) {
  std::vector<TDrawn> out;
  for (const auto& t : canvas.drawn) out.push_back({t.x, t.y, t.text});
  return out;
}

TEST(PaintedQuiz, LinesStepByTheHeightOfXAndQuestionsFollowTheirNumbers) {
  PCollection quiz = quizof({
      {"Quiz 12", false},
      {" ", false},
      {"Al2(SO4)3", true},
      {"Cr7", true},
      {"Cr2O7C80", true},
      {"Cation1 Anion7", true},
  });
  TRecordingCanvas canvas;  // 8 x 13
  const int bottom = paintquiz(canvas, *quiz);
  const int q1 = 5 + 2 * 13, q2 = 5 + 3 * 13, q3 = 5 + 4 * 13, q4 = 5 + 5 * 13, text = 5 + 5 * 8;
  const std::vector<TDrawn> expected = {
      {5, 5, "Quiz 12"},
      {5, 18, " "},
      {5, q1, "1.   "},
      {text, q1, "A"},
      {text + 8, q1, "l"},
      {text + 16, q1 + 4, "2"},
      {text + 24, q1, "("},
      {text + 32, q1, "S"},
      {text + 40, q1, "O"},
      {text + 48, q1 + 4, "4"},
      {text + 56, q1, ")"},
      {text + 64, q1 + 4, "3"},
      {5, q2, "2.   "},
      {text, q2, "C"},
      {text + 8, q2, "r"},
      {text + 16, q2 + 4, "7"},
      // Every digit of a formula is lowered, 7, 8, 9 and 0 as much as 1 to 6; the
      // heading's "12" above stays level.
      {5, q3, "3.   "},
      {text, q3, "C"},
      {text + 8, q3, "r"},
      {text + 16, q3 + 4, "2"},
      {text + 24, q3, "O"},
      {text + 32, q3 + 4, "7"},
      {text + 40, q3, "C"},
      {text + 48, q3 + 4, "8"},
      {text + 56, q3 + 4, "0"},
      // A name's digits stay on the line, each character in its own place as a formula's.
      {5, q4, "4.   "},
      {text, q4, "C"},
      {text + 8, q4, "a"},
      {text + 16, q4, "t"},
      {text + 24, q4, "i"},
      {text + 32, q4, "o"},
      {text + 40, q4, "n"},
      {text + 48, q4, "1"},
      {text + 56, q4, " "},
      {text + 64, q4, "A"},
      {text + 72, q4, "n"},
      {text + 80, q4, "i"},
      {text + 88, q4, "o"},
      {text + 96, q4, "n"},
      {text + 104, q4, "7"},
  };
  EXPECT_EQ(drawn(canvas), expected);
  EXPECT_EQ(bottom, 5 + 6 * 13);
  // The last line is a name: nothing of it reaches below its line.
  EXPECT_EQ(canvas.pagebottom, q4 + 13);
}

TEST(PaintedQuiz, DrawsInTheFixedFontAndGivesThePreviousOneBack) {
  PCollection quiz = quizof({{"Heading", false}, {"NaCl", true}});
  TRecordingCanvas canvas;
  // If the canvas already started in the fixed font, the test could not tell whether the old font
  // came back.
  ASSERT_NE(canvas.font, TFont::ansifixed);
  const TFont before = canvas.font;
  paintquiz(canvas, *quiz);
  ASSERT_FALSE(canvas.drawn.empty());
  for (const auto& t : canvas.drawn) EXPECT_EQ(t.font, TFont::ansifixed) << t.text;
  EXPECT_EQ(canvas.font, before);
}

// Other metrics: the number column is as wide as five characters of the font and lines
// are as far apart as the font is high.
TEST(PaintedQuiz, FollowsTheFontsMetrics) {
  PCollection quiz = quizof({{"", false}, {"K1", true}});
  TRecordingCanvas canvas(10, 20);
  EXPECT_EQ(paintquiz(canvas, *quiz), 45);
  const std::vector<TDrawn> expected = {{5, 5, ""}, {5, 25, "1.   "}, {55, 25, "K"}, {65, 29, "1"}};
  EXPECT_EQ(drawn(canvas), expected);
}

// A paint of part of the page draws the lines that meet it exactly as the whole paint draws
// them, numbers counted from the quiz's top, with the line above when its lowered digits
// reach in; and the page still ends below the last line's digits.
TEST(PaintedQuiz, APartOfThePageIsDrawnAsTheWholePaintDrawsIt) {
  std::vector<std::pair<std::string, bool>> lines = {{"Heading", false}, {" ", false}};
  for (int i = 0; i < 40; ++i) lines.push_back({"Na2SO4", true});
  PCollection quiz = quizof(lines);
  TRecordingCanvas whole;
  paintquiz(whole, *quiz);
  // The last of the 42 lines starts at 538; its height and the 4 its digits hang down make 555.
  const int pagebottom = 5 + 41 * 13 + 13 + 4;
  ASSERT_EQ(whole.pagebottom, pagebottom);
  struct Case {
    int top, bottom;
  };
  const int line12 = 5 + 12 * 13;
  for (Case c : {Case{0, 20},
                 {200, 260},
                 {line12 + 2, line12 + 3},
                 {5 + 41 * 13, 2000},
                 {-50, -1},
                 {3000, 4000}}) {
    TRecordingCanvas part;
    part.area = {0, c.top, 640, c.bottom};
    paintquiz(part, *quiz);
    std::vector<TDrawn> expected;
    for (const auto& t : whole.drawn) {
      const int linetop = (t.y - 5) / 13 * 13 + 5;  // a lowered digit belongs to its line
      // A line meets the area if it starts above the area's bottom and its lowered digits end
      // below the area's top.
      if (linetop < c.bottom && linetop + 13 + 4 > c.top) expected.push_back({t.x, t.y, t.text});
    }
    EXPECT_EQ(drawn(part), expected) << c.top;
    EXPECT_EQ(part.pagebottom, pagebottom) << c.top;
  }
}

}  // namespace
