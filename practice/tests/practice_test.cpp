#include "practice/practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "chem/formula.h"
#include "data/tests/ionlist.h"
#include "data/tests/watchedrandom.h"

namespace {

// The window's side, as a list of what was asked of it.
class TRecordedSteps : public TPracticeSteps {
 public:
  void show() override { log.push_back("show"); }
  void focus() override { log.push_back("focus"); }
  void startcaret() override { log.push_back("caret"); }
  void repaint(bool erase) override { log.push_back(erase ? "repaint erased" : "repaint"); }
  void beep() override { log.push_back("beep"); }
  void runended() override { log.push_back("ended"); }
  // Kept, not logged: what the window would draw.
  void present(const TPracticeView& view) override { shown = view; }
  std::vector<std::string> take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
  TPracticeView shown;
};

// Types `text` as the answer, over what was typed before, as a student would; what that
// asked of the window is dropped, so that a test sees what follows.
void typeanswer(TPractice& practice, TRecordedSteps& steps, const std::string& text) {
  while (!practice.studentanswer().empty()) practice.addtoanswer(8);
  for (char c : text) practice.addtoanswer(c);
  ASSERT_EQ(practice.studentanswer(), text) << "a key the answer cannot hold";
  steps.take();
}

class Practice : public ::testing::Test {
 protected:
  PCollection cations = listof({{"Sodium", "Na", 1},
                                {"Calcium", "Ca", 2},
                                {"Aluminum", "Al", 3},
                                {"Ammonium", "NH4", 1},
                                {"Tin(IV)", "Sn", 4}});
  PCollection anions = listof({{"Chloride", "Cl", 1},
                               {"Sulfate", "SO4", 2},
                               {"Oxide", "O", 2},
                               {"Phosphate", "PO4", 3},
                               {"Nitrate", "NO3", 1}});
  TWatchedRandom random{17};
  TRecordedSteps steps;
  // The practice follows the fixture's own list variables: a test may assign a new list to cations
  // or anions later, and the next draw uses it.
  TPractice practice{cations, anions, random, steps};

  void start(int16_t highestcation, int16_t highestanion) {
    practice.initialize(TSelection::highest(highestcation, highestanion));
    steps.take();
  }
  void type(const std::string& text) { typeanswer(practice, steps, text); }
  void answer(const std::string& text) {
    type(text);
    practice.ok();
  }
  // The current texts are those of the pair the draw settled on.
  void expectcurrentpair() {
    const Tion& c = *cations->at<Tion>(practice.cationnumber());
    const Tion& a = *anions->at<Tion>(practice.anionnumber());
    EXPECT_EQ(practice.thename(), compoundname(c, a));
    EXPECT_EQ(practice.formula(), makeformula(c, a));
    EXPECT_EQ(practice.correctanswer(), practice.name() ? practice.thename() : practice.formula());
  }
};

TEST_F(Practice, ConstructionSeedsTheGeneratorAndSetsItsStartingValues) {
  EXPECT_EQ(random.asked, std::vector<int>{-1});
  EXPECT_EQ(practice.selection(), TSelection::highest(1, 1));
  EXPECT_FALSE(practice.verdict());
  EXPECT_TRUE(practice.name());
  EXPECT_EQ(practice.numbercorrect(), 0);
  EXPECT_EQ(practice.numbertried(), 0);
  EXPECT_EQ(practice.studentanswer(), "");
  EXPECT_FALSE(practice.running());
  EXPECT_TRUE(steps.log.empty());
}

TEST_F(Practice, InitializeAsksANameQuestionAndShowsTheWindow) {
  practice.initialize(TSelection::highest(3, 4));
  EXPECT_EQ(steps.take(), (std::vector<std::string>{"show", "focus", "caret"}));
  EXPECT_EQ(random.asked, (std::vector<int>{-1, 3, 4})) << "cation drawn first, then anion";
  EXPECT_TRUE(practice.running());
  EXPECT_TRUE(practice.name());
  EXPECT_FALSE(practice.verdict());
  EXPECT_EQ(practice.correctanswer(), practice.thename());
  expectcurrentpair();
}

TEST_F(Practice, KindsAlternateOnEveryAnswerRightOrWrong) {
  start(5, 5);
  bool expectname = true;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(practice.name(), expectname);
    answer(i % 3 == 0 ? practice.correctanswer() : "wrong");
    expectname = !expectname;
    EXPECT_EQ(steps.take(), std::vector<std::string>{"repaint erased"});
    ASSERT_TRUE(practice.verdict());
    EXPECT_EQ(practice.verdict()->asked, expectname ? TAsked::formula : TAsked::name)
        << "the kind of the question just answered";
    EXPECT_EQ(practice.studentanswer(), "");
    expectcurrentpair();
  }
  EXPECT_EQ(practice.numbertried(), 8);
  EXPECT_EQ(practice.numbercorrect(), 3);
}

