/*
 * Runs generatequiz against ion lists of known length and checks the two collections it fills: the
 * lines of the quiz and the chosen pairs of list positions behind them. The pairs serve as the
 * key, since the expected lines are rebuilt from them and compared with the real ones. Seeded and
 * watched random sources make the draws repeatable or show their order. The fixture's two
 * collections are passed again to later calls within a test, so a new quiz has to replace the old
 * one and a refused one has to leave it as it was. Splitting and wrapping of headings are tested
 * alone and through the generator.
 */
#include "quiz/generate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "chem/formula.h"
#include "data/tests/watchedrandom.h"
#include "quiz/tests/helpers.h"

namespace {

// Gives a reference to the element inside the collection, so it should be used before the next
// generatequiz call refills that collection. The position must be from 0 to Count() - 1.
const TChosen& choiceat(const TCollection& choices, int i) {
  return *choices.at<TChosen>(i);
}

// Both lists have 12 ions, so highest numbers up to 12 are taken as they are and larger ones are
// clamped. The two result collections start with room for 10 and grow in steps of 5.
struct TQuizFixture : ::testing::Test {
  PCollection cations = ionlist(12, "Cation");
  PCollection anions = ionlist(12, "Anion");
  TCollection thequiz{10, 5};
  TCollection thechoices{10, 5};
};

using Generation = TQuizFixture;

// The whole quiz, line by line, as the used pairs say it must be.
std::vector<std::pair<std::string, bool>> expectedlines(const std::vector<std::string>& heading,
                                                        const TCollection& cations,
                                                        const TCollection& anions,
                                                        const TCollection& choices) {
  // Each line is a pair of its text and its question flag. Pair i of the choices belongs to
  // question i, which lets the quiz be rebuilt without knowing how the pairs were drawn.
  std::vector<std::pair<std::string, bool>> lines;
  for (const std::string& h : heading) lines.emplace_back(h, false);
  const int questions = choices.Count();
  // A title block is three lines, and its blank lines hold one space, not an empty text. An exact
  // comparison would notice the difference.
  auto titles = [&](std::string_view title) {
    lines.emplace_back(" ", false);
    lines.emplace_back(title, false);
    lines.emplace_back(" ", false);
  };
  // Questions below questions / 2 show the name and the rest show the formula. The two lines after
  // each carry no flag, so a question takes three lines of which one counts.
  auto question = [&](int i) {
    const Tion& c = *cations.at<Tion>(choiceat(choices, i).cation);
    const Tion& a = *anions.at<Tion>(choiceat(choices, i).anion);
    lines.emplace_back(i < questions / 2 ? compoundname(c, a) : makeformula(c, a), true);
    lines.emplace_back(" ", false);
    lines.emplace_back(" ", false);
  };
  titles(formulatitle);
  for (int i = 0; i < questions / 2; ++i) question(i);
  titles(nametitle);
  // The numbering runs on from the first half. Integer division gives the odd question to this
  // part: 5 questions split into 2 and 3, and a single one falls here.
  for (int i = questions / 2; i < questions; ++i) question(i);
  return lines;
}

TEST_F(Generation, LinesComeInTheirOrderWithTheirTextsAndFlags) {
  struct Case {
    std::vector<std::string> heading;
    int cationlimit, anionlimit;
    int formulas, names;
  };
  // The smaller limit sets the number of questions, so 5 and 7 give five, split 2 and 3, while 12
  // and 4 give four, split 2 and 2. An empty heading text still takes up its line.
  const Case cases[] = {
      {{"Quiz"}, 1, 1, 0, 1}, {{"Quiz"}, 2, 2, 1, 1}, {{"Period 3", "Name:   "}, 5, 7, 2, 3},
      {{""}, 3, 10, 1, 2},    {{"Odd"}, 7, 7, 3, 4},  {{"Wide"}, 12, 4, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cationlimit) + " x " + std::to_string(c.anionlimit));
    TSeededRandom random(11);
    // The result collections still hold the quiz of the case before, so every case after the first
    // also depends on their being emptied.
    TGenerated result =
        generatequiz(c.heading, *cations, *anions, TSelection::highest(c.cationlimit, c.anionlimit),
                     random, thequiz, thechoices);
    ASSERT_TRUE(result) << result.status.message();
    EXPECT_EQ(result.questions, c.formulas + c.names);
    const int h = static_cast<int>(c.heading.size());
    ASSERT_EQ(thequiz.Count(), h + 6 + 3 * (c.formulas + c.names));
    ASSERT_EQ(thechoices.Count(), c.formulas + c.names);
    // After the heading come three title lines, the formula questions and a blank. With two
    // heading lines and two formula questions the title is at 2 + 4 + 6 = 12.
    EXPECT_EQ(lineat(thequiz, h + 4 + 3 * c.formulas).letters, nametitle);

    std::vector<std::pair<std::string, bool>> actual;
    for (int i = 0; i < thequiz.Count(); ++i)
      actual.emplace_back(lineat(thequiz, i).letters, lineat(thequiz, i).sub);
    EXPECT_EQ(actual, expectedlines(c.heading, *cations, *anions, thechoices));

    // Positions count from 0, so a limit of 5 permits 0 to 4. The sets are new for each case
    // because an ion may not repeat within a quiz but may in the next.
    std::set<int> usedcations, usedanions;
    for (int i = 0; i < thechoices.Count(); ++i) {
      const TChosen& pair = choiceat(thechoices, i);
      EXPECT_GE(pair.cation, 0);
      EXPECT_LT(pair.cation, c.cationlimit);
      EXPECT_GE(pair.anion, 0);
      EXPECT_LT(pair.anion, c.anionlimit);
      EXPECT_TRUE(usedcations.insert(pair.cation).second) << "cation used twice";
      EXPECT_TRUE(usedanions.insert(pair.anion).second) << "anion used twice";
    }
  }
}

