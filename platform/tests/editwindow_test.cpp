/*
 * Checks how an editor splits its text into lines, and how a file window loads and saves, both
 * with real files in a temporary folder and with a file system told to fail. A file test builds
 * the window and calls create(), after which the editor holds the file's text, then changes that
 * text through the scripted screen and calls savefile(). Status, bytes on disk and the editor's
 * modified mark must agree: a successful save clears the mark, a failed one leaves it set.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "data/testing/faultyfilesystem.h"
#include "data/tests/savefaults.h"
#include "platform/editwindow.h"
#include "platform/scripted/scripted.h"

namespace fs = std::filesystem;

namespace {
class FileWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this run's own: two runs of the suite at once never share one.
    std::string pattern = (fs::temp_directory_path() / "kelvora-filewindow-XXXXXX").string();
    // mkdtemp writes the folder's final name over the X's, so it needs the string's own writable
    // buffer, and the path is taken from it only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    file = (dir / "KELVORA.HED").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  // Reads in binary so that CR LF comes back as stored. A missing file also gives "", so a test
  // that expects an empty file must check separately that it exists.
  std::string contents() const {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Being a member of the fixture, it outlives the windows that the test bodies create.
  TScriptedPlatform screen;
  fs::path dir;
  std::string file;
};
}  // namespace

// A break at the end of the text opens one more, empty line: "Name\r\nDate\r\n" counts three.
// Asking for the line just past the last gives "".
TEST(Editor, LinesCountAndComeWithoutTheirBreaks) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {""}},
      {"Chemistry quiz", {"Chemistry quiz"}},
      {"Name\r\nDate\r\n", {"Name", "Date", ""}},
      {"a\nb\rc", {"a", "b", "c"}},  // lone breaks become CR LF
  };
  TScriptedPlatform screen;
  for (const Case& c : cases) {
    TEditWindow w(nullptr, "e");
    w.Editor->settext(c.text);
    ASSERT_EQ(w.Editor->getnumlines(), static_cast<int>(c.lines.size())) << c.text;
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(w.Editor->getline(static_cast<int>(i)), c.lines[i]);
    EXPECT_EQ(w.Editor->getline(static_cast<int>(c.lines.size())), "");
  }
}

TEST(Editor, LinesFollowEveryNewTextOnceTheOldOnesWereRead) {
  TScriptedPlatform screen;
  TEditWindow w(nullptr, "e");
  w.create();
  w.Editor->settext("a\r\nb");
  // Reading a line before the text changes matters: lines kept from this call would be stale after
  // the typing, which appends and makes a, b, c, d.
  ASSERT_EQ(w.Editor->getline(1), "b");
  screen.typeeditor(w, "\r\nc\r\nd");
  EXPECT_EQ(w.Editor->getnumlines(), 4);
  EXPECT_EQ(w.Editor->getline(3), "d");
  w.Editor->settext("only");
  EXPECT_EQ(w.Editor->getnumlines(), 1);
  EXPECT_EQ(w.Editor->getline(0), "only");
  EXPECT_EQ(w.Editor->getline(1), "");
}

TEST_F(FileWindow, CreationReadsTheFileAndSetsTheCaption) {
  std::ofstream(file, std::ios::binary) << "Quiz 3\r\nName: ____\r\n";
  TFileWindow w(nullptr, "Quiz Heading", file, defaultfilesystem());
  w.create();
  EXPECT_EQ(screen.state(w).caption, "Quiz Heading - " + file);
  EXPECT_EQ(w.Editor->gettext(), "Quiz 3\r\nName: ____\r\n");
  EXPECT_EQ(screen.state(w).editortext, "Quiz 3\r\nName: ____\r\n");
  EXPECT_FALSE(w.Editor->ismodified());
}

TEST_F(FileWindow, AMissingFileGivesAnEmptyEditorAndSavingCreatesIt) {
  TFileWindow w(nullptr, "Quiz Heading", file, defaultfilesystem());
  w.create();
  EXPECT_EQ(w.Editor->gettext(), "");
  EXPECT_EQ(w.Editor->getnumlines(), 1);
  EXPECT_TRUE(w.savefile().ok());
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(contents(), "");
}

// The text holds a CR LF, ends in a blank and has no final break, so a save that converted,
// trimmed or completed it would show.
TEST_F(FileWindow, SavingWritesTheEditorsTextExactlyAndClearsTheMark) {
  TFileWindow w(nullptr, "Quiz Heading", file, defaultfilesystem());
  w.create();
  screen.typeeditor(w, "Test 1\r\nPeriod ");
  EXPECT_TRUE(w.Editor->ismodified());
  EXPECT_FALSE(w.canclear());
  EXPECT_TRUE(w.savefile().ok());
  EXPECT_EQ(contents(), "Test 1\r\nPeriod ");
  EXPECT_FALSE(w.Editor->ismodified());
  EXPECT_TRUE(w.canclose());
}

TEST_F(FileWindow, AReadOnlyHeadingIsRefusedAndKeptWhole) {
  { std::ofstream(file, std::ios::binary) << "Old heading"; }
  // The folder stays writable, so a save that put a new file in the old one's place would get past
  // these permissions; the old contents must survive that way too.
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  TFileWindow w(nullptr, "Quiz Heading", file, defaultfilesystem());
  w.create();
  screen.typeeditor(w, "New");
  TStatus saved = w.savefile();
  EXPECT_NE(saved.message().find(file), std::string::npos) << saved.message();
  EXPECT_EQ(saved.file(), file);
  EXPECT_EQ(contents(), "Old heading");
  EXPECT_TRUE(w.Editor->ismodified());
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(FileWindow, AFailedSaveSaysWhichFileAndKeepsTheMark) {
  // The subfolder is never created, so there is nowhere to create the file.
  std::string missing = (dir / "nofolder" / "KELVORA.HED").string();
  TFileWindow w(nullptr, "Quiz Heading", missing, defaultfilesystem());
  w.create();
  screen.typeeditor(w, "x");
  TStatus saved = w.savefile();
  EXPECT_NE(saved.message().find(missing), std::string::npos) << saved.message();
  EXPECT_EQ(saved.file(), missing);
  EXPECT_TRUE(w.Editor->ismodified());
}

class FileWindowFault : public FileWindow, public ::testing::WithParamInterface<TSaveFault> {};

TEST_P(FileWindowFault, ASaveLeavesTheOldHeadingWholeAndSaysSoOrSavesWhereTheCallIsBestEffort) {
  const TSaveFault& fault = GetParam();
  bool modified = false;
  // The window is built inside the callback because it must save through the file system handed
  // in. It is gone when the callback returns, so the mark is carried out in `modified`.
  expectsaveunder(fault, {{file, "Old heading\r\n", "New heading"}}, [&](TFileSystem& files) {
    TFileWindow w(nullptr, "Quiz Heading", file, files);
    w.create();
    // Replaces the whole text; typeeditor would add to the old heading that create() loaded.
    screen.seteditor(w, "New heading");
    TStatus saved = w.savefile();
    modified = w.Editor->ismodified();
    return saved.message();
  });
  EXPECT_EQ(modified, !fault.saves) << "the mark stays only on a failed save";
}

// The label becomes part of the test's name, so labels must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachCall, FileWindowFault, ::testing::ValuesIn(savefaultswithoutbackup()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FileWindow, AFailedSaveBeginsItsMessageAsASentence) {
  TFaultyFileSystem files;
  // Makes the save fail with a known errno, so the full message, with the system's wording for
  // EROFS, can be compared exactly.
  files.failcreate = EROFS;
  TFileWindow w(nullptr, "Quiz Heading", file, files);
  w.create();
  screen.typeeditor(w, "x");
  TStatus saved = w.savefile();
  EXPECT_EQ(saved.message(), "Cannot save " + file + ": Read-only file system");
  EXPECT_EQ(saved.code(), EROFS);
}

TEST_F(FileWindow, AHeadingThatCannotBeReadGivesAnEmptyEditor) {
  { std::ofstream(file, std::ios::binary) << "Quiz 3"; }
  // Runs once with the open failing and once with the read failing; a fresh file system in each
  // round keeps the two faults apart.
  for (int TFaultyFileSystem::*fault :
       {&TFaultyFileSystem::failopen, &TFaultyFileSystem::failread}) {
    TFaultyFileSystem files;
    files.*fault = EIO;
    TFileWindow w(nullptr, "Quiz Heading", file, files);
    w.create();
    EXPECT_EQ(w.Editor->gettext(), "");
    EXPECT_EQ(screen.state(w).editortext, "");
  }
}

TEST_F(FileWindow, APipeInTheHeadingsPlaceIsNotWaitedForAndNotReplaced) {
  // Opening a pipe for reading normally blocks until a writer opens it, so a plain open in
  // create() would hang the test here. A save that renamed a new file over the path would turn the
  // pipe into a regular file, which the is_fifo check catches.
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);  // no program ever writes to it
  TFileWindow w(nullptr, "Quiz Heading", file, defaultfilesystem());
  w.create();
  EXPECT_EQ(w.Editor->gettext(), "");
  screen.typeeditor(w, "Quiz 3");
  EXPECT_EQ(w.savefile().message(), "Cannot save " + file + ": it is not a regular file");
  EXPECT_TRUE(fs::is_fifo(file));
  EXPECT_TRUE(w.Editor->ismodified());
}
