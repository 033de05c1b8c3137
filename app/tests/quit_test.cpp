// Quitting while the lists hold a change that could not be saved: the save is tried once
// more, and only if it fails again is the user asked whether to lose the change. Every way
// out goes the same way.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kelvora.h"
#include "app/tests/fixture.h"
#include "data/testing/faultyfilesystem.h"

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