// A name is compared as a reader would, a formula with its capitals kept (Co is not CO).
TEST_F(Practice, AnswersAreJudgedWithoutStrayBlanksAndNamesWithoutCapitals) {
  start(1, 2);
  struct Case {
    const char* what;
    std::string (*typed)(const std::string& expected, const std::string& other);
    bool rightname, rightformula;
  };
  const Case cases[] = {
      {"the expected text", [](const std::string& e, const std::string&) { return e; }, true, true},
      {"other capitals",
       [](const std::string& e, const std::string&) {
         std::string s = e;
         for (char& c : s)
           c = static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c));
         return s;
       },
       true, false},
      {"a trailing space", [](const std::string& e, const std::string&) { return e + " "; }, true,
       true},
      {"blanks before", [](const std::string& e, const std::string&) { return "  " + e; }, true,
       true},
      {"a run of blanks inside",
       [](const std::string& e, const std::string&) {
         std::string s = e;
         if (auto blank = s.find(' '); blank != std::string::npos) s.insert(blank, "  ");
         return s;
       },
       true, true},
      {"nothing", [](const std::string&, const std::string&) { return std::string(); }, false,
       false},
      {"the other kind's text", [](const std::string&, const std::string& o) { return o; }, false,
       false},
  };
  for (const Case& c : cases) {
    for (int question = 0; question < 2; ++question) {
      SCOPED_TRACE(std::string(c.what) +
                   (practice.name() ? ", a name asked" : ", a formula asked"));
      const int16_t tried = practice.numbertried(), right = practice.numbercorrect();
      const std::string expected = practice.correctanswer(), name = practice.thename(),
                        formula = practice.formula();
      const TAsked asked = practice.name() ? TAsked::name : TAsked::formula;
      const bool isright = practice.name() ? c.rightname : c.rightformula;
      const std::string typed = c.typed(expected, asked == TAsked::name ? formula : name);
      type(typed);
      const std::optional<TVerdict> given = practice.ok();
      ASSERT_TRUE(given);
      ASSERT_TRUE(practice.verdict());
      for (const TVerdict& v : {*given, *practice.verdict()}) {
        EXPECT_EQ(v.right, isright);
        EXPECT_EQ(v.asked, asked);
        EXPECT_EQ(v.rightanswer, expected);
        EXPECT_EQ(v.answer, typed);
        EXPECT_EQ(v.shown, asked == TAsked::name ? formula : name);
        EXPECT_EQ(v.hint, isright ? THint::none : v.hint == THint::none ? THint::other : v.hint);
      }
      EXPECT_EQ(practice.numbertried(), tried + 1);
      EXPECT_EQ(practice.numbercorrect(), right + (isright ? 1 : 0));
    }
  }
}

// The verdict carries the judge's reason; a wrong answer with no reason found has none to
// show.
TEST_F(Practice, AWrongAnswerCarriesItsHint) {
  start(2, 1);  // sodium or calcium chloride
  while (practice.thename() != "Calcium Chloride" || practice.name()) answer("");
  answer("CaCl");
  ASSERT_TRUE(practice.verdict());
  EXPECT_FALSE(practice.verdict()->right);
  EXPECT_EQ(practice.verdict()->hint, THint::charges);
  EXPECT_EQ(practice.verdict()->hintsentence,
            "Calcium is 2+ and Chloride is 1-: it takes 2 Chloride for each Calcium.");
  answer("xyz");
  EXPECT_EQ(practice.verdict()->hint, THint::other);
  EXPECT_EQ(practice.verdict()->hintsentence, "");
}

