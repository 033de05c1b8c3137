// Answer Key and Class Set from the main window's Quiz menu on the scripted screen: the key of
// the quiz last made or opened, and a class set's limits, versions, heading, printouts and
// files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/quizfixture.h"
#include "platform/escp.h"
#include "quiz/answerkey.h"
#include "quiz/classset.h"
#include "quiz/printquiz.h"
#include "quiz/quiz.h"
#include "quiz/quizfile.h"

namespace {

const std::string nokey =
    "There is no quiz to make an answer key for. Make one with New or open one with Open first.";
const std::string badversions = "You must put a number of versions from 2 to 26!!";

class QuizKey : public QuizWindowTest {
 protected:
  TQuizDesk& desk() { return window->quizdesk(); }
  void putquizaway(int answer = id_no) {
    screen.answermessagebox(answer);
    screen.choosemenu(desk().quizwindow(), 2);
  }
  // Answer Key with OK at the printer prompt.
  void printkey() {
    screen.answermessagebox(id_ok);
    screen.choosemenu(*window, cmanswerkey);
  }
  // Class Set up to the heading editor: the limits, then the number of versions.
  void classset(const std::string& cation, const std::string& anion, const std::string& count) {
    screen.answerdialog(TScriptedPlatform::ok({{101, cation}, {102, anion}}));
    screen.answerdialog(TScriptedPlatform::ok({{101, count}}));
    screen.choosemenu(*window, cmclassset);
  }
  std::string keyof(const TCollection& quiz) {
    return printanswerkey(
        answerkey(quiz, window->ionlists().cations(), window->ionlists().anions()));
  }
  // The message boxes after the printer's and the save question, as "FLAGS TEXT".
  std::vector<std::string> saidaftersave() const {
    std::vector<std::string> said;
    for (std::size_t i = 2; i < screen.messageboxes.size(); ++i)
      said.push_back(std::to_string(screen.messageboxes[i].flags) + " " +
                     screen.messageboxes[i].text);
    return said;
  }
  std::vector<std::string> quizfiles() const {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.is_regular_file() && entry.path().extension() == ".quz")
        out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

// --- Answer Key ---

TEST_F(QuizKey, WithNoQuizMadeOrOpenedSaysSoAndPrintsNothing) {
  TSymbolWindow& w = start();
  screen.answermessagebox(id_ok);
  screen.choosemenu(w, cmanswerkey);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, nokey);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[0].flags, 48u);
  EXPECT_EQ(screen.messageboxes[0].owner, &w);
  EXPECT_TRUE(screen.printouts.empty());
}

// The key is of the quiz as it was made, also once Don't Print freed the quiz's lines, and
// it goes out as one job behind the printer prompt.
TEST_F(QuizKey, PrintsTheKeyOfTheQuizLastMadeAsOneJob) {
  TSymbolWindow& w = start();
  makequiz("Quiz 7");
  const Lines made = linesof(desk().quiz());
  const std::string expected = keyof(desk().quiz());
  printkey();
  ASSERT_EQ(screen.printouts.size(), 1u);
  EXPECT_EQ(screen.printouts[0], expected);
  EXPECT_EQ(screen.printnames, std::vector<std::string>{"Answer key"});
  EXPECT_EQ(screen.printouts[0].rfind("Quiz 7\r\n", 0), 0u);
  EXPECT_NE(screen.printouts[0].find("Answer key"), std::string::npos);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, "Make sure your printer is ready.");
  EXPECT_EQ(screen.messageboxes[0].caption, "Information");
  EXPECT_EQ(screen.messageboxes[0].flags, 33u);
  EXPECT_EQ(screen.messageboxes[0].owner, &w);
  EXPECT_EQ(answerkey(desk().quiz(), w.ionlists().cations(), w.ionlists().anions()).unknown, 0);

  putquizaway();
  ASSERT_EQ(desk().quiz().Count(), 0);
  printkey();
  ASSERT_EQ(screen.printouts.size(), 2u);
  EXPECT_EQ(screen.printouts[1], expected);
  EXPECT_EQ(linesof(desk().keyquiz()), made);
}

