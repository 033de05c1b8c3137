// The windows' captions in the teacher's language on the scripted screen: a title is
// translated, a file's name in it never is, and the program's own names (Title, the quiz's
// "Untitled") stay English underneath.

#include <memory>
#include <string>

#include "app/tests/quizfixture.h"
#include "data/testing/testcatalogue.h"
#include "practice/practicewindow.h"
#include "quiz/quiz.h"
#include "quiz/quizfile.h"

namespace {

class TranslatedCaptions : public QuizWindowTest {
 protected:
  TTestCatalogue catalogue;
  void SetUp() override {
    QuizWindowTest::SetUp();
    catalogue.texts["resources|Quiz Heading"] = "Encabezado";
    catalogue.texts["quiz|Quiz Heading - %1"] = "Encabezado del cuestionario - %1";
    catalogue.texts["resources|Untitled"] = "Sin título";
    catalogue.texts["resources|Symbols and Charges Practice"] = "Práctica de símbolos y cargas";
  }
};

TEST_F(TranslatedCaptions, TheHeadingEditorKeepsItsFileNameInTheTranslatedTitle) {
  TSymbolWindow& w = start();
  newquiz("2", "1");
  const THeadingWindow& h = w.quizdesk().headingwindow();
  // Windows-1252 like every text the screen gets; the name is the file's, not its path.
  EXPECT_EQ(screen.state(h).caption, "Encabezado del cuestionario - KELVORA.HED");
  EXPECT_EQ(h.Title, "Quiz Heading - KELVORA.HED");
}

// The quiz window shows "Untitled" translated while the desk still knows the quiz has no
// file; a file's name is shown as it is, even one the catalogue has a text for.
TEST_F(TranslatedCaptions, TheQuizWindowTranslatesUntitledAndNeverAFileName) {
  const std::string file = (dir / "unit1.quz").string();
  catalogue.texts["resources|" + file] = "unidad1.quz";
  ASSERT_TRUE(
      savequizfile(file, *quizof({{"Unit 1", false}, {"NaCl", true}}), defaultfilesystem()).ok());
  TSymbolWindow& w = start();
  makequiz("Unit 2");
  EXPECT_EQ(w.quizdesk().quizfilename(), "Untitled");
  EXPECT_EQ(screen.state(w.quizdesk().quizwindow()).caption, "Sin t\xEDtulo");

  screen.answermessagebox(id_no);
  screen.choosemenu(w.quizdesk().quizwindow(), 2);  // Don't Print, not saved
  screen.answerdialog(TScriptedPlatform::choosefile(file));
  screen.choosemenu(w, cmopen);
  EXPECT_EQ(screen.state(w.quizdesk().quizwindow()).caption, file);

  newquiz("2", "1");
  EXPECT_EQ(screen.state(w.quizdesk().quizwindow()).caption, "Sin t\xEDtulo");
}

TEST_F(TranslatedCaptions, ThePracticeWindowShowsItsTitleTranslated) {
  TSymbolWindow& w = start();
  screen.answerdialog(TScriptedPlatform::ok({{101, "1"}, {102, "1"}}));
  screen.choosemenu(w, cmpractice);
  TPracticeWindow& p = *w.practicewindow();
  EXPECT_EQ(screen.state(p).caption,
            "Pr\xE1"
            "ctica de s\xEDmbolos y cargas");
  EXPECT_EQ(p.Title, "Symbols and Charges Practice");
}

}  // namespace