// A review asks each compound missed since the reset, as the kind it was missed as, until
// each is answered right once; a miss in the review is asked again after the others.
TEST_F(Practice, AReviewAsksTheMissesAgainUntilEachIsAnsweredRight) {
  struct TDone : TRecordedSteps {
    void reviewdone() override { log.push_back("review done"); }
  } done;
  TPractice p{cations, anions, random, done};
  p.initialize(TSelection::highest(5, 5));
  EXPECT_FALSE(p.startreview()) << "nothing missed yet";
  std::vector<TQuestion> missed;
  for (int i = 0; i < 6; ++i) {
    const TQuestion q{p.name() ? TAsked::name : TAsked::formula, p.thename(), p.formula()};
    const bool wrong = i == 1 || i == 2 || i == 4;
    if (wrong && std::find(missed.begin(), missed.end(), q) == missed.end()) missed.push_back(q);
    typeanswer(p, done, wrong ? "x" : p.correctanswer());
    p.ok();
  }
  ASSERT_FALSE(missed.empty());
  typeanswer(p, done, "typed before");
  done.take();
  ASSERT_TRUE(p.startreview());
  EXPECT_EQ(done.take(), std::vector<std::string>{"repaint erased"});
  EXPECT_EQ(p.studentanswer(), "");
  const int16_t tried = p.numbertried();
  auto current = [&] {
    return TQuestion{p.name() ? TAsked::name : TAsked::formula, p.thename(), p.formula()};
  };
  const int16_t right = p.numbercorrect();
  // The first is missed again: it comes back last. The window is told how far it is.
  std::vector<TQuestion> asked;
  std::vector<std::pair<int, int>> progress;
  for (std::size_t i = 0; i <= missed.size(); ++i) {
    asked.push_back(current());
    progress.emplace_back(done.shown.reviewleft, done.shown.reviewtotal);
    EXPECT_EQ(p.correctanswer(), p.name() ? p.thename() : p.formula());
    typeanswer(p, done, i == 0 ? "still wrong" : "  " + p.correctanswer());
    p.ok();
  }
  std::vector<TQuestion> want = missed;
  want.push_back(missed.front());
  EXPECT_EQ(asked, want);
  EXPECT_FALSE(p.review().reviewing());
  std::vector<std::string> steps = done.take();
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.back(), "review done");
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "review done"), 1);
  const int n = static_cast<int>(missed.size());
  std::vector<std::pair<int, int>> wantprogress{{n, n}, {n, n}};  // the first missed again
  for (int left = n - 1; left >= 1; --left) wantprogress.emplace_back(left, n);
  EXPECT_EQ(progress, wantprogress);
  EXPECT_EQ(done.shown.reviewtotal, 0) << "no review shown once it is done";
  EXPECT_EQ(p.numbertried(), tried) << "a review's answers stay out of the score";
  EXPECT_EQ(p.numbercorrect(), right);
  EXPECT_EQ(p.review().misses().size(), missed.size()) << "nor are they misses again";

  p.resetcounters();
  EXPECT_TRUE(p.review().misses().empty());
  EXPECT_FALSE(p.startreview()) << "the misses went with the score";
}

// The window draws only what it is told: every step that changes the question, the answer,
// the verdict or the score tells it, also the ones that ask for no repaint.
TEST_F(Practice, EveryChangeOfWhatTheWindowShowsIsToldToIt) {
  struct Step {
    const char* what;
    std::function<void(TPractice&)> step;
    TAsked asked;
    std::string answer;
    std::optional<std::string> judged;  // the answer the verdict told is about
    bool right;
    int correct, tried;
  };
  const Step run[] = {
      {"start",
       [](TPractice& p) { p.initialize(TSelection::highest(1, 1)); },
       TAsked::name,
       "",
       {},
       false,
       0,
       0},
      {"a key", [](TPractice& p) { p.addtoanswer('N'); }, TAsked::name, "N", {}, false, 0, 0},
      {"Backspace", [](TPractice& p) { p.addtoanswer(8); }, TAsked::name, "", {}, false, 0, 0},
      {"a right answer",
       [](TPractice& p) {
         for (char c : std::string("Sodium Chloride\r")) p.addtoanswer(c);
       },
       TAsked::formula, "", "Sodium Chloride", true, 1, 1},
      {"a wrong answer",
       [](TPractice& p) {
         p.addtoanswer('x');
         p.ok();
       },
       TAsked::name, "", "x", false, 1, 2},
      {"a review", [](TPractice& p) { p.startreview(); }, TAsked::formula, "", "x", false, 1, 2},
      {"the score reset", [](TPractice& p) { p.resetcounters(); }, TAsked::formula, "", "x", false,
       0, 0},
      {"a list emptied",
       [this](TPractice& p) {
         cations->FreeAll();
         p.addtoanswer('y');
         p.ok();
       },
       TAsked::formula, "", "y", false, 0, 1},
  };
  for (const Step& s : run) {
    SCOPED_TRACE(s.what);
    steps.shown = {};
    s.step(practice);
    const TPracticeView& told = steps.shown;
    EXPECT_EQ(told.question.asked, s.asked);
    EXPECT_EQ(told.question.name, "Sodium Chloride");
    EXPECT_EQ(told.question.formula, "NaCl");
    EXPECT_EQ(told.answer, s.answer);
    ASSERT_EQ(told.verdict.has_value(), s.judged.has_value());
    if (s.judged) {
      EXPECT_EQ(told.verdict->answer, *s.judged);
      EXPECT_EQ(told.verdict->right, s.right);
    }
    EXPECT_EQ(told.numbercorrect, s.correct);
    EXPECT_EQ(told.numbertried, s.tried);
  }
  EXPECT_FALSE(practice.running());
}