TEST_F(QuizKey, CancelAtThePrinterPromptPrintsNothing) {
  TSymbolWindow& w = start();
  makequiz("Quiz");
  screen.answermessagebox(id_cancel);
  screen.choosemenu(w, cmanswerkey);
  EXPECT_TRUE(screen.printouts.empty());
  EXPECT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_TRUE(screen.state(desk().quizwindow()).visible) << "the quiz window is left alone";
  putquizaway();
}

// Opened after another quiz was made: the key is the file's, not the made quiz's.
TEST_F(QuizKey, PrintsTheKeyOfTheQuizLastOpened) {
  TSymbolWindow& w = start();
  makequiz("Saved quiz");
  const Lines saved = linesof(desk().quiz());
  screen.answermessagebox(id_yes);
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "saved").string()));
  screen.choosemenu(desk().quizwindow(), 2);
  ASSERT_TRUE(std::filesystem::exists(dir / "saved.quz"));
  makequiz("Another quiz", "1", "1");
  putquizaway();

  screen.answerdialog(TScriptedPlatform::choosefile((dir / "saved.quz").string()));
  screen.choosemenu(w, cmopen);
  ASSERT_EQ(linesof(desk().quiz()), saved);
  PCollection fromfile;
  ASSERT_TRUE(loadquizfile(dir / "saved.quz", fromfile, defaultfilesystem()).replaced);
  printkey();
  ASSERT_EQ(screen.printouts.size(), 1u);
  EXPECT_EQ(screen.printouts[0], keyof(*fromfile));
  EXPECT_EQ(screen.printouts[0].rfind("Saved quiz\r\n", 0), 0u);
}

// The answers are looked up when the key is printed: an anion deleted since the quiz was
// made leaves its questions without an answer, and the key says how many.
TEST_F(QuizKey, UsesTheIonListsAsTheyAreWhenItIsPrinted) {
  TSymbolWindow& w = start();
  makequiz("Quiz");  // limits 3 and 2: both anions are asked
  putquizaway();
  screen.answerdialog(TScriptedPlatform::ok({{101, "1"}}, {106}));
  screen.answermessagebox(id_yes);
  screen.choosemenu(w, cmdelete);
  ASSERT_EQ(w.ionlists().anions().Count(), 1);
  printkey();
  ASSERT_EQ(screen.printouts.size(), 1u);
  const TAnswerKey key = answerkey(desk().keyquiz(), w.ionlists().cations(), w.ionlists().anions());
  ASSERT_GT(key.unknown, 0);
  EXPECT_EQ(screen.printouts[0], printanswerkey(key));
  EXPECT_NE(screen.printouts[0].find(unknownnote(key.unknown)), std::string::npos);
}

// A printer that cannot be opened is reported for each printout by what it was; a class set
// is still offered for saving.
TEST_F(QuizKey, APrintoutThatFailsIsReportedByWhatItWas) {
  TSymbolWindow& w = start();
  makequiz("Quiz");
  putquizaway();
  screen.messageboxes.clear();
  screen.printeropenfails = true;
  screen.answermessagebox(id_ok);  // printer
  screen.answermessagebox(id_ok);  // the key failed
  screen.choosemenu(w, cmanswerkey);
  classset("3", "2", "2");
  screen.answermessagebox(id_ok);  // printer
  screen.answermessagebox(id_ok);  // the versions failed
  screen.answermessagebox(id_ok);  // the keys failed
  screen.answermessagebox(id_no);  // save?
  done();
  EXPECT_TRUE(screen.printouts.empty());
  std::vector<std::string> said;
  for (const TMessageBoxCall& box : screen.messageboxes)
    said.push_back(box.caption + ": " + box.text.substr(0, box.text.find_first_of(".?") + 1));
  EXPECT_EQ(said, (std::vector<std::string>{
                      "Information: Make sure your printer is ready.",
                      "Warning: The answer key could not be printed.",
                      "Information: Make sure your printer is ready.",
                      "Warning: The class set could not be printed.",
                      "Warning: The answer keys could not be printed.",
                      "Information: Do you want to save the class set?",
                  }));
  EXPECT_EQ(screen.messageboxes.back().owner, &w);
}

// --- Class Set ---

