// Quitting while the lists hold a change that could not be saved: the save is tried once
// more, and only if it fails again is the user asked whether to lose the change. Every way
// out goes the same way.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/kelvora.h"
#include "app/tests/fixture.h"
#include "data/testing/faultyfilesystem.h"
#include "quiz/headingwindow.h"
#include "quiz/quiz.h"
#include "quiz/quizfile.h"

namespace {

// The program on a file system whose disk a test fills and frees.
class TFullDiskApp : public TMyApplication {
 public:
  TFullDiskApp(std::filesystem::path folder, TFileSystem& files)
      : TMyApplication(kelvoratitle, folder), folder(std::move(folder)), files(files) {}
  void InitMainWindow() override {
    MainWindow = std::make_unique<TSymbolWindow>(nullptr, kelvoratitle, folder, files, random());
  }
  TSymbolWindow& main() { return static_cast<TSymbolWindow&>(*MainWindow); }

 private:
  std::filesystem::path folder;
  TFileSystem& files;
};

struct TWayOut {
  const char* name;
  std::function<void(TScriptedPlatform&, TSymbolWindow&)> quit;
};

const TWayOut waysout[] = {
    {"AltX", [](TScriptedPlatform& s,
                TSymbolWindow& w) { s.key(w, TKeyStroke{.code = 'x', .alt = true}); }},
    {"AltXInTheHeadingEditor",
     [](TScriptedPlatform& s, TSymbolWindow& w) {
       s.key(w.quizdesk().headingwindow(), TKeyStroke{.code = 'x', .alt = true});
     }},
    {"QuizExit", [](TScriptedPlatform& s, TSymbolWindow& w) { s.choosemenu(w, cm_Exit); }},
    {"CloseBox", [](TScriptedPlatform& s, TSymbolWindow& w) { s.close(w); }},
    {"AltXInTheQuizWindow",
     [](TScriptedPlatform& s, TSymbolWindow& w) {
       s.key(w.quizdesk().quizwindow(), TKeyStroke{.code = 'x', .alt = true});
     }},
};

class Quitting : public MainWindowTest, public ::testing::WithParamInterface<TWayOut> {
 protected:
  // Starts the program on the folder and adds lithium to the cations while the disk is full.
  void startwithunsavedadd() {
    writelists(somecations, someanions);
    app = std::make_unique<TFullDiskApp>(dir, files);
    app->start();
    files.diskspace = 0;
    screen.answerdialog(TScriptedPlatform::ok());
    screen.answerdialog(TScriptedPlatform::ok({{101, "lithium"}, {102, "Li"}, {103, "1"}}));
    screen.answermessagebox(id_ok);
    screen.choosemenu(app->main(), cmadd);
    ASSERT_EQ(screen.messageboxes.size(), 1u);
    ASSERT_NE(screen.messageboxes[0].text.find("the disk is full"), std::string::npos);
    screen.messageboxes.clear();
  }
  void TearDown() override {
    app.reset();
    MainWindowTest::TearDown();
  }
  std::string question() const {
    return "The lists hold changes that could not be saved (cannot save " + catfile().string() +
           ": the disk is full). Quit and lose them?";
  }
  std::vector<TIonRow> withlithium() const {
    std::vector<TIonRow> rows = somecations;
    rows.push_back({"lithium", "Li", 1});
    return rows;
  }

  TFaultyFileSystem files;
  std::unique_ptr<TFullDiskApp> app;
};

TEST_P(Quitting, WithRoomAgainTheChangeIsSavedAndTheProgramEnds) {
  startwithunsavedadd();
  files.diskspace = -1;
  screen.post([&] { GetParam().quit(screen, app->main()); });
  EXPECT_EQ(app->run(), 0);
  EXPECT_TRUE(screen.quitposted());
  EXPECT_TRUE(screen.messageboxes.empty()) << "nothing asked";
  EXPECT_EQ(readbytes(catfile()), listbytes(withlithium()));
  EXPECT_EQ(readbytes(anifile()), listbytes(someanions));
}

TEST_P(Quitting, StillFullTheUserChoosesToQuitOrStay) {
  startwithunsavedadd();
  TSymbolWindow& w = app->main();

  // No: the window stays, the change with it.
  screen.answermessagebox(id_no);
  GetParam().quit(screen, w);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, question());
  EXPECT_EQ(screen.messageboxes[0].caption, "Information");
  EXPECT_EQ(screen.messageboxes[0].flags, 36u | mb_defbutton2) << "Enter keeps the changes";
  EXPECT_FALSE(screen.state(w).destroyed);
  EXPECT_FALSE(screen.quitposted());
  EXPECT_EQ(w.ionlists().cations().Count(), 4);
  EXPECT_EQ(readbytes(catfile()), listbytes(somecations));