TEST_F(Practice, LimitsOfOneAlwaysAskAboutTheFirstPair) {
  start(1, 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(practice.cationnumber(), 0);
    EXPECT_EQ(practice.anionnumber(), 0);
    EXPECT_EQ(practice.correctanswer(), practice.name() ? "Sodium Chloride" : "NaCl");
    answer("x");
  }
}

TEST_F(Practice, DrawsAreIndependentWithinTheLimits) {
  start(2, 3);
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 300; ++i) {
    ASSERT_LT(practice.cationnumber(), 2);
    ASSERT_LT(practice.anionnumber(), 3);
    seen.insert({practice.cationnumber(), practice.anionnumber()});
    answer("");
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(Practice, InitializeStartsTheScoreAgainMidRun) {
  start(5, 5);
  answer(practice.correctanswer());
  answer("wrong");
  ASSERT_EQ(practice.numbertried(), 2);
  practice.initialize(TSelection::highest(5, 5));
  EXPECT_EQ(practice.numbertried(), 0);
  EXPECT_EQ(practice.numbercorrect(), 0);
  EXPECT_FALSE(practice.verdict());
  EXPECT_TRUE(practice.name());
}

TEST_F(Practice, AfterResettingTheCountersTheScoreCountsFromZero) {
  start(5, 5);
  answer(practice.correctanswer());
  answer("wrong");
  practice.resetcounters();
  EXPECT_EQ(practice.numbertried(), 0);
  EXPECT_EQ(practice.numbercorrect(), 0);
  answer(practice.correctanswer());
  EXPECT_EQ(practice.numbertried(), 1);
  EXPECT_EQ(practice.numbercorrect(), 1);
}

// Two 20-character names make a 41-character name; two 20-character polyatomic symbols
// with crossed charges a 46-character formula. Both are kept whole and can be answered.
TEST_F(Practice, LongestNameAndFormulaAreKeptWholeAndCanBeTyped) {
  cations = listof({{"Abcdefghijklmnopqrst", "ABCDEFGHIJKLMNOPQRST", 2}});
  anions = listof({{"Uvwxyzabcdefghijklmn", "UVWXYZABCDEFGHIJKLMN", 3}});
  start(1, 1);
  EXPECT_EQ(practice.thename().size(), maxcompoundname);
  for (char c : practice.thename()) practice.addtoanswer(c);
  practice.addtoanswer(13);
  EXPECT_EQ(practice.numbercorrect(), 1);
  ASSERT_FALSE(practice.name());
  EXPECT_EQ(practice.formula().size(), maxformula);
  EXPECT_EQ(practice.formula(), "(ABCDEFGHIJKLMNOPQRST)3(UVWXYZABCDEFGHIJKLMN)2");
  for (char c : practice.formula()) practice.addtoanswer(c);
  EXPECT_EQ(practice.studentanswer(), practice.formula());
  practice.addtoanswer(13);
  EXPECT_EQ(practice.numbercorrect(), 2);
}

TEST_F(Practice, DrawsStayInsideAListShortenedBelowItsLimit) {
  start(5, 5);
  cations->AtFree(4);
  cations->AtFree(3);
  cations->AtFree(2);
  anions = listof({{"Oxide", "O", 2}});  // replaced by its owner: followed
  for (int i = 0; i < 40; ++i) {
    answer("");
    ASSERT_LT(practice.cationnumber(), 2);
    ASSERT_EQ(practice.anionnumber(), 0);
    expectcurrentpair();
  }
}

TEST_F(Practice, AListThatBecameEmptyEndsTheRunAfterCountingTheAnswer) {
  start(3, 3);
  const std::string expected = practice.correctanswer();
  anions->FreeAll();
  answer(expected);
  EXPECT_EQ(steps.take(), std::vector<std::string>{"ended"});
  EXPECT_FALSE(practice.running());
  EXPECT_EQ(practice.numbertried(), 1);
  EXPECT_EQ(practice.numbercorrect(), 1);
  ASSERT_TRUE(practice.verdict());
  EXPECT_TRUE(practice.verdict()->right);
  EXPECT_EQ(practice.verdict()->asked, TAsked::name) << "the kind of the last question asked";

  answer("more");
  practice.addtoanswer('a');
  practice.addtoanswer(13);
  EXPECT_EQ(practice.numbertried(), 1) << "nothing counts once the run is over";
}

TEST_F(Practice, InitializeWithAnEmptyListEndsAtOnceWithoutShowing) {
  cations->FreeAll();
  practice.initialize(TSelection::highest(2, 2));
  EXPECT_EQ(steps.take(), std::vector<std::string>{"ended"});
  EXPECT_FALSE(practice.running());
  EXPECT_EQ(practice.numbertried(), 0);
}

TEST(GoodKeys, AreExactlyTheCharactersOfNamesAndFormulas) {
  // Collected in byte order, from backspace (8) and Enter (13) upwards, which is why the expected
  // text below is sorted that way.
  std::string accepted;
  for (int c = 0; c < 256; ++c)
    if (isgoodkey(static_cast<char>(c))) accepted += static_cast<char>(c);
  // The letters above 127 come from isletter1252(), so the comparison ties the two functions
  // together, and the count of 73 below fixes how many there are.
  std::string letters;
  for (int c = 0; c < 256; ++c)
    if (isletter1252(static_cast<char>(c)) && c > 127) letters += static_cast<char>(c);
  EXPECT_EQ(accepted,
            "\b\r '()-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[]abcdefghijklmnopqrstuvwxyz" + letters);
  // f with hook, S, OE and Z with caron, s, oe, z, Y diaeresis, the two ordinals, micro, and
  // the 62 letters of C0 to FF without the multiplication and division signs.
  EXPECT_EQ(letters.size(), 11u + 62u);
  for (char c : {'\xD7', '\xF7', '\xA0', '\x80', '\xB4'}) EXPECT_FALSE(isgoodkey(c)) << int(c);
}

TEST_F(Practice, KeystrokesBuildTheAnswer) {
  start(5, 5);
  struct Case {
    char key;
    std::string before, after;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {'N', "", "N", {"repaint"}},
      {'4', "NH", "NH4", {"repaint"}},
      {' ', "Na", "Na ", {"repaint"}},
      {'1', "Na", "Na1", {"repaint"}},
      {'7', "Cr2O", "Cr2O7", {"repaint"}},
      {'0', "", "0", {"repaint"}},
      {'+', "Na", "Na", {"beep"}},
      {'.', "Na", "Na", {"beep"}},
      {'\t', "", "", {"beep"}},
      {'\xD7', "", "", {"beep"}},
      {'-', "Na", "Na-", {"repaint"}},
      {'\xE9', "Caf", "Caf\xE9", {"repaint"}},
      {'[', "", "[", {"repaint"}},
      {8, "", "", {"beep"}},
      {8, "NaC", "Na", {"repaint erased"}},
      {'x', std::string(maxanswer, 'a'), std::string(maxanswer, 'a'), {"beep"}},
      {8, std::string(maxanswer, 'a'), std::string(maxanswer - 1, 'a'), {"repaint erased"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<unsigned char>(c.key)) + " on \"" + c.before + "\"");
    type(c.before);
    practice.addtoanswer(c.key);
    EXPECT_EQ(practice.studentanswer(), c.after);
    EXPECT_EQ(steps.take(), c.steps);
    EXPECT_EQ(practice.numbertried(), 0);
  }
}

TEST_F(Practice, EnterJudgesTheTypedAnswer) {
  start(5, 5);
  const std::string expected = practice.correctanswer();
  for (char c : expected) practice.addtoanswer(c);
  steps.take();
  practice.addtoanswer(13);
  EXPECT_EQ(practice.numbertried(), 1);
  EXPECT_EQ(practice.numbercorrect(), 1);
  ASSERT_TRUE(practice.verdict());
  EXPECT_EQ(practice.verdict()->answer, expected);
  EXPECT_EQ(steps.take(), std::vector<std::string>{"repaint erased"});
}

TEST(ResultsText, IsTheNameLineTheScoreAndTwoEmptyLines) {
  EXPECT_EQ(resultstext("Ann", "Lee", 7, 12),
            "Symbols and Charges Practice Results for:  Ann Lee\r\n"
            "Number tried:7 out of 12\r\n"
            "\r\n"
            "\r\n");
  // With both names empty the blank that joins them stays, hence three blanks after the colon.
  EXPECT_EQ(resultstext("", "", 0, 0),
            "Symbols and Charges Practice Results for:   \r\nNumber tried:0 out of 0\r\n\r\n\r\n");
  const std::string twenty(20, 'n');
  // Neither name may be cut: 20 characters, a blank and 20 more must stand directly before the
  // line end.
  EXPECT_NE(resultstext(twenty, twenty, 1, 1).find(twenty + " " + twenty + "\r\n"),
            std::string::npos);
}

}  // namespace