TEST_F(Generation, LimitsOneAndOneAskTheFormulaOfTheFirstPair) {
  TSeededRandom random(3);
  ASSERT_TRUE(generatequiz({"Q"}, *cations, *anions, TSelection::highest(1, 1), random, thequiz,
                           thechoices));
  ASSERT_EQ(thequiz.Count(), 1 + 9);
  EXPECT_EQ(lineat(thequiz, 2).letters, formulatitle);
  EXPECT_EQ(lineat(thequiz, 5).letters, nametitle);
  EXPECT_EQ(lineat(thequiz, 7).letters, makeformula(*cations->at<Tion>(0), *anions->at<Tion>(0)));
  EXPECT_TRUE(lineat(thequiz, 7).sub);
  int questions = 0;
  // The flag adds as 0 or 1, so the sum is the number of questions.
  for (int i = 0; i < thequiz.Count(); ++i) questions += lineat(thequiz, i).sub;
  EXPECT_EQ(questions, 1);
}

TEST_F(Generation, EveryCationUpToTheSmallerLimitIsUsedOnce) {
  TSeededRandom random(5);
  ASSERT_TRUE(generatequiz({"Q"}, *cations, *anions, TSelection::highest(5, 7), random, thequiz,
                           thechoices));
  std::vector<int> used;
  for (int i = 0; i < thechoices.Count(); ++i) used.push_back(choiceat(thechoices, i).cation);
  // The order of the draws depends on the seed, so the positions are sorted first. Equality with 0
  // to 4 then shows that none is missing and none comes twice.
  std::sort(used.begin(), used.end());
  EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Over many quizzes every permitted ion turns up, about equally often, at the first draw
// and at the last one alike.
TEST_F(Generation, EveryUnusedIonIsEquallyLikelyAtEachDraw) {
  // The seeds 1 to 3000 are fixed, so the counts are the same on every run with the same generator
  // and the test cannot fail by chance now and then.
  const int runs = 3000;
  std::map<int, int> anywhere, firstcation, lastcation;
  for (int seed = 1; seed <= runs; ++seed) {
    TSeededRandom random(static_cast<uint32_t>(seed));
    ASSERT_TRUE(generatequiz({"Q"}, *cations, *anions, TSelection::highest(4, 10), random, thequiz,
                             thechoices));
    ASSERT_EQ(thechoices.Count(), 4);
    // Each quiz uses 4 of the 10 anions, so one anion is expected 3000 * 4 / 10 = 1200 times. The
    // first and last cations are counted apart, as a draw that favours some position could even
    // out over a whole quiz.
    for (int i = 0; i < 4; ++i) ++anywhere[choiceat(thechoices, i).anion];
    ++firstcation[choiceat(thechoices, 0).cation];
    ++lastcation[choiceat(thechoices, 3).cation];
  }
  // A fifth either way is allowed: 600 to 900 around the expected 750 for a cation. The usual
  // scatter there is only about 24, so a fair draw stays well inside.
  auto near = [](int seen, double expected) {
    return seen > 0.8 * expected && seen < 1.2 * expected;
  };
  // An ion that never came up has no entry and the loop over the map would pass it by, so the
  // number of entries is checked first.
  ASSERT_EQ(anywhere.size(), 10u);
  for (auto [anion, seen] : anywhere) EXPECT_TRUE(near(seen, runs * 4 / 10.0)) << anion;
  ASSERT_EQ(firstcation.size(), 4u);
  ASSERT_EQ(lastcation.size(), 4u);
  for (int c = 0; c < 4; ++c) {
    EXPECT_TRUE(near(firstcation[c], runs / 4.0)) << c;
    EXPECT_TRUE(near(lastcation[c], runs / 4.0)) << c;
  }
}

// Reseeded once before the first draw; per question the cation is drawn, then the anion,
// each from the ions still unused.
TEST_F(Generation, ReseedsThenDrawsCationBeforeAnionFromTheUnusedOnes) {
  TWatchedRandom random(9);
  ASSERT_TRUE(generatequiz({"Q"}, *cations, *anions, TSelection::highest(3, 10), random, thequiz,
                           thechoices));
  // The -1 records the reseeding and the other numbers are the sizes of the ranges asked for. Both
  // pools shrink by one per question: 3 and 10, then 2 and 9, then 1 and 8.
  EXPECT_EQ(random.asked, (std::vector<int>{-1, 3, 10, 2, 9, 1, 8}));
  ASSERT_TRUE(generatequiz({"Q"}, *cations, *anions, TSelection::highest(2, 2), random, thequiz,
                           thechoices));
  // The record keeps growing over both calls, so a second -1 means one reseeding per quiz.
  EXPECT_EQ(std::count(random.asked.begin(), random.asked.end(), -1), 2);
}

// Reseeded from the clock each time, two quizzes in a row are drawn anew.
TEST_F(Generation, TwoQuizzesInARowAreDrawnAnew) {
  TProgramRandom random;
  auto pairs = [&] {
    EXPECT_TRUE(generatequiz({"Q"}, *cations, *anions, TSelection::highest(12, 12), random, thequiz,
                             thechoices));
    // The pairs are copied out as numbers because the second call overwrites thechoices.
    std::vector<std::pair<int, int>> drawn;
    for (int i = 0; i < thechoices.Count(); ++i)
      drawn.emplace_back(choiceat(thechoices, i).cation, choiceat(thechoices, i).anion);
    return drawn;
  };
  // With all 12 cations and 12 anions in use there are 12! * 12! possible sequences, so two equal
  // ones by mere chance need not be reckoned with.
  const auto first = pairs();
  EXPECT_NE(first, pairs());
}

TEST_F(Generation, AnEarlierQuizIsReplacedNotAppendedTo) {
  TSeededRandom random(1);
  ASSERT_TRUE(generatequiz({"First"}, *cations, *anions, TSelection::highest(6, 6), random, thequiz,
                           thechoices));
  ASSERT_TRUE(generatequiz({"Second"}, *cations, *anions, TSelection::highest(2, 2), random,
                           thequiz, thechoices));
  EXPECT_EQ(thequiz.Count(), 1 + 6 + 6);
  EXPECT_EQ(thechoices.Count(), 2);
  EXPECT_EQ(lineat(thequiz, 0).letters, "Second");
  // The first quiz has 1 + 6 + 18 = 25 lines, reached from room for 10 in steps of 5. The second
  // needs only 13, and emptying the collection does not give the room back.
  EXPECT_EQ(thequiz.Limit, 25) << "the capacity reached by the first quiz stays";
}

TEST(HeadingLines, AreSplitWhereTheEditorBreaksALine) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // A carriage return with its line feed is one break, and either of them alone is one too. In
  // "A\r\r\nB\n\n" the first return ends A, the pair ends an empty line and the two feeds leave
  // two empty lines after B. A break at the end starts another line, and spaces at the end of a
  // line are kept.
  const Case cases[] = {
      {"", {""}},
      {"Quiz", {"Quiz"}},
      {"Name  ", {"Name  "}},
      {"One\r\nTwo\r\n", {"One", "Two", ""}},
      {"\r\n", {"", ""}},
      {"A\nB\rC", {"A", "B", "C"}},
      {"A\r\r\nB\n\n", {"A", "", "B", "", ""}},
      {"A\r\n\r\nB", {"A", "", "B"}},
  };
  for (const Case& c : cases) EXPECT_EQ(headinglines(c.text), c.lines) << c.text;
}