  // Yes: the program ends, asked once more, and the files stay as they were.
  screen.answermessagebox(id_yes);
  screen.post([&] { GetParam().quit(screen, w); });
  EXPECT_EQ(app->run(), 0);
  ASSERT_EQ(screen.messageboxes.size(), 2u);
  EXPECT_EQ(screen.messageboxes[1].text, question());
  EXPECT_TRUE(screen.quitposted());
  EXPECT_EQ(readbytes(catfile()), listbytes(somecations));
}

// With every change saved there is nothing to ask: also after a failed save that a later
// change made good.
TEST_P(Quitting, NothingIsAskedOnceTheNextChangeHasSaved) {
  startwithunsavedadd();
  files.diskspace = -1;
  screen.choosemenu(app->main(), cmsort);
  ASSERT_TRUE(screen.messageboxes.empty());
  screen.post([&] { GetParam().quit(screen, app->main()); });
  EXPECT_EQ(app->run(), 0);
  EXPECT_TRUE(screen.quitposted());
  EXPECT_TRUE(screen.messageboxes.empty());
}

// The save on the way out meets another program's change like any save: the change is made
// once on what was read, and nothing is asked.
TEST_P(Quitting, AFileChangedMeanwhileIsReadAgainBeforeTheChangeIsSaved) {
  startwithunsavedadd();
  files.diskspace = -1;
  {
    TIonLists other(dir, defaultfilesystem());
    ASSERT_TRUE(other.add(TIonSide::cation, {"lithium", "Li", "1"}).status);
    ASSERT_TRUE(other.add(TIonSide::cation, {"barium", "Ba", "2"}).status);
  }
  screen.post([&] { GetParam().quit(screen, app->main()); });
  EXPECT_EQ(app->run(), 0);
  EXPECT_TRUE(screen.messageboxes.empty());
  std::vector<TIonRow> rows = withlithium();
  rows.push_back({"barium", "Ba", 2});
  EXPECT_EQ(readbytes(catfile()), listbytes(rows)) << "lithium once, barium kept";
}

// A quiz made in this run and not saved is asked about on every way out, as closing the quiz
// window asks, with Cancel beside Yes and No.
// The program started on the usual lists, with Quiz -> New given limits 3 and 2: the
// heading window is showing.
class QuizAtQuitting : public MainWindowTest {
 protected:
  TSymbolWindow& startnewquiz() {
    registerstreamtypes();
    writelists(somecations, someanions);
    app = std::make_unique<TFullDiskApp>(dir, defaultfilesystem());
    app->start();
    TSymbolWindow& w = app->main();
    screen.answerdialog(TScriptedPlatform::ok({{101, "3"}, {102, "2"}}));
    screen.choosemenu(w, cmnew);
    return w;
  }
  void TearDown() override {
    app.reset();
    MainWindowTest::TearDown();
  }
  std::unique_ptr<TFullDiskApp> app;
};

class QuittingWithAQuiz : public QuizAtQuitting, public ::testing::WithParamInterface<TWayOut> {
 protected:
  // Starts the program and makes a quiz, which the quiz window shows.
  TSymbolWindow& startwithnewquiz() {
    TSymbolWindow& w = startnewquiz();
    screen.seteditor(w.quizdesk().headingwindow(), "Unit 9");
    screen.choosemenu(w.quizdesk().headingwindow(), cmdoneheading);
    EXPECT_TRUE(screen.state(w.quizdesk().quizwindow()).visible);
    return w;
  }
  std::vector<std::string> quizfiles() const {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".quz") out.push_back(entry.path().filename().string());
    return out;
  }
};

TEST_P(QuittingWithAQuiz, CancelStaysNoEndsAndNothingIsSaved) {
  TSymbolWindow& w = startwithnewquiz();
  screen.answermessagebox(id_cancel);
  GetParam().quit(screen, w);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, "Do you want to save the quiz?");
  EXPECT_EQ(screen.messageboxes[0].caption, "Information");
  EXPECT_EQ(screen.messageboxes[0].flags, 35u) << "question icon, Yes, No and Cancel";
  EXPECT_EQ(screen.messageboxes[0].owner, &w);
  EXPECT_FALSE(screen.quitposted());
  EXPECT_FALSE(screen.state(w).destroyed);
  EXPECT_TRUE(screen.state(w.quizdesk().quizwindow()).visible) << "the quiz still shows";

  screen.answermessagebox(id_no);
  screen.post([&] { GetParam().quit(screen, w); });
  EXPECT_EQ(app->run(), 0);
  EXPECT_EQ(screen.messageboxes.size(), 2u);
  EXPECT_TRUE(quizfiles().empty());
}