// Three versions with limits 6 and 6: one job of quizzes, each on a page of its own, one
// job of keys, then the files NAME-a.quz .. NAME-c.quz with the name cut to six characters.
TEST_F(QuizKey, AClassSetPrintsItsVersionsAndKeysAndSavesEachVersion) {
  TSymbolWindow& w = start(ions(6), ions(6));
  makequiz("Desk quiz");
  const Lines deskquiz = linesof(desk().quiz());
  const std::string heading = readbytes(dir / "KELVORA.HED");

  classset("6", "6", "3");
  ASSERT_EQ(screen.dialogs.size(), 3u);
  EXPECT_EQ(screen.dialogs[1].found, "HIGHEST");
  EXPECT_EQ(screen.dialogs[2].found, "VERSIONSDLG");
  EXPECT_EQ(screen.dialogs[2].opentexts.at(101), "");
  EXPECT_TRUE(screen.state(desk().headingwindow()).visible);
  EXPECT_EQ(screen.state(desk().headingwindow()).editortext, heading) << "the last heading";
  EXPECT_TRUE(screen.printouts.empty()) << "nothing before Done";

  screen.seteditor(desk().headingwindow(), "Unit 5\r\nName:");
  screen.answermessagebox(id_ok);   // printer
  screen.answermessagebox(id_yes);  // save?
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "classroom").string()));
  screen.answermessagebox(id_ok);  // the files it is saved as
  done();

  EXPECT_EQ(readbytes(dir / "KELVORA.HED"), "Unit 5\r\nName:");
  ASSERT_EQ(screen.messageboxes.size(), 3u);
  EXPECT_EQ(screen.messageboxes[0].text, "Make sure your printer is ready.");
  EXPECT_EQ(screen.messageboxes[1].text, "Do you want to save the class set?");
  EXPECT_EQ(screen.messageboxes[1].caption, "Information");
  EXPECT_EQ(screen.messageboxes[1].flags, 36u);
  EXPECT_EQ(screen.messageboxes[2].text,
            "The class set is saved as classr-a.quz to classr-c.quz: names are cut to 6 "
            "characters.");
  EXPECT_EQ(screen.messageboxes[2].caption, "Information");
  EXPECT_EQ(screen.messageboxes[2].flags, 33u);
  EXPECT_EQ(screen.dialogs.back().found, "FILESAVE");
  EXPECT_EQ(quizfiles(),
            (std::vector<std::string>{"classr-a.quz", "classr-b.quz", "classr-c.quz"}));

  std::string versions, keys;
  std::set<std::set<std::string>> questionsets;
  for (const char* name : {"classr-a.quz", "classr-b.quz", "classr-c.quz"}) {
    SCOPED_TRACE(name);
    PCollection version;
    ASSERT_TRUE(loadquizfile(dir / name, version, defaultfilesystem()).replaced);
    const Lines lines = linesof(*version);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].first, "Unit 5");
    EXPECT_EQ(lines[1].first, "Name:");
    EXPECT_EQ(lines[2].first, std::string("Version ") + static_cast<char>('A' + name[7] - 'a'));
    // The titles and blank lines are the same in every version, so the questions decide.
    std::set<std::string> questions;
    for (std::size_t i = 3; i < lines.size(); ++i) questions.insert(lines[i].first);
    questionsets.insert(questions);
    versions += printquiz(*version);
    keys += keyof(*version);
  }
  EXPECT_EQ(questionsets.size(), 3u) << "three different versions";
  ASSERT_EQ(screen.printouts.size(), 2u);
  EXPECT_EQ(screen.printnames, (std::vector<std::string>{"Class set", "Answer keys"}));
  EXPECT_EQ(screen.printouts[0], versions);
  EXPECT_EQ(screen.printouts[1], keys);
  // Each version and each key is a part of its printout, named for its footers.
  for (std::size_t job = 0; job < 2; ++job) {
    ASSERT_EQ(screen.printsections[job].size(), 3u);
    for (std::size_t v = 0; v < 3; ++v)
      EXPECT_EQ(screen.printsections[job][v].name,
                std::string(job == 0 ? "Class set, Version " : "Answer keys, Version ") +
                    static_cast<char>('A' + v));
  }
  // Each version after the first starts on a new page.
  EXPECT_NE(screen.printouts[0].find("\x0C\r\nUnit 5\r\nName:\r\nVersion B\r\n"),
            std::string::npos);
  EXPECT_NE(screen.printouts[0].find("\x0C\r\nUnit 5\r\nName:\r\nVersion C\r\n"),
            std::string::npos);

  // The desk's own quiz and its limits are the Quiz New's still.
  EXPECT_EQ(linesof(desk().quiz()), deskquiz);
  EXPECT_EQ(desk().selection().cationreach(), 3);
  EXPECT_EQ(desk().selection().anionreach(), 2);
  EXPECT_FALSE(screen.state(desk().headingwindow()).visible);
  EXPECT_EQ(screen.focus(), &w);
  putquizaway();
}