TEST_F(Generation, NoHeadingLineAtAllStillGivesOneEmptyHeadingLine) {
  TSeededRandom random(1);
  ASSERT_TRUE(
      generatequiz({}, *cations, *anions, TSelection::highest(2, 2), random, thequiz, thechoices));
  // The missing heading counts as one empty line, giving 13 lines in all, and the blank of the
  // first title block follows at position 1.
  ASSERT_EQ(thequiz.Count(), 1 + 6 + 6);
  EXPECT_EQ(lineat(thequiz, 0).letters, "");
  EXPECT_EQ(lineat(thequiz, 1).letters, " ");
}

TEST(WrapHeading, LongLinesBecomeSeveralThatJoinToTheOriginal) {
  // Eighteen repeats of 15 characters give 270, the first length that is not below 260.
  const std::string words = [] {
    std::string s;
    while (s.size() < 260) s += "Chemistry quiz ";
    return s;
  }();
  const std::string solid(250, '_');
  struct Case {
    std::string line;
    std::vector<std::size_t> sizes;
  };
  // A line breaks after the last space that fits in 80 characters, and that space stays on the
  // upper line: 60 letters and a space make 61. A space as the 80th character still fits. Without
  // a space the cut falls at 80, so 250 underscores give 80, 80, 80 and 10. Empty sizes mean that
  // only the width and the joined text are checked.
  const Case cases[] = {
      {std::string(80, 'a'), {80}},
      {std::string(81, 'a'), {80, 1}},
      {solid, {80, 80, 80, 10}},
      {std::string(79, 'a') + " b" + std::string(50, 'c'), {80, 51}},
      {std::string(60, 'a') + " " + std::string(45, 'b'), {61, 45}},
      {words, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.size());
    // The short neighbours show that wrapping one line neither moves nor changes the others. They
    // are left out when the pieces are joined.
    const std::vector<std::string> lines = wrapheading({"Before", c.line, "After"});
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "Before");
    EXPECT_EQ(lines.back(), "After");
    std::string joined;
    std::vector<std::size_t> sizes;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
      EXPECT_LE(lines[i].size(), headingwidth) << "the paper's width";
      joined += lines[i];
      sizes.push_back(lines[i].size());
    }
    // Joining without a separator must give back the line, so no character may be lost or added at
    // a break, the space included.
    EXPECT_EQ(joined, c.line);
    if (!c.sizes.empty()) {
      EXPECT_EQ(sizes, c.sizes);
    }
  }
  // Text with spaces breaks after a space, never inside a word.
  const std::vector<std::string> pieces = wrapheading({words});
  // Five repeats take 75 characters and the next word would end past 80, so the pieces are 75, 75,
  // 75 and 45 long.
  ASSERT_EQ(pieces.size(), 4u);
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) EXPECT_EQ(pieces[i].back(), ' ');
}

