/*
 * Plays a user at the file dialogs without a screen and checks what they list, what name they hold
 * and what they give back. Each test has a fresh temporary folder, hands a path or pattern to a
 * dialog by reference and queues a script with answerdialog, which must come before execute(). The
 * script runs while the dialog is open and clicks, types and looks at the lists; after execute()
 * the test looks at the result and at the caller's string. The directory listed last carries over
 * from one dialog to the next, so some tests open one dialog just to set it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/filedialog.h"
#include "platform/platform.h"
#include "platform/scripted/scripted.h"

namespace fs = std::filesystem;

namespace {
class FileDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this run's own: two runs of the suite at once never share one.
    std::string pattern = (fs::temp_directory_path() / "kelvora-filedialog-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, which is why it gets the string's own buffer
    // and why pattern holds the real folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    fs::create_directories(dir / "sub");
    fs::create_directories(dir / ".hidden");
    // The names test the filter: "A.QUZ" must match *.quz in spite of its case, "notes.txt" must
    // not match, and ".hidden" must stay out of the directory list. The folders are made first
    // because opening a file for writing does not create them.
    for (const char* name : {"b.quz", "A.QUZ", "notes.txt", "sub/inner.quz"}) touch(dir / name);
    start = fs::current_path();
  }
  void TearDown() override {
    EXPECT_EQ(fs::current_path(), start);  // no dialog ever moves the current directory
    fs::remove_all(dir);
  }
  static void touch(const fs::path& p) { std::ofstream(p) << "x"; }
  std::string pattern() const { return (dir / "*.quz").string(); }

  // As a member of the fixture the platform exists before the test body makes a dialog and is
  // still there when that dialog is destroyed.
  TScriptedPlatform screen;
  fs::path dir, start;
};

// The program's open dialog: its Delete button sees PathName.
class TDeleteDialog : public TFileDialog {
 public:
  TDeleteDialog(std::string& path) : TFileDialog(nullptr, "Mydialog", path, defaultfilesystem()) {
    oncommand(108, &TDeleteDialog::Deletefile);
  }
  // Does nothing while PathName is still the pattern. Otherwise it removes the file, found through
  // listedpath because PathName is a bare name without its folder, and ends the dialog as
  // cancelled, so execute() returns id_cancel after a delete.
  void Deletefile(TMessage& msg) {
    seen.push_back(PathName);
    if (PathName == "*.quz") return;
    fs::remove(listedpath(PathName));
    cancel(msg);
  }
  std::vector<std::string> seen;
};
}  // namespace

TEST_F(FileDialog, OpenListsMatchingFilesAndDirectoriesWithThePatternAsWorkingName) {
  std::string path = pattern();
  TFileDialog dialog(nullptr, "Mydialog", path, defaultfilesystem());
  screen.answerdialog([&](TDialogRun& run) {
    EXPECT_EQ(run.list(id_flist), (std::vector<std::string>{"A.QUZ", "b.quz"}));
    EXPECT_EQ(run.list(id_dlist), (std::vector<std::string>{"[..]", "[sub]"}));
    EXPECT_EQ(run.text(id_fname), "*.quz");
    EXPECT_EQ(run.text(id_fpath), dir.string());
    EXPECT_EQ(dialog.PathName, "*.quz");
    run.click(id_cancel);
  });
  EXPECT_EQ(dialog.execute(), id_cancel);
  EXPECT_EQ(path, pattern());  // Cancel leaves the caller's buffer alone
}

TEST_F(FileDialog, ClickingAFileMakesItTheWorkingNameAndOkReturnsItsFullPath) {
  std::string path = pattern();
  TFileDialog dialog(nullptr, "Mydialog", path, defaultfilesystem());
  screen.answerdialog([&](TDialogRun& run) {
    run.select(id_flist, "b.quz");
    EXPECT_EQ(dialog.PathName, "b.quz");
    EXPECT_EQ(run.text(id_fname), "b.quz");
    run.click(id_ok);
  });
  EXPECT_EQ(dialog.execute(), id_ok);
  EXPECT_EQ(path, (dir / "b.quz").string());
}

TEST_F(FileDialog, DeleteSeesThePatternUntilAFileIsClicked) {
  std::string path = pattern();
  TDeleteDialog dialog(path);
  screen.answerdialog([&](TDialogRun& run) {
    run.settext(id_fname, "b.quz");  // typing a name does not pick it
    // PathName is still "*.quz" here, so the handler returns early and the dialog stays open; only
    // the second press deletes.
    run.click(108);
    EXPECT_FALSE(run.closed());
    run.select(id_flist, "b.quz");
    run.click(108);
  });
  EXPECT_EQ(dialog.execute(), id_cancel);
  EXPECT_EQ(dialog.seen, (std::vector<std::string>{"*.quz", "b.quz"}));
  EXPECT_FALSE(fs::exists(dir / "b.quz"));
  EXPECT_TRUE(fs::exists(dir / "A.QUZ"));
}

TEST_F(FileDialog, DirectoriesAreNamedByAClickAndListedByADoubleClick) {
  std::string path = pattern();
  TFileDialog dialog(nullptr, "Mydialog", path, defaultfilesystem());
  screen.answerdialog([&](TDialogRun& run) {
    run.select(id_dlist, "[sub]");
    // A single click puts the directory in front of the pattern but lists nothing new; the double
    // click below goes there, and the working name is the bare pattern again.
    EXPECT_EQ(dialog.PathName, "sub/*.quz");
    run.doubleclick(id_dlist, "[sub]");
    EXPECT_EQ(dialog.directory(), dir / "sub");
    EXPECT_EQ(run.list(id_flist), (std::vector<std::string>{"inner.quz"}));
    EXPECT_EQ(dialog.PathName, "*.quz");
    // A double click on a file also ends the dialog with OK, so no button is pressed.
    run.doubleclick(id_flist, "inner.quz");
  });
  EXPECT_EQ(dialog.execute(), id_ok);
  EXPECT_EQ(path, (dir / "sub" / "inner.quz").string());
}

TEST_F(FileDialog, TypedNamesPatternsAndMissingFiles) {
  std::string path = pattern();
  TFileDialog dialog(nullptr, "Mydialog", path, defaultfilesystem());
  screen.answerdialog([&](TDialogRun& run) {
    // OK on a pattern makes a new list instead of closing.
    run.settext(id_fname, "*.txt");
    run.click(id_ok);
    EXPECT_FALSE(run.closed());
    EXPECT_EQ(run.list(id_flist), (std::vector<std::string>{"notes.txt"}));
    run.settext(id_fname, "missing.txt");
    run.click(id_ok);
    EXPECT_FALSE(run.closed());
    // The beep is for the missing file alone; the pattern before it made none.
    EXPECT_EQ(screen.beeps, 1);
    run.settext(id_fname, "sub");  // a directory is listed, not chosen
    run.click(id_ok);
    EXPECT_FALSE(run.closed());
    EXPECT_EQ(dialog.directory(), dir / "sub");
    // Typed paths start from the listed directory, now "sub", so this one leads back to dir. It
    // also makes *.quz the pattern again, which is what turns the "b" below into "b.quz".
    run.settext(id_fname, "../*.quz");
    run.click(id_ok);
    run.settext(id_fname, "b");  // the pattern's extension is added
    run.click(id_ok);
  });
  EXPECT_EQ(dialog.execute(), id_ok);
  EXPECT_EQ(path, (dir / "b.quz").string());
}

TEST_F(FileDialog, TheNextDialogOpensWhereTheLastOneListed) {
  std::string path = pattern();
  {
    TFileDialog first(nullptr, "Mydialog", path, defaultfilesystem());
    screen.answerdialog([](TDialogRun& run) {
      run.doubleclick(id_dlist, "[sub]");
      run.click(id_cancel);
    });
    first.execute();
  }
  // Without a folder in the pattern the dialog starts in the remembered directory, even though the
  // first dialog was cancelled and is already destroyed.
  std::string again = "*.quz";
  TFileDialog second(nullptr, "Mydialog", again, defaultfilesystem());
  screen.answerdialog([&](TDialogRun& run) {
    EXPECT_EQ(second.directory(), dir / "sub");
    run.click(id_cancel);
  });
  second.execute();
}

TEST_F(FileDialog, SaveAsStartsEmptyAndReturnsTheTypedNameInTheListedDirectory) {
  std::string path = pattern();
  {
    TFileDialog open(nullptr, "Mydialog", path, defaultfilesystem());  // lists dir
    screen.answerdialog(TScriptedPlatform::cancel());
    open.execute();
  }
  std::string filename;
  TFileDialog save(nullptr, sd_FileSave, filename, defaultfilesystem());
  EXPECT_FALSE(save.isopen());
  screen.answerdialog([&](TDialogRun& run) {
    EXPECT_EQ(run.text(id_fname), "");
    EXPECT_EQ(run.list(id_dlist), (std::vector<std::string>{"[..]", "[sub]"}));
    // A name in a folder that does not exist is refused and the dialog stays open. "test.txt" does
    // not exist either, but for saving its folder is enough.
    run.settext(id_fname, "nosuchdir/test.txt");
    run.click(id_ok);
    EXPECT_FALSE(run.closed());
    run.settext(id_fname, "test.txt");
    run.click(id_ok);
  });
  EXPECT_EQ(save.execute(), id_ok);
  EXPECT_EQ(filename, (dir / "test.txt").string());
}

TEST_F(FileDialog, SaveAsOpensWithThePathChosenLast) {
  // The file "old.quz" is never created; the dialog only splits the path into a directory and a
  // name.
  std::string filename = (dir / "sub" / "old.quz").string();
  TFileDialog save(nullptr, sd_FileSave, filename, defaultfilesystem());
  screen.answerdialog([&](TDialogRun& run) {
    EXPECT_EQ(run.text(id_fname), "old.quz");
    EXPECT_EQ(save.directory(), dir / "sub");
    run.click(id_ok);
  });
  EXPECT_EQ(save.execute(), id_ok);
  EXPECT_EQ(filename, (dir / "sub" / "old.quz").string());
}

TEST_F(FileDialog, LongPathsComeBackWhole) {
  // The two folder names alone have 120 characters; the temporary folder, the separators and the
  // file name take the path past the 130 checked below.
  fs::path deep = dir / std::string(60, 'd') / std::string(60, 'e');
  fs::create_directories(deep);
  touch(deep / "quiz.quz");
  std::string path = (deep / "*.quz").string();
  TFileDialog dialog(nullptr, "Mydialog", path, defaultfilesystem());
  screen.answerdialog(TScriptedPlatform::choosefile("quiz.quz"));
  EXPECT_EQ(dialog.execute(), id_ok);
  EXPECT_GT(path.size(), 130u);
  EXPECT_EQ(path, (deep / "quiz.quz").string());
}