// Versions of two pages (a long heading): each version's pages and each key's are numbered
// on their own, under the version's name, as the preview and the printer show them.
TEST_F(QuizKey, AClassSetOfThreeNumbersEachVersionsPagesOnTheirOwn) {
  start(ions(6), ions(6));
  std::string heading;
  for (int i = 1; i <= 60; ++i) heading += "Heading line " + std::to_string(i) + "\r\n";
  classset("6", "6", "3");
  screen.seteditor(desk().headingwindow(), heading + "Name:");
  screen.answermessagebox(id_ok);  // printer
  screen.answermessagebox(id_no);  // save?
  done();
  ASSERT_EQ(screen.printsections.size(), 2u);
  const TPrintedDocument versions = escpdocument(screen.printsections[0], "Class set");
  std::vector<std::string> footers;
  for (const TSheetFooter& footer : versions.footers) footers.push_back(footer.text());
  EXPECT_EQ(footers,
            (std::vector<std::string>{
                "Class set, Version A: page 1 of 2", "Class set, Version A: page 2 of 2",
                "Class set, Version B: page 1 of 2", "Class set, Version B: page 2 of 2",
                "Class set, Version C: page 1 of 2", "Class set, Version C: page 2 of 2"}));
  // Each version's key starts on a sheet of its own, with the version's heading on it.
  const TPrintedDocument keys = escpdocument(screen.printsections[1], "Answer keys");
  ASSERT_EQ(keys.pages.size(), keys.footers.size());
  int starts = 0;
  for (std::size_t i = 0; i < keys.pages.size(); ++i) {
    const TSheetFooter& footer = keys.footers[i];
    ASSERT_TRUE(footer.shown()) << i;
    EXPECT_EQ(footer.name.rfind("Answer keys, Version ", 0), 0u);
    if (footer.page == 1) {
      ++starts;
      EXPECT_EQ(keys.pages[i].text.rfind("Heading line 1", 0), 0u) << i;
    }
  }
  EXPECT_EQ(starts, 3);
}

TEST_F(QuizKey, LimitsThatAllowTooFewVersionsAreAWarningAndNothingIsMade) {
  TSymbolWindow& w = start();
  classset("1", "1", "2");
  screen.answermessagebox(id_ok);
  done();
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[0].flags, 48u);
  EXPECT_EQ(screen.messageboxes[0].text.rfind(
                "These highest cation and anion numbers allow only 1 different version, not 2.", 0),
            0u)
      << screen.messageboxes[0].text;
  EXPECT_TRUE(screen.printouts.empty());
  EXPECT_TRUE(quizfiles().empty());
  EXPECT_EQ(desk().quiz().Count(), 0);
  EXPECT_EQ(screen.focus(), &w);
}