TEST_F(Generation, LongHeadingLineIsWrappedIntoTheQuiz) {
  // A line a quiz line could hold whole, but wider than the paper.
  const std::string line = std::string(70, 'a') + " " + std::string(30, 'b');
  TSeededRandom random(1);
  ASSERT_TRUE(generatequiz({line}, *cations, *anions, TSelection::highest(2, 2), random, thequiz,
                           thechoices));
  // The line has 101 characters and breaks after its space into 71 and 30. The heading is then two
  // lines and what follows moves down by one, which puts the first title at position 3.
  ASSERT_EQ(thequiz.Count(), 2 + 6 + 6);
  EXPECT_EQ(lineat(thequiz, 0).letters, std::string(70, 'a') + " ");
  EXPECT_EQ(lineat(thequiz, 1).letters, std::string(30, 'b'));
  EXPECT_FALSE(lineat(thequiz, 1).sub);
  EXPECT_EQ(lineat(thequiz, 3).letters, formulatitle);
}

TEST_F(Generation, LimitsBeyondShortenedListsAreClampedToTheirLengths) {
  PCollection fewcations = ionlist(4, "Cation");
  PCollection fewanions = ionlist(6, "Anion");
  // One quiz could miss a position past the end by luck, so fifty seeds are tried.
  for (int seed = 1; seed <= 50; ++seed) {
    TSeededRandom random(static_cast<uint32_t>(seed));
    TGenerated result = generatequiz({"Q"}, *fewcations, *fewanions, TSelection::highest(10, 12),
                                     random, thequiz, thechoices);
    ASSERT_TRUE(result);
    // The result reports the selection really used, here cut to 4 cations and 6 anions, which also
    // brings the questions down to 4.
    EXPECT_EQ(result.selection, TSelection::highest(4, 6).within(4, 6));
    ASSERT_EQ(thechoices.Count(), 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_LT(choiceat(thechoices, i).cation, 4);
      EXPECT_LT(choiceat(thechoices, i).anion, 6);
    }
  }
}

