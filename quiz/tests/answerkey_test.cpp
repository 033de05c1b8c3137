/*
 * Checks the path from a quiz's lines to its answer key: the lines and the two ion lists go in,
 * and the key comes out as tab-separated text and as printer bytes. The quiz is either drawn with
 * a fixed seed or written by hand as lines that carry a question flag. No pair is handed to the
 * key, so its answers have to be found in the lists as they stand at that moment, which is why
 * lists are changed or swapped between calls. Expected pages are compared byte for byte or, where
 * layout is the point, as lines with the printer codes taken out.
 */
#include "quiz/answerkey.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chem/formula.h"
#include "data/ionfiles.h"
#include "data/random.h"
#include "data/tests/ionlist.h"
#include "quiz/generate.h"
#include "quiz/quizfile.h"
#include "quiz/tests/helpers.h"

namespace {

// The printed text as it stands on paper: the subscript switches take no column.
std::vector<std::string> paperlines(std::string bytes) {
  for (std::string_view code : {std::string_view("\x1BS\x01"), std::string_view("\x1BT")})
    for (std::size_t at; (at = bytes.find(code)) != std::string::npos;)
      bytes.erase(at, code.size());
  // Each CR LF ends a line and anything after the last one is dropped. The form feed has its own
  // CR LF, so it comes back as the last line.
  std::vector<std::string> lines;
  for (std::size_t from = 0, end; (end = bytes.find("\r\n", from)) != std::string::npos;
       from = end + 2)
    lines.push_back(bytes.substr(from, end - from));
  return lines;
}

// The stream types are registered before each test because quiz files are written and read here.
// The lists are built so that PbO2 has two sources: Pb 4 with O 2 reduces to one Pb and two O, and
// Pb 2 with the peroxide O2 2 pairs one to one.
struct AnswerKey : ::testing::Test {
  void SetUp() override { registerstreamtypes(); }
  PCollection cations = listof({{"Lead(IV)", "Pb", 4},
                                {"Lead(II)", "Pb", 2},
                                {"Calcium", "Ca", 2},
                                {"Sodium", "Na", 1},
                                {"Aluminum", "Al", 3}});
  PCollection anions = listof({{"Oxide", "O", 2},
                               {"Peroxide", "O2", 2},
                               {"Chloride", "Cl", 1},
                               {"Sulfate", "SO4", 2},
                               {"Phosphate", "PO4", 3}});
  TCollection thequiz{10, 5};
  TCollection thechoices{10, 5};
};

// Each question gets at least the answer of the pair it was drawn from, and the key of the
// quiz read back from its file is the same key.
TEST_F(AnswerKey, GeneratedQuizAndItsReopenedFileHaveTheSameFullKey) {
  // The fixed seed gives the same quiz on every run, so a failure can be repeated.
  TSeededRandom random(7);
  ASSERT_TRUE(generatequiz({"Period 2", "Name:"}, *cations, *anions, TSelection::highest(5, 5),
                           random, thequiz, thechoices));
  const TAnswerKey key = answerkey(thequiz, *cations, *anions);
  EXPECT_EQ(key.heading, (std::vector<std::string>{"Period 2", "Name:"}));
  ASSERT_EQ(key.questions.size(), 5u);
  EXPECT_EQ(key.unknown, 0);
  // Question i and choice i belong together. The five questions split into two that ask for a
  // formula, then three that ask for a name, and the numbering runs on across both sections.
  for (int i = 0; i < 5; ++i) {
    const TKeyLine& q = key.questions[static_cast<std::size_t>(i)];
    SCOPED_TRACE(q.question);
    EXPECT_EQ(q.number, i + 1);
    const Tion& c = *cations->at<Tion>(thechoices.at<TChosen>(i)->cation);
    const Tion& a = *anions->at<Tion>(thechoices.at<TChosen>(i)->anion);
    EXPECT_EQ(q.asksformula, i < 2);
    EXPECT_EQ(q.question, q.asksformula ? compoundname(c, a) : makeformula(c, a));
    const std::string own = q.asksformula ? makeformula(c, a) : compoundname(c, a);
    // The drawn pair has to be among the answers, not the sole one: a drawn PbO2 is rightly
    // answered by both lead compounds.
    EXPECT_NE(std::find(q.answers.begin(), q.answers.end(), own), q.answers.end());
  }

  TScratch scratch;
  ASSERT_TRUE(savequizfile(scratch / "q.quz", thequiz, defaultfilesystem()).ok());
  PCollection reopened;
  // A damaged file that still gave some lines also counts as replaced, so it is the comparisons
  // below that show the whole quiz came back.
  ASSERT_TRUE(loadquizfile(scratch / "q.quz", reopened, defaultfilesystem()).replaced);
  const TAnswerKey again = answerkey(*reopened, *cations, *anions);
  EXPECT_EQ(answerkeytext(again), answerkeytext(key));
  EXPECT_EQ(printanswerkey(again), printanswerkey(key));
}

// The page byte for byte: heading, title, numbers as on the quiz, answers in one column
// (formulas subscripted, names not), the note under unknown answers, the form feed.
TEST_F(AnswerKey, PrintedKeyLaysOutEveryQuestionWithItsAnswer) {
  // The flag marks a question. The two titles decide what the questions after them ask for, and
  // neither they nor the blank lines reach the key. Xe4F fits no pair, which brings out the
  // question mark and the note.
  PCollection quiz = quizof({{"Quiz 3", false},
                             {" ", false},
                             {std::string(formulatitle), false},
                             {" ", false},
                             {"Aluminum Sulfate", true},
                             {" ", false},
                             {std::string(nametitle), false},
                             {" ", false},
                             {"PbO2", true},
                             {"CaCl2", true},
                             {"Xe4F", true}});
  const TAnswerKey key = answerkey(*quiz, *cations, *anions);
  EXPECT_EQ(key.unknown, 1);
  EXPECT_EQ(answerkeytext(key),
            "1\tAluminum Sulfate\tAl2(SO4)3\n"
            "2\tPbO2\tLead(IV) Oxide or Lead(II) Peroxide\n"
            "3\tCaCl2\tCalcium Chloride\n"
            "4\tXe4F\t?\n");
  // Answers start two columns after the longest question: Aluminum Sulfate takes 16, so PbO2 is
  // followed by 14 spaces and CaCl2 by 13, with the switches not counted. The literals are broken
  // after \x01 because a hex escape would otherwise swallow the digit that follows it.
  EXPECT_EQ(printanswerkey(key),
            "Quiz 3\r\n"
            "Answer key\r\n"
            "1.    Aluminum Sulfate  Al\x1BS\x01"
            "2\x1BT(SO\x1BS\x01"
            "4\x1BT)\x1BS\x01"
            "3\x1BT\r\n"
            "2.    PbO\x1BS\x01"
            "2\x1BT              Lead(IV) Oxide or Lead(II) Peroxide\r\n"
            "3.    CaCl\x1BS\x01"
            "2\x1BT             Calcium Chloride\r\n"
            "4.    Xe\x1BS\x01"
            "4\x1BTF              ?\r\n"
            " \r\n"
            "1 question is marked ?: no pair of today's ion lists gives it.\r\n"
            "\x0C\r\n");
}

// A name's digits print as written beside the formula that answers it, and a complex ion's
// formula is found in the lists in its square brackets.
TEST_F(AnswerKey, NamesWithDigitsAndComplexIonsAreKeyedAndPrintedAsWritten) {
  // Charges 1 and 4 give four K to one anion. The list holds Fe(CN)6 without brackets, while the
  // question has them.
  PCollection numbered = listof({{"Cation10", "K", 1}});
  PCollection complex = listof({{"Anion2", "Fe(CN)6", 4}});
  PCollection quiz = quizof({{std::string(formulatitle), false},
                             {"Cation10 Anion2", true},
                             {std::string(nametitle), false},
                             {"K4[Fe(CN)6]", true}});
  const TAnswerKey key = answerkey(*quiz, *numbered, *complex);
  EXPECT_EQ(answerkeytext(key),
            "1\tCation10 Anion2\tK4[Fe(CN)6]\n"
            "2\tK4[Fe(CN)6]\tCation10 Anion2\n");
  const std::string on = "\x1BS\x01", off = "\x1BT";
  const std::string formula = "K" + on + "4" + off + "[Fe(CN)" + on + "6" + off + "]";
  const std::string first = "1.    Cation10 Anion2  " + formula;
  // The name is 15 wide and the formula 11 on paper, so six spaces here match the two in the first
  // line.
  const std::string second = "2.    " + formula + "      Cation10 Anion2";
  EXPECT_EQ(printanswerkey(key), "Answer key\r\n" + first + "\r\n" + second + "\r\n\x0C\r\n");
}

// A question whose pair left the lists after the quiz was saved.
TEST_F(AnswerKey, QuestionOfADeletedPairIsMarkedAndCounted) {
  TSeededRandom random(3);
  ASSERT_TRUE(generatequiz({"Q"}, *cations, *anions, TSelection::highest(4, 4), random, thequiz,
                           thechoices));
  const int gone = thechoices.at<TChosen>(3)->cation;  // asked in the name section
  // Later cations move down one place, so the indexes in thechoices no longer fit the list. The
  // key does not use them.
  cations->AtFree(gone);
  const TAnswerKey key = answerkey(thequiz, *cations, *anions);
  ASSERT_EQ(key.questions.size(), 4u);
  int marked = 0;
  for (const TKeyLine& q : key.questions) marked += q.answer() == "?";
  EXPECT_EQ(marked, key.unknown);
  // Other questions may have used the same cation, so the count may exceed one.
  EXPECT_GE(key.unknown, 1);
  // This depends on the seed: had the last question been PbO2, the other lead ion would still
  // answer it.
  EXPECT_EQ(key.questions[3].answer(), "?");
  const std::vector<std::string> page = paperlines(printanswerkey(key));
  ASSERT_GE(page.size(), 2u);
  // The last line is the form feed, so the note is the one before it. The size check above keeps
  // the subtraction from wrapping round.
  EXPECT_EQ(page[page.size() - 2], unknownnote(key.unknown));
  EXPECT_NE(printanswerkey(answerkey(thequiz, *cations, *cations)).find("4 questions are marked"),
            std::string::npos)
      << "anions for cations: no question has an answer";
}

// A hand-made file's long question and an answer of many names still keep to 80 columns,
// losing no word.
TEST_F(AnswerKey, LongQuestionsAndAnswersStayWithinThePaper) {
  // Four cations share one symbol and charge, so QCl has four names, together too long for one
  // line.
  PCollection many = listof(
      {{"Alpha", "Q", 1}, {"Betaaaaaaaaaaaaaaaaa", "Q", 1}, {"Gamma", "Q", 1}, {"Delta", "Q", 1}});
  PCollection one = listof({{"Chloride", "Cl", 1}});
  // 110 characters with a single space to break at. The heading's run of 100 h has no break at all
  // within 80 columns.
  const std::string longquestion = std::string(60, 'x') + " " + std::string(49, 'z');
  PCollection quiz = quizof({{std::string(100, 'h') + " tail", false},
                             {std::string(nametitle), false},
                             {"QCl", true},
                             {longquestion, true}});
  const TAnswerKey key = answerkey(*quiz, *many, *one);
  EXPECT_EQ(key.questions[0].answer(),
            "Alpha Chloride or Betaaaaaaaaaaaaaaaaa Chloride or Gamma Chloride or Delta Chloride");
  std::string words;
  for (const std::string& line : paperlines(printanswerkey(key))) {
    EXPECT_LE(line.size(), 80u) << line;
    // Lines are joined with a space, so a name split across two lines would not be found below.
    words += line + " ";
  }
  for (const char* word : {"Alpha", "Betaaaaaaaaaaaaaaaaa", "Gamma", "Delta", "tail"})
    EXPECT_NE(words.find(word), std::string::npos) << word;
  EXPECT_EQ(std::count(words.begin(), words.end(), 'z'), 49) << "a word too long is cut, not lost";
}

#ifdef KELVORA_DEFAULT_IONS
// PbO2 is two compounds of the lists a new installation starts with.
TEST_F(AnswerKey, DefaultListsGiveBothNamesOfPbO2) {
  PCollection defaultcations, defaultanions;
  // A fatal failure inside the helper ends just the helper. The wrapper ends the test too, before
  // empty lists are used.
  ASSERT_NO_FATAL_FAILURE(readdefaultlists(defaultcations, defaultanions));
  PCollection quiz = quizof({{std::string(formulatitle), false},
                             {"Lead(II) Peroxide", true},
                             {"Lead(IV) Oxide", true},
                             {std::string(nametitle), false},
                             {"PbO2", true}});
  const TAnswerKey key = answerkey(*quiz, *defaultcations, *defaultanions);
  ASSERT_EQ(key.questions.size(), 3u);
  EXPECT_EQ(key.questions[0].answer(), "PbO2");
  EXPECT_EQ(key.questions[1].answer(), "PbO2");
  // The reverse of the order in the fixture's lists, where Lead(IV) comes first.
  EXPECT_EQ(key.questions[2].answer(), "Lead(II) Peroxide or Lead(IV) Oxide") << "list order";
  EXPECT_EQ(key.unknown, 0);
}
#endif

}  // namespace