// Each bad count is refused with the warning, the dialog coming back with what was typed;
// Cancel then leaves the heading editor closed.
TEST_F(QuizKey, TheNumberOfVersionsMustBeTwoToTwentySix) {
  TSymbolWindow& w = start();
  const std::vector<std::string> bad = {"1", "27", "0", "-3", "", "two", "3 "};
  screen.answerdialog(TScriptedPlatform::ok({{101, "3"}, {102, "2"}}));
  for (const std::string& count : bad) {
    screen.answerdialog(TScriptedPlatform::ok({{101, count}}));
    screen.answermessagebox(id_ok);
  }
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmclassset);
  ASSERT_EQ(screen.messageboxes.size(), bad.size());
  for (const TMessageBoxCall& box : screen.messageboxes) {
    EXPECT_EQ(box.text, badversions);
    EXPECT_EQ(box.caption, "Warning");
    EXPECT_EQ(box.flags, 48u);
  }
  ASSERT_EQ(screen.dialogs.size(), 1 + bad.size() + 1);
  for (std::size_t i = 0; i < bad.size(); ++i)
    EXPECT_EQ(screen.dialogs[2 + i].opentexts.at(101), bad[i]);
  EXPECT_FALSE(screen.state(desk().headingwindow()).visible);

  for (const std::string good : {"2", "26", " 4", "+5", "$A"}) {
    SCOPED_TRACE(good);
    int versions = 0;
    EXPECT_TRUE(TQuizDesk::readversions(good, versions));
    EXPECT_GE(versions, 2);
    EXPECT_LE(versions, 26);
  }
  int versions = 0;
  ASSERT_TRUE(TQuizDesk::readversions("$A", versions));
  EXPECT_EQ(versions, 10);
}