TEST_F(Generation, NothingToDrawFromIsRefusedAndChangesNothing) {
  PCollection empty = ionlist(0, "None");
  struct Case {
    const char* what;
    const TCollection* cations;
    const TCollection* anions;
    int cationlimit, anionlimit;
  };
  const Case cases[] = {
      {"empty cation list", empty.get(), anions.get(), 3, 3},
      {"empty anion list", cations.get(), empty.get(), 3, 3},
      {"cation limit 0", cations.get(), anions.get(), 0, 3},
      {"negative anion limit", cations.get(), anions.get(), 3, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own quiz and choices with one known entry, so a refusal that emptied or
    // filled either would show.
    PCollection quiz = quizof({{"Kept", false}});
    TCollection choices(10, 5);
    ASSERT_TRUE(choices.Insert(std::make_unique<TChosen>(1, 2)));
    TWatchedRandom random(1);
    TGenerated result =
        generatequiz({"Q"}, *c.cations, *c.anions, TSelection::highest(c.cationlimit, c.anionlimit),
                     random, *quiz, choices);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, TQuizError::noions);
    EXPECT_NE(result.status.message(), "");
    EXPECT_EQ(quiz->Count(), 1);
    EXPECT_EQ(lineat(*quiz, 0).letters, "Kept");
    EXPECT_EQ(choices.Count(), 1);
    // No reseeding and no draw may be recorded, so the lists and limits have to be checked before
    // the random source is touched.
    EXPECT_TRUE(random.asked.empty());
  }
}

