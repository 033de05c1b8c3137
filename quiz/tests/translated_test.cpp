// The quiz's fixed texts in the teacher's language: what the printer gets is Windows-1252,
// what the screen gets is the program's text that the canvas shows as the translation.

#include <gtest/gtest.h>

#include "data/codepage.h"
#include "data/tests/watchedrandom.h"
#include "data/testing/testcatalogue.h"
#include "platform/testing/recordingcanvas.h"
#include "quiz/answerkey.h"
#include "quiz/classset.h"
#include "quiz/generate.h"
#include "quiz/paintquiz.h"
#include "quiz/printquiz.h"
#include "quiz/tests/helpers.h"

namespace {

// GoogleTest builds a new fixture for each test, so the entries the answer key test adds go into
// its own catalogue. The flag in each pair sets the questions, which are true, apart from the
// heading and the instructions, which are false.
struct TranslatedQuiz : ::testing::Test {
  TTestCatalogue catalogue;
  PCollection quiz = quizof({
      {"Unit 3", false},
      {"Write formulas for the following compounds: ", false},
      {"Sodium Chloride", true},
      {"Write names for the following compounds: ", false},
      {"NaCl", true},
  });
  void SetUp() override {
    // A key is the context, a bar and the English text, and it must match the quiz's text down to
    // the trailing space. "Unit 3" has no entry here, so it prints as typed.
    catalogue.texts["quiz|Write formulas for the following compounds: "] =
        "Écrivez les formules des composés suivants : ";
    catalogue.texts["quiz|Write names for the following compounds: "] =
        "Écrivez les noms des composés suivants : ";
  }
};

TEST_F(TranslatedQuiz, ThePrinterGetsTheInstructionsInWindows1252) {
  const std::string printed = printquiz(*quiz);
  // "É" is the one byte C9, not UTF-8's two; the teacher's heading and the questions stay.
  EXPECT_EQ(printed.substr(0, 8), "Unit 3\r\n");
  // The literal is split after C9 because a hex escape takes in as many hex digits as follow:
  // "\xC9crivez" would read the c as part of the number.
  EXPECT_NE(printed.find("\xC9"
                         "crivez les formules des compos\xE9"
                         "s suivants : \r\n"),
            std::string::npos);
  EXPECT_NE(printed.find("\xC9"
                         "crivez les noms des compos\xE9"
                         "s suivants : \r\n"),
            std::string::npos);
  // C3 is the lead byte of both "É" (C3 89) and "é" (C3 A9) in UTF-8. In Windows-1252 it would be
  // "Ã", which none of these texts contains, so one search covers both letters.
  EXPECT_EQ(printed.find("\xC3"), std::string::npos) << "a UTF-8 byte reached the printer";
  EXPECT_NE(printed.find("Sodium Chloride"), std::string::npos);
}

TEST_F(TranslatedQuiz, TheScreenShowsTheTranslation) {
  TRecordingCanvas canvas;
  paintquiz(canvas, *quiz);
  // An assertion, not an expectation: the next line indexes drawn[1], the instruction after the
  // heading, and must not run on a shorter list.
  ASSERT_GE(canvas.drawn.size(), 2u);
  EXPECT_EQ(cp1252toutf8(canvas.drawn[1].text), "Écrivez les formules des composés suivants : ");
}

TEST_F(TranslatedQuiz, TheAnswerKeyFindsItsSectionsByTheEnglishTheFileKeeps) {
  // The quiz file holds the English instructions whatever the language: the key still tells
  // a formula question from a name question.
  catalogue.texts["quiz|Answer key"] = "Corrigé";
  catalogue.texts["quiz|%n questions are marked ?: no pair of today's ion lists gives them.|many"] =
      "%n questions sont marquées ?";
  // With both ion lists empty no pair can give either question, so both are marked and %n becomes
  // 2 in the sentence below.
  PCollection none = std::make_unique<TCollection>(10, 10);
  const TAnswerKey key = answerkey(*quiz, *none, *none);
  ASSERT_EQ(key.questions.size(), 2u);
  // Only the difference is checked. If the sections were looked up by their translated text, the
  // two questions could no longer be told apart.
  EXPECT_FALSE(key.questions[0].asksformula == key.questions[1].asksformula);
  const std::string printed = printanswerkey(key);
  EXPECT_NE(printed.find("Corrig\xE9\r\n"), std::string::npos);
  EXPECT_NE(printed.find("2 questions sont marqu\xE9"
                         "es ?"),
            std::string::npos);
}

// A refused selection says why in the teacher's language, as the Choose Ions dialog and
// kelvora-tool do with the same sentences.
TEST(TranslatedGeneration, ARefusalIsSaidInWindows1252) {
  TTestCatalogue catalogue;
  catalogue.texts["chem|Choose at least one cation and one anion."] =
      "Elige al menos un catión y un anión.";
  catalogue.texts["chem|The number of questions must be from 1 to %1."] =
      "El número de preguntas va de 1 a %1.";
  const PCollection cations = ionlist(3, "Cation"), anions = ionlist(3, "Anion");
  TCollection thequiz{10, 5}, thechoices{10, 5};
  TWatchedRandom random(1);
  // The first case leaves one ion list without a choice. The second chooses two ions from one list
  // and one from the other, which makes 2 x 1 = 2 pairs, so %1 reads 2, and asks for 0 questions,
  // just below the range.
  const struct {
    TSelection selection;
    const char* said;
  } cases[] = {
      {TSelection::chosen({}, {1}, 1), "Elige al menos un cati\xF3n y un ani\xF3n."},
      {TSelection::chosen({0, 1}, {0}, 0), "El n\xFAmero de preguntas va de 1 a 2."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    const TGenerated result =
        generatequiz({"Q"}, *cations, *anions, c.selection, random, thequiz, thechoices);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.status.message(), c.said);
  }
}

TEST(TranslatedClassSet, AMessageWithArgumentsReadsWhole) {
  TTestCatalogue catalogue;
  catalogue.texts["quiz|The class set is saved as %1."] = "La série est enregistrée sous %1.";
  catalogue.texts["quiz|%1 to %2"] = "de %1 à %2";
  catalogue.texts["quiz|%1 already exist. Overwrite them?"] = "%1 existent déjà. Les remplacer ?";
  catalogue.texts["quiz|%1 and %2"] = "%1 et %2";
  // The Spanish word has an accented letter, so the conversion shows in the result; the French
  // "Version" would look the same as the English.
  catalogue.texts["quiz|Version %1"] = "Versión %1";
  // Two sentences are nested: "%1 to %2" is filled with the first and last file names, without
  // their directories, and the result becomes %1 of the notice. Both templates have accents, so a
  // part left unconverted or converted twice would show.
  EXPECT_EQ(classsetnotice("/q/unit.quz", {"/q/unit-a.quz", "/q/unit-b.quz"}),
            "La s\xE9rie est enregistr\xE9"
            "e sous de unit-a.quz \xE0 unit-b.quz.");
  const std::vector<std::string> all{"/q/u-a.quz", "/q/u-b.quz", "/q/u-c.quz"};
  // The first and third of three files exist. They are not neighbours, so they are joined by "%1
  // and %2"; a range would wrongly take in u-b.quz.
  EXPECT_EQ(classsetoverwrite({all[0], all[2]}, all),
            "u-a.quz et u-c.quz existent d\xE9j\xE0. Les remplacer ?");
  // Versions count from 0, so index 2 is the letter C.
  EXPECT_EQ(versionline(2), "Versi\xF3n C");
}

}  // namespace