// Cancel at any question of Class Set: nothing printed or saved, the desk as it was.
TEST_F(QuizKey, CancelAtEachStepLeavesEverythingAsItWas) {
  const struct {
    const char* step;
    std::function<void(TScriptedPlatform&)> script;
    bool editorshown;  // the heading editor was reached (Done is chosen)
    std::size_t printouts;
  } cases[] = {
      {"Limits", [](TScriptedPlatform& s) { s.answerdialog(TScriptedPlatform::cancel()); }, false,
       0},
      {"Versions",
       [](TScriptedPlatform& s) {
         s.answerdialog(TScriptedPlatform::ok({{101, "3"}, {102, "2"}}));
         s.answerdialog(TScriptedPlatform::cancel());
       },
       false, 0},
      {"PrinterThenNoSave",
       [](TScriptedPlatform& s) {
         s.answerdialog(TScriptedPlatform::ok({{101, "3"}, {102, "2"}}));
         s.answerdialog(TScriptedPlatform::ok({{101, "2"}}));
         s.answermessagebox(id_cancel);
         s.answermessagebox(id_no);
       },
       true, 0},
      {"SaveAs",
       [](TScriptedPlatform& s) {
         s.answerdialog(TScriptedPlatform::ok({{101, "3"}, {102, "2"}}));
         s.answerdialog(TScriptedPlatform::ok({{101, "2"}}));
         s.answermessagebox(id_ok);
         s.answermessagebox(id_yes);
         s.answerdialog(TScriptedPlatform::cancel());
       },
       true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    TSymbolWindow& w = start();
    makequiz("Desk quiz", "2", "1");
    screen.answermessagebox(id_yes);
    screen.answerdialog(TScriptedPlatform::choosefile((dir / "desk").string()));
    screen.choosemenu(desk().quizwindow(), 2);
    const Lines keyed = linesof(desk().keyquiz());
    screen.printouts.clear();
    screen.messageboxes.clear();
    c.script(screen);
    screen.choosemenu(w, cmclassset);
    EXPECT_EQ(screen.state(desk().headingwindow()).visible, c.editorshown);
    if (c.editorshown) done();
    EXPECT_EQ(screen.printouts.size(), c.printouts);
    EXPECT_EQ(quizfiles(), std::vector<std::string>{"desk.quz"});
    EXPECT_EQ(desk().selection().cationreach(), 2);
    EXPECT_EQ(desk().selection().anionreach(), 1);
    EXPECT_EQ(desk().quizfilename(), (dir / "desk.quz").string());
    EXPECT_EQ(linesof(desk().keyquiz()), keyed);
    EXPECT_EQ(screen.unanswered(), 0u);
    std::filesystem::remove(dir / "desk.quz");
  }
}

// Whichever of New and Class Set opened the heading editor last decides what Done makes.
TEST_F(QuizKey, DoneMakesWhatTheLastOfNewAndClassSetAskedFor) {
  TSymbolWindow& w = start();
  classset("3", "2", "2");
  screen.answerdialog(TScriptedPlatform::ok({{101, "3"}, {102, "2"}}));
  screen.choosemenu(w, cmnew);
  done();
  EXPECT_TRUE(screen.printouts.empty());
  EXPECT_TRUE(screen.state(desk().quizwindow()).visible) << "a quiz, shown";
  putquizaway();

  screen.answerdialog(TScriptedPlatform::ok({{101, "3"}, {102, "2"}}));
  screen.choosemenu(w, cmnew);
  classset("3", "2", "2");
  screen.answermessagebox(id_ok);
  screen.answermessagebox(id_no);
  done();
  EXPECT_EQ(screen.printnames, (std::vector<std::string>{"Class set", "Answer keys"}));
  EXPECT_FALSE(screen.state(desk().quizwindow()).visible);
}

// The name typed in Save As, as the class set's files take it: cut to six characters (a
// space past the cut does no harm), any extension replaced, in UTF-8 on disk.
TEST_F(QuizKey, TheNameTypedNamesTheFilesOfTheSet) {
  const struct {
    std::string typed;
    std::vector<std::string> files;  // none: refused
    bool warned = false;             // refused with the space warning, else with a beep
  } cases[] = {
      {"set.txt", {"set-a.quz", "set-b.quz"}},
      {"abcdefg h", {"abcdef-a.quz", "abcdef-b.quz"}},
      {"jos\xE9", {"jos\xC3\xA9-a.quz", "jos\xC3\xA9-b.quz"}},
      {"two words", {}, true},
      {".quz", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    for (const std::string& name : quizfiles()) std::filesystem::remove(dir / name);
    start();
    screen.messageboxes.clear();
    screen.beeps = 0;
    classset("3", "2", "2");
    screen.answermessagebox(id_ok);   // printer
    screen.answermessagebox(id_yes);  // save?
    screen.answerdialog(TScriptedPlatform::choosefile((dir / c.typed).string()));
    if (c.files.empty()) {
      if (c.warned) screen.answermessagebox(id_ok);
      screen.answerdialog(TScriptedPlatform::cancel());
    } else {
      screen.answermessagebox(id_ok);  // the files it is saved as
    }
    done();
    EXPECT_EQ(quizfiles(), c.files);
    EXPECT_EQ(screen.beeps, c.files.empty() && !c.warned ? 1 : 0);
    EXPECT_EQ(screen.messageboxes.size(), c.files.empty() && !c.warned ? 2u : 3u);
    if (c.warned) {
      EXPECT_EQ(screen.messageboxes[2].text, "You may not use a space in a file name!!");
    }
  }
}

// The set's Save As refuses a space first, then tells the files it writes, then names those
// that exist in the overwrite question; the warning, Cancel at the notice and No each bring
// the dialog back with the path chosen, and another class's set stays as it was.
TEST_F(QuizKey, TheSetsSaveTellsItsFilesAndNamesThoseThatExist) {
  start();
  writebytes(dir / "two wo-b.quz", "old");
  writebytes(dir / "period-a.quz", "old a");
  writebytes(dir / "period-b.quz", "old b");
  classset("3", "2", "2");
  screen.answermessagebox(id_ok);   // printer
  screen.answermessagebox(id_yes);  // save?
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "two words").string()));
  screen.answermessagebox(id_ok);  // no spaces
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "period4").string()));
  screen.answermessagebox(id_cancel);  // the files it is saved as
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "period4").string()));
  screen.answermessagebox(id_ok);  // the files it is saved as
  screen.answermessagebox(id_no);  // overwrite?
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "p4").string()));
  screen.answermessagebox(id_ok);  // the files it is saved as
  done();
  EXPECT_EQ(saidaftersave(), (std::vector<std::string>{
                      "48 You may not use a space in a file name!!",
                      "33 The class set is saved as period-a.quz to period-b.quz: names are cut "
                      "to 6 characters.",
                      "33 The class set is saved as period-a.quz to period-b.quz: names are cut "
                      "to 6 characters.",
                      "36 period-a.quz to period-b.quz already exist. Overwrite them?",
                      "33 The class set is saved as p4-a.quz to p4-b.quz.",
                  }));
  ASSERT_EQ(screen.dialogs.size(), 6u);  // limits, versions, then Save As four times
  EXPECT_EQ(screen.dialogs[3].opentexts.at(100), "two words");
  EXPECT_EQ(screen.dialogs[5].opentexts.at(100), "period4");
  EXPECT_EQ(quizfiles(), (std::vector<std::string>{"p4-a.quz", "p4-b.quz", "period-a.quz",
                                                   "period-b.quz", "two wo-b.quz"}));
  EXPECT_EQ(readbytes(dir / "two wo-b.quz"), "old");
  EXPECT_EQ(readbytes(dir / "period-a.quz"), "old a");
  EXPECT_EQ(readbytes(dir / "period-b.quz"), "old b");
}