// 16380 lines fill a collection: three heading lines, six titles and 5457 questions.
TEST_F(Generation, QuizThatWouldNotFitACollectionIsRefused) {
  PCollection manycations = ionlist(5460, "C");
  PCollection manyanions = ionlist(5460, "A");
  const std::vector<std::string> heading = {"One", "Two", "Three"};
  TSeededRandom random(1);

  PCollection quiz = quizof({{"Kept", false}});
  // The lists are longer than the limits, so nothing is clamped and 5458 questions are really
  // asked for. They need 3 + 6 + 3 * 5458 = 16383 lines, three too many. The message names both
  // the line limit and the largest number of questions that fits.
  TGenerated refused = generatequiz(heading, *manycations, *manyanions,
                                    TSelection::highest(5458, 5460), random, *quiz, thechoices);
  EXPECT_EQ(refused.error, TQuizError::toolong);
  EXPECT_NE(refused.status.message().find("16380"), std::string::npos) << refused.status.message();
  EXPECT_NE(refused.status.message().find("5457"), std::string::npos) << refused.status.message();
  EXPECT_EQ(quiz->Count(), 1);
  EXPECT_EQ(quizlinecount(heading, 5458), 16383);

  // One question fewer fills the collection to its last place, so the limit itself is still
  // allowed.
  TGenerated fits = generatequiz(heading, *manycations, *manyanions,
                                 TSelection::highest(5457, 5460), random, *quiz, thechoices);
  ASSERT_TRUE(fits) << fits.status.message();
  EXPECT_EQ(quiz->Count(), MaxCollectionSize);
  std::set<int> usedanions;
  for (int i = 0; i < thechoices.Count(); ++i) usedanions.insert(choiceat(thechoices, i).anion);
  EXPECT_EQ(usedanions.size(), 5457u);

  const std::vector<std::string> hugeheading(MaxCollectionSize, "line");
  // The heading alone uses up every line, so even one question does not fit. No smaller number of
  // questions would help, and the message has to speak of the heading.
  TGenerated noroom = generatequiz(hugeheading, *cations, *anions, TSelection::highest(1, 1),
                                   random, *quiz, thechoices);
  EXPECT_EQ(noroom.error, TQuizError::toolong);
  EXPECT_NE(noroom.status.message().find("heading"), std::string::npos) << noroom.status.message();
}

// The count the answer key and the class sets plan with is the count the generator makes,
// wrapped headings and an empty heading included.
TEST_F(Generation, TheLineCountIsTheGeneratedQuizsLength) {
  // No heading counts as one line, 250 letters without a space as four and the last text as two,
  // of 80 and 33 characters. The four-line heading with 12 questions gives 4 + 6 + 36 = 46 lines.
  const std::vector<std::vector<std::string>> headings = {
      {}, {""}, {"Unit 3", "Name:"}, {std::string(250, 'a')}, {std::string(111, 'b') + " c"}};
  TSeededRandom random(3);
  for (const auto& heading : headings)
    for (int limit : {1, 2, 7, 12}) {
      // The second limit is the whole list, so the first one alone sets the number of questions.
      ASSERT_TRUE(generatequiz(heading, *cations, *anions, TSelection::highest(limit, 12), random,
                               thequiz, thechoices));
      EXPECT_EQ(thequiz.Count(), quizlinecount(heading, limit))
          << heading.size() << " heading lines, " << limit << " questions";
    }
}

}  // namespace

namespace {

// The quiz's lines as one hash (FNV-1a over each line's text, its flag and a line end).
uint32_t quizhash(const TCollection& quiz) {
  // The multiplication is meant to wrap at 32 bits, which unsigned arithmetic defines. The flag
  // and line end after each text keep one line "ab" apart from the two lines "a" and "b".
  uint32_t h = 2166136261u;
  auto add = [&](unsigned char c) {
    h ^= c;
    h *= 16777619u;
  };
  for (int i = 0; i < quiz.Count(); ++i) {
    for (char c : lineat(quiz, i).letters) add(static_cast<unsigned char>(c));
    add(lineat(quiz, i).sub ? '1' : '0');
    add('\n');
  }
  return h;
}

// Writes positions counted from 1, so the pairs (1, 0) and (0, 1) read "2/1 1/2".
std::string pairtext(const TCollection& choices) {
  std::string out;
  for (int i = 0; i < choices.Count(); ++i)
    out += (i ? " " : "") + std::to_string(choiceat(choices, i).cation + 1) + "/" +
           std::to_string(choiceat(choices, i).anion + 1);
  return out;
}

}  // namespace