TEST_P(QuittingWithAQuiz, YesSavesTheQuizThenEndsAndACancelledSaveAsStays) {
  TSymbolWindow& w = startwithnewquiz();
  const std::string first = w.quizdesk().quiz().at<TQuiz>(0)->letters;
  screen.answermessagebox(id_yes);
  screen.answerdialog(TScriptedPlatform::cancel());
  GetParam().quit(screen, w);
  EXPECT_FALSE(screen.quitposted()) << "a Save As cancelled loses nothing";
  EXPECT_EQ(screen.dialogs.back().found, "FILESAVE");

  screen.answermessagebox(id_yes);
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "unit9").string()));
  screen.post([&] { GetParam().quit(screen, w); });
  EXPECT_EQ(app->run(), 0);
  ASSERT_EQ(quizfiles(), std::vector<std::string>{"unit9.quz"});
  PCollection saved;
  ASSERT_TRUE(loadquizfile(dir / "unit9.quz", saved, defaultfilesystem()).replaced);
  EXPECT_EQ(saved->at<TQuiz>(0)->letters, first);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, QuittingWithAQuiz, ::testing::ValuesIn(waysout),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a quiz still unsaved is asked about: one saved or let go (No to the save question,
// Don't Print) asks nothing at the way out; one whose Save As was cancelled is asked about.
struct TQuizDone {
  const char* name;
  int command;               // of the quiz window: 1 Print, 2 Don't Print
  std::vector<int> answers;  // the printer prompt and the save question
  bool saved = false;        // Save As given a name
  bool asked = false;        // the way out asks
};
// By its name: printed as raw bytes, the padding between the fields is read unset.
void PrintTo(const TQuizDone& c, std::ostream* out) {
  *out << c.name;
}

class QuittingAfterTheQuiz : public QuizAtQuitting,
                             public ::testing::WithParamInterface<TQuizDone> {};

TEST_P(QuittingAfterTheQuiz, OnlyAQuizNeitherSavedNorLetGoIsAskedAbout) {
  const TQuizDone& c = GetParam();
  TSymbolWindow& w = startnewquiz();
  screen.choosemenu(w.quizdesk().headingwindow(), cmdoneheading);
  for (int answer : c.answers) screen.answermessagebox(answer);
  if (c.answers.back() == id_yes)
    screen.answerdialog(c.saved ? TScriptedPlatform::choosefile((dir / "unit9").string())
                                : TScriptedPlatform::cancel());
  screen.choosemenu(w.quizdesk().quizwindow(), c.command);
  screen.messageboxes.clear();
  if (c.asked) screen.answermessagebox(id_no);
  screen.post([&] { screen.choosemenu(w, cm_Exit); });
  EXPECT_EQ(app->run(), 0);
  EXPECT_EQ(screen.messageboxes.size(), c.asked ? 1u : 0u);
  EXPECT_EQ(std::filesystem::exists(dir / "unit9.quz"), c.saved);
}

const TQuizDone quizzesdone[] = {
    {"PrintedAndSaved", 1, {id_ok, id_yes}, true, false},
    {"PrintedNotSaved", 1, {id_ok, id_no}, false, false},
    {"NotPrintedNotSaved", 2, {id_no}, false, false},
    {"PrintedSaveAsCancelled", 1, {id_ok, id_yes}, false, true},
};
INSTANTIATE_TEST_SUITE_P(Quiz, QuittingAfterTheQuiz, ::testing::ValuesIn(quizzesdone),
                         [](const auto& info) { return std::string(info.param.name); });

// The save on the way out finds that another program removed the ion of the unsaved Change:
// nothing is left to save, but the change is lost, so the window stays and says so; the next
// way out ends the program.
TEST_P(Quitting, AChangeThatCanNoLongerBeMadeIsToldAndTheWindowStays) {
  writelists(somecations, someanions);
  app = std::make_unique<TFullDiskApp>(dir, files);
  app->start();
  TSymbolWindow& w = app->main();
  files.diskspace = 0;
  screen.answerdialog(TScriptedPlatform::ok({{101, "1"}}));
  screen.answerdialog(TScriptedPlatform::ok({{101, "lithium"}, {102, "Li"}, {103, "1"}}));
  screen.answermessagebox(id_ok);
  screen.choosemenu(w, cmchange);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  ASSERT_NE(screen.messageboxes[0].text.find("the disk is full"), std::string::npos);
  screen.messageboxes.clear();
  files.diskspace = -1;
  {
    TIonLists other(dir, defaultfilesystem());
    ASSERT_TRUE(other.remove(TIonSide::cation, 0).status);
  }
  std::vector<TIonRow> left(somecations.begin() + 1, somecations.end());

  screen.answermessagebox(id_ok);
  GetParam().quit(screen, w);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_NE(screen.messageboxes[0].text.find("Your change was not made"), std::string::npos)
      << screen.messageboxes[0].text;
  EXPECT_FALSE(screen.state(w).destroyed);
  EXPECT_FALSE(screen.quitposted());
  EXPECT_EQ(w.ionlists().cations().Count(), static_cast<int>(left.size())) << "as read";
  EXPECT_EQ(readbytes(catfile()), listbytes(left));

  screen.post([&] { GetParam().quit(screen, w); });
  EXPECT_EQ(app->run(), 0);
  EXPECT_TRUE(screen.quitposted());
  EXPECT_EQ(screen.messageboxes.size(), 1u) << "nothing more asked";
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, Quitting, ::testing::ValuesIn(waysout),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