// A name with a letter of Windows-1252's upper half (\x9C, "oe") is cut by its characters:
// the teacher is told, and asked about, the very files that are written.
TEST_F(QuizKey, AnAccentedSetNameIsToldAsItsFilesAreNamed) {
  start();
  writebytes(dir / "c\xC5\x93urs1-a.quz", "old a");
  classset("3", "2", "2");
  screen.answermessagebox(id_ok);   // printer
  screen.answermessagebox(id_yes);  // save?
  screen.answerdialog(TScriptedPlatform::choosefile(dir.string() + "/c\x9Curs12"));
  screen.answermessagebox(id_ok);   // the files it is saved as
  screen.answermessagebox(id_yes);  // overwrite?
  done();
  EXPECT_EQ(saidaftersave(), (std::vector<std::string>{
                      "33 The class set is saved as c\x9Curs1-a.quz to c\x9Curs1-b.quz: names "
                      "are cut to 6 characters.",
                      "36 c\x9Curs1-a.quz already exists. Overwrite it?",
                  }));
  EXPECT_EQ(quizfiles(),
            (std::vector<std::string>{"c\xC5\x93urs1-a.quz", "c\xC5\x93urs1-b.quz"}));
  EXPECT_NE(readbytes(dir / "c\xC5\x93urs1-a.quz"), "old a");
}

// A version that cannot be written is reported by its file; the dialog comes back, and the
// versions before it stay written.
TEST_F(QuizKey, ASaveThatFailsNamesTheFileAndTheDialogComesBack) {
  TSymbolWindow& w = start();
  std::filesystem::create_directory(dir / "set-b.quz");  // no file can replace it
  classset("3", "2", "2");
  screen.answermessagebox(id_ok);   // printer
  screen.answermessagebox(id_yes);  // save?
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "set").string()));
  screen.answermessagebox(id_ok);   // the files
  screen.answermessagebox(id_yes);  // overwrite
  screen.answermessagebox(id_ok);   // the failure
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "other").string()));
  screen.answermessagebox(id_ok);  // the files
  done();
  ASSERT_EQ(screen.messageboxes.size(), 6u);
  EXPECT_EQ(screen.messageboxes[3].text, "set-b.quz already exists. Overwrite it?");
  EXPECT_EQ(screen.messageboxes[4].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[4].flags, 48u);
  EXPECT_EQ(screen.messageboxes[4].text.rfind("The class set was not saved whole.", 0), 0u);
  EXPECT_NE(screen.messageboxes[4].text.find("set-b.quz"), std::string::npos)
      << screen.messageboxes[4].text;
  EXPECT_EQ(quizfiles(), (std::vector<std::string>{"other-a.quz", "other-b.quz", "set-a.quz"}));
  EXPECT_EQ(screen.messageboxes[0].owner, &w);
}

}  // namespace

namespace {

// --- Export ---

class QuizExport : public QuizKey {
 protected:
  // Three versions of six ions each, not printed and not saved.
  TSymbolWindow& startwithclassset() {
    TSymbolWindow& w = start(ions(6), ions(6));
    classset("6", "6", "3");
    screen.answermessagebox(id_cancel);  // printer
    screen.answermessagebox(id_no);      // save?
    done();
    return w;
  }
};

// Nothing made or opened yet: a message, no dialog.
TEST_F(QuizExport, WithNoQuizThereIsNothingToExport) {
  TSymbolWindow& w = start();
  screen.answermessagebox(id_ok);
  screen.choosemenu(w, cmexport);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[0].text.rfind("There is no quiz to export.", 0), 0u);
  EXPECT_TRUE(screen.dialogs.empty());
}