// The quizzes the highest numbers made before there were selections, recorded with these
// lists and seeds: the pairs as numbers, and the whole quiz's lines as a hash.
TEST_F(Generation, HighestNumbersDrawTheQuizzesTheyAlwaysDrew) {
  PCollection nine = ionlist(9, "Anion");
  struct Case {
    int cationlimit, anionlimit;
    uint32_t seed;
    const char* pairs;
    uint32_t hash;
  };
  // The hash also covers the heading, the titles and the texts made from the ion lists, so a
  // change to any of these alters it even when the draws stay the same. If the pairs differ too,
  // the order or number of the draws has changed. Limits 20 and 20 are cut to 12 and 9 and give
  // nine pairs.
  const Case cases[] = {
      {1, 1, 5, "1/1", 0xcbaf5115u},
      {2, 2, 7, "2/1 1/2", 0xf6222bd3u},
      {5, 7, 11, "2/3 1/7 5/5 3/4 4/6", 0x7ca659b7u},
      {3, 9, 2, "1/7 3/2 2/1", 0xe59d6d6cu},
      {7, 7, 42, "2/3 6/6 4/1 3/4 1/7 5/2 7/5", 0x6ff2a637u},
      {12, 4, 3, "11/1 9/2 3/3 10/4", 0x4879b2b7u},
      {12, 9, 99, "10/2 5/1 4/7 6/8 1/5 8/9 7/4 12/6 2/3", 0x1637f368u},
      {20, 20, 8, "4/5 8/3 10/7 11/2 5/6 12/4 2/8 3/9 1/1", 0xafb4e8f2u},  // past both ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cationlimit) + " x " + std::to_string(c.anionlimit));
    TSeededRandom random(c.seed);
    ASSERT_TRUE(generatequiz({"Heading"}, *cations, *nine,
                             TSelection::highest(c.cationlimit, c.anionlimit), random, thequiz,
                             thechoices));
    EXPECT_EQ(pairtext(thechoices), c.pairs);
    EXPECT_EQ(quizhash(thequiz), c.hash);
  }
}

TEST_F(Generation, AChosenSelectionAsksOnlyItsIonsAndAsManyQuestionsAsAsked) {
  struct Case {
    const char* what;
    std::vector<int> cations, anions;
    int questions;
    bool ionsonce;  // no cation and no anion twice
  };
  // The number of possible pairs bounds the questions: two cations and three anions allow 6, so 5
  // must repeat ions but no pair. With 12 questions from 3 * 4 ions every pair is needed, which
  // leaves only the order to chance.
  const Case cases[] = {
      {"fewer questions than ions", {1, 4, 7, 10}, {0, 2, 5, 8, 11}, 3, true},
      {"one question per ion of the smaller set", {2, 3, 9}, {1, 6, 7, 11}, 3, true},
      {"more questions than ions", {0, 5}, {3, 4, 9}, 5, false},
      {"every pair once", {0, 5, 6}, {3, 4, 9, 11}, 12, false},
      {"one cation, every anion", {8}, {0, 1, 2, 3}, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      TSeededRandom random(seed);
      const TSelection selection = TSelection::chosen(c.cations, c.anions, c.questions);
      ASSERT_TRUE(generatequiz({"Q"}, *cations, *anions, selection, random, thequiz, thechoices));
      ASSERT_EQ(thechoices.Count(), c.questions);
      EXPECT_EQ(thequiz.Count(), quizlinecount({"Q"}, c.questions));
      std::set<std::pair<int, int>> pairs;
      std::map<int, int> cationuse, anionuse;
      for (int i = 0; i < thechoices.Count(); ++i) {
        const TChosen& pair = choiceat(thechoices, i);
        EXPECT_TRUE(selection.has({pair.cation, pair.anion}));
        EXPECT_TRUE(pairs.insert({pair.cation, pair.anion}).second) << "a pair asked twice";
        ++cationuse[pair.cation];
        ++anionuse[pair.anion];
      }
      // Repeats spread out: no ion comes a third time before every one came twice.
      auto spread = [](const std::map<int, int>& use, std::size_t size) {
        // The low mark starts above any possible count. An ion that was never used has no entry in
        // the map, so a map smaller than the selection sets the low mark to 0.
        int lo = 1 << 30, hi = 0;
        for (const auto& [ion, n] : use) hi = std::max(hi, n), lo = std::min(lo, n);
        if (use.size() < size) lo = 0;
        return hi - lo;
      };
      // Five questions on two cations must split 3 and 2, a difference of 1; 4 and 1 would fail.
      // Only the cations are held to this, while anions are checked just where no ion may repeat.
      EXPECT_LE(spread(cationuse, c.cations.size()), 1);
      if (c.ionsonce) {
        for (const auto& [ion, n] : cationuse) EXPECT_EQ(n, 1);
        for (const auto& [ion, n] : anionuse) EXPECT_EQ(n, 1);
      }
    }
  }
}