// A class set made last goes out as its versions, one file each for GIFT; the overwrite
// question names the files that exist, No brings the dialog back, and the choice of format
// is there again next time.
TEST_F(QuizExport, AClassSetExportsEachVersionAndNamesTheFilesThatExist) {
  TSymbolWindow& w = startwithclassset();
  writebytes(dir / "set-b.txt", "another class");
  screen.messageboxes.clear();
  screen.answerdialog(TScriptedPlatform::ok({}, {102}));  // GIFT
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "set").string()));
  screen.answermessagebox(id_no);  // overwrite?
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "unit").string()));
  screen.answermessagebox(id_ok);  // exported
  screen.choosemenu(w, cmexport);
  std::vector<std::string> said;
  for (const TMessageBoxCall& box : screen.messageboxes) said.push_back(box.text);
  EXPECT_EQ(said, (std::vector<std::string>{
                      "set-b.txt already exists. Overwrite it?",
                      "The quiz was exported as unit-a.txt to unit-c.txt.",
                  }));
  EXPECT_EQ(readbytes(dir / "set-b.txt"), "another class");
  for (const char* version : {"a", "b", "c"}) {
    const std::string text = readbytes(dir / (std::string("unit-") + version + ".txt"));
    EXPECT_EQ(text.rfind(std::string("$CATEGORY: $course$/top/Version ") +
                             static_cast<char>(std::toupper(version[0])) + "\n",
                         0),
              0u)
        << text;
  }
  screen.answerdialog([](TDialogRun& run) {
    EXPECT_EQ(run.check(102), 1) << "GIFT, as chosen last";
    run.click(id_cancel);
  });
  screen.choosemenu(w, cmexport);
}

// A file that cannot be written: the failure names it and the dialog comes back.
TEST_F(QuizExport, AnExportThatCannotBeWrittenIsToldByItsFile) {
  TSymbolWindow& w = start();
  makequiz("Quiz");
  putquizaway();
  std::filesystem::create_directory(dir / "q.xml");  // no file can replace it
  screen.messageboxes.clear();
  screen.answerdialog(TScriptedPlatform::ok());  // Moodle XML
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "q").string()));
  screen.answermessagebox(id_yes);  // overwrite?
  screen.answermessagebox(id_ok);   // the failure
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmexport);
  ASSERT_EQ(screen.messageboxes.size(), 2u);
  EXPECT_EQ(screen.messageboxes[1].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[1].text.rfind("The quiz was not exported.", 0), 0u);
  EXPECT_NE(screen.messageboxes[1].text.find("q.xml"), std::string::npos)
      << screen.messageboxes[1].text;
  EXPECT_EQ(screen.dialogs.back().found, "FILESAVE") << "the dialog came back";
  EXPECT_TRUE(std::filesystem::is_directory(dir / "q.xml"));
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// A version's file that cannot be written: the versions before it are written whole, and
// the teacher is told that the export is not whole and which file failed.
TEST_F(QuizExport, AVersionThatCannotBeWrittenLeavesTheExportUnwholeAndSaysSo) {
  TSymbolWindow& w = startwithclassset();
  std::filesystem::create_directory(dir / "set-b.txt");  // no file can replace it
  screen.messageboxes.clear();
  screen.answerdialog(TScriptedPlatform::ok({}, {102}));  // GIFT
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "set").string()));
  screen.answermessagebox(id_yes);  // overwrite?
  screen.answermessagebox(id_ok);   // the failure
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmexport);
  ASSERT_EQ(screen.messageboxes.size(), 2u);
  const std::string& said = screen.messageboxes[1].text;
  EXPECT_EQ(said.rfind("The quiz was not exported whole.", 0), 0u) << said;
  EXPECT_NE(said.find("set-b.txt"), std::string::npos) << said;
  EXPECT_EQ(readbytes(dir / "set-a.txt").rfind("$CATEGORY: $course$/top/Version A\n", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(dir / "set-c.txt"));
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

}  // namespace