TEST_F(Generation, ASelectionThatCannotMakeItsQuizSaysWhyAndLeavesTheQuizAlone) {
  struct Case {
    TSelection selection;
    TQuizError error;
    std::string message;
  };
  // Ions or pairs past the lists' ends are dropped before the rest is judged, so a selection with
  // nothing left is a lack of ions. If some remain, the number of questions is held against the
  // possible pairs: 2 * 2 = 4 for chosen ions, the number of pairs given for a pairs selection.
  const Case cases[] = {
      {TSelection::chosen({}, {1, 2}, 1), TQuizError::noions,
       "Choose at least one cation and one anion."},
      {TSelection::chosen({1}, {20, 30}, 1), TQuizError::noions,
       "Choose at least one cation and one anion."},  // its anions are past the list's end
      {TSelection::chosen({1, 2}, {3, 4}, 5), TQuizError::questions,
       "This selection allows at most 4 questions, not 5."},
      {TSelection::chosen({1}, {3}, 2), TQuizError::questions,
       "This selection allows at most 1 question, not 2."},
      {TSelection::chosen({1, 2}, {3, 4}, 0), TQuizError::questions,
       "The number of questions must be from 1 to 4."},
      {TSelection::ofpairs({{1, 1}, {2, 2}}, 3), TQuizError::questions,
       "This selection allows at most 2 questions, not 3."},
      {TSelection::ofpairs({{40, 1}}, 1), TQuizError::noions,
       "None of these compounds is in the lists any more."},
  };
  TSeededRandom random(1);
  // This one quiz stands through all the cases, so its heading and two choices would betray any
  // refused call that wrote to them.
  ASSERT_TRUE(generatequiz({"Kept"}, *cations, *anions, TSelection::highest(2, 2), random, thequiz,
                           thechoices));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TGenerated result =
        generatequiz({"Q"}, *cations, *anions, c.selection, random, thequiz, thechoices);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.status.message(), c.message);
    EXPECT_EQ(lineat(thequiz, 0).letters, "Kept");
    EXPECT_EQ(thechoices.Count(), 2);
  }
}

TEST_F(Generation, APairsSelectionAsksItsFirstPairsInSomeOrder) {
  // The first two pairs share cation 3, so asking both shows that a pairs selection may repeat an
  // ion. The last two pairs lie beyond the three questions and must not turn up.
  const std::vector<TPair> pairs = {{3, 3}, {3, 4}, {0, 0}, {7, 1}, {2, 2}};
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    TSeededRandom random(seed);
    ASSERT_TRUE(generatequiz({"Q"}, *cations, *anions, TSelection::ofpairs(pairs, 3), random,
                             thequiz, thechoices));
    std::multiset<std::pair<int, int>> asked;
    for (int i = 0; i < thechoices.Count(); ++i)
      asked.insert({choiceat(thechoices, i).cation, choiceat(thechoices, i).anion});
    // The comparison ignores the order, which varies with the seed, but still notices a pair that
    // is missing or asked twice.
    EXPECT_EQ(asked, (std::multiset<std::pair<int, int>>{{3, 3}, {3, 4}, {0, 0}}));
  }
}
