/*
 * Drives the main window and the whole program through a scripted screen that stands in for the
 * desktop. The window tests open a window on list files in a test folder, send it keys, menu
 * choices and resizes, and read the scroller, the drawing and the help calls back. The program
 * tests post a callback first and then call kelvoramain, which blocks; the callback runs inside
 * the message loop, notes what the window looks like and must itself bring the program to its end.
 * Answers to dialogs and message boxes are queued before the step that opens them. What outlives
 * the run (exit code, boxes, help calls, files on disk) is checked afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/kelvora.h"
#include "app/tests/fixture.h"
#include "data/tests/specialfiles.h"
#include "practice/practicewindow.h"

namespace {

using MainWindow = MainWindowTest;

TEST_F(MainWindow, IsBuiltAsTheProgramExpectsIt) {
  TSymbolWindow& w = open();
  EXPECT_EQ(w.Title, "Names and Formulas Practice");
  EXPECT_EQ(w.Attr.Menu, "Menu_1");
  EXPECT_EQ(screen.state(w).menu, "Menu_1");
  EXPECT_EQ(w.Attr.Style, ws_overlappedwindow | ws_vscroll);
  // Fatal, because the lines below go through the pointer and a null one would crash the test
  // instead of failing it.
  ASSERT_NE(w.Scroller, nullptr);
  EXPECT_EQ(w.Scroller->XUnit, 8);
  EXPECT_EQ(w.Scroller->YUnit, 15);
  EXPECT_EQ(w.Scroller->XRange, 80);
  // The range the window is built with. Nothing is painted here; in the scroll test below a paint
  // is what brings it to 0 for a short page.
  EXPECT_EQ(w.Scroller->YRange, 400);
  EXPECT_TRUE(w.Scroller->hasvbar());
  EXPECT_FALSE(w.Scroller->hashbar());
  EXPECT_EQ(w.quizdesk().quizfilename(), "Untitled");
  EXPECT_EQ(w.addchoice().choice[0], 1);
  EXPECT_EQ(w.addchoice().choice[1], 0);
  ASSERT_NE(w.quizdesk().quizlist(), nullptr);
  EXPECT_EQ(w.quizdesk().quiz().Count(), 0);
  EXPECT_EQ(w.quizdesk().quiz().Limit, 10);
  EXPECT_EQ(w.quizdesk().quiz().Delta, 5);
  EXPECT_EQ(w.quizdesk().choices().Limit, 5);
  EXPECT_EQ(w.quizdesk().choices().Delta, 2);
  EXPECT_EQ(w.ionlists().cations().Count(), 3);
  EXPECT_EQ(w.ionlists().anions().Count(), 2);
  TWindowClass cls;
  w.getwindowclass(cls);
  EXPECT_EQ(cls.icon, "Icon_1");
}

// A child marked visible must still be created hidden when the main window first shows, whatever
// its own style asks for.
TEST_F(MainWindow, ChildWindowsAreHiddenWhenItIsFirstShown) {
  // Stand-ins for the practice window, the heading editor and the quiz window.
  writelists(somecations, someanions);
  // Built by hand rather than with open(), so that the children can be attached before create()
  // runs.
  window =
      std::make_unique<TSymbolWindow>(nullptr, kelvoratitle, dir, defaultfilesystem(), *drawsfrom);
  std::vector<TWindow*> children;
  for (const char* title : {"Symbols and Charges Practice", "Quiz Heading", "Untitled"}) {
    children.push_back(new TWindow(window.get(), title));
    // Without this style a child could be hidden for lack of it, and the check below would prove
    // nothing.
    children.back()->Attr.Style |= ws_visible;
  }
  ASSERT_TRUE(window->create());
  window->show(sw_shownormal);
  EXPECT_TRUE(screen.state(*window).visible);
  for (TWindow* child : children) {
    // Tells a hidden child from one that was never created, which would not be visible either.
    EXPECT_TRUE(child->created()) << child->Title;
    EXPECT_FALSE(screen.state(*child).visible) << child->Title;
  }
}

// The range follows the lists: a short page does not scroll at all, a long one exactly to
// its last line, in the client area the window has.
TEST_F(MainWindow, TheScrollRangeFollowsTheListsAndTheClientArea) {
  TSymbolWindow& w = open(somecations, {});
  screen.paint(w);
  EXPECT_EQ(w.Scroller->YRange, 0);
  // With a range of 0 the End key has nowhere to go, so the position must stay at 0.
  screen.key(w, {.virtualkey = true, .code = vk_end});
  EXPECT_EQ(w.Scroller->YPos, 0);

  // The lists read again from files that now hold 1000 cations.
  std::vector<TIonRow> many = somecations;
  // Keeps the rows already there and fills up to 1000 with copies of the one given.
  many.resize(1000, {"ion", "X", 1});
  writebytes(catfile(), listbytes(many, 1000));
  w.ionlists().load();
  ASSERT_EQ(w.ionlists().cations().Count(), 1000);
  screen.paint(w);
  // 1000 rows of 17 pixels from y 35, "Anions:" at 17061 and its titles at 17076, 13 high:
  // the page is 17089 pixels, 16689 more than the 400 of the client area.
  EXPECT_EQ(w.Scroller->YRange, 1113);
  screen.key(w, {.virtualkey = true, .code = vk_end});
  TScriptedCanvas dc = screen.paint(w);
  // 16689 pixels over 15 to the unit is 1112.6, rounded up to 1113. Rounding down to 1112 would
  // scroll 16680 pixels and leave the last 9 of the page out of reach.
  EXPECT_EQ(dc.originy, -1113 * 15);
  ASSERT_EQ(dc.drawn.back().text, columntitles);
  EXPECT_EQ(dc.drawn.back().y, 17076) << "rows keep their page positions";
  // The bottom of the last line in window coordinates: 17076 + 13 - 16695 = 394, within the 400 of
  // the client area.
  EXPECT_LE(dc.drawn.back().y + 13 + dc.originy, 400);

  // No paint comes between the resize and the check, so the resize itself must work the range out
  // again: 17089 - 200 = 16889 pixels, which is 1125.9 units, rounded up to 1126.
  screen.resizeclient(w, 640, 200);
  EXPECT_EQ(w.Scroller->YRange, 1126);

  // The window is still scrolled far down when the page becomes short. The position must come back
  // to 0 with the range, or the page would be drawn above the client area.
  writebytes(catfile(), listbytes({}));
  w.ionlists().load();
  screen.paint(w);
  EXPECT_EQ(w.Scroller->YRange, 0);
  EXPECT_EQ(w.Scroller->YPos, 0);
}

// Both menu items send help_Index; the file and the data number are what tell them apart.
TEST_F(MainWindow, HelpCommandsOpenTheContentsPages) {
  TSymbolWindow& w = open();
  screen.choosemenu(w, cmhelpindex);
  screen.choosemenu(w, cmusinghelp);
  ASSERT_EQ(screen.helpcalls.size(), 2u);
  EXPECT_EQ(screen.helpcalls[0].owner, &w);
  EXPECT_EQ(screen.helpcalls[0].file, "kelvora.HLP");
  EXPECT_EQ(screen.helpcalls[0].command, help_Index);
  EXPECT_EQ(screen.helpcalls[0].data, 403u);
  EXPECT_EQ(screen.helpcalls[1].file, "WINHELP.HLP");
  EXPECT_EQ(screen.helpcalls[1].command, help_Index);
  EXPECT_EQ(screen.helpcalls[1].data, 0u);
}

// The focus is first moved to an unrelated window, so finding it on the main window can only come
// from the message.
TEST_F(MainWindow, PracticeEndingGivesItTheFocus) {
  TSymbolWindow& w = open();
  TWindow other(nullptr, "elsewhere");
  ASSERT_TRUE(other.create());
  other.setfocus();
  w.sendmessage(wm_okdokey);
  EXPECT_EQ(screen.focus(), &w);
}

// --- the program's start and end ---

struct Seen {
  bool visible = false;
  std::string caption, menu;
  // -1 cannot be a real count, so a callback that never ran does not pass for an empty list.
  int cations = -1, anions = -1;
  std::size_t boxes = 0;
  // Kept for comparing with the owners of boxes and help calls. The window may be gone once
  // kelvoramain has returned, so it must not be dereferenced then.
  const TWindowsObject* window = nullptr;
};

// Fixture for tests that run the program from start to end. run() fills `seen` from inside the
// message loop before the test's own steps, so it shows the state the start-up left.
class Program : public MainWindowTest {
 protected:
  // Runs the main block; `during` runs inside the message loop with the main window.
  int run(std::function<void(TSymbolWindow&)> during, bool title = true) {
    // A fixed start time makes the title picture's wait come out the same on each run.
    screen.clockset.now = {10, 0, 0, 0};
    // Posted before kelvoramain is called, as that call does not return until the program ends.
    // `during` has to close the window or choose Exit, or the loop would go on waiting.
    screen.post([this, during] {
      auto* w = dynamic_cast<TSymbolWindow*>(TApplication::current()->MainWindow.get());
      // On failure this leaves the lambda alone: `seen` keeps its defaults and `during` is not
      // run.
      ASSERT_NE(w, nullptr);
      const TScriptedWindow& s = screen.state(*w);
      seen = {s.visible,
              s.caption,
              s.menu,
              w->ionlists().cations().Count(),
              w->ionlists().anions().Count(),
              screen.messageboxes.size(),
              w};
      during(*w);
    });
    return kelvoramain(dir, title);
  }
  // Expects the two closing calls and no others, WINHELP.HLP before kelvora.HLP, so it suits only
  // runs that opened no help themselves.
  void expecthelpclosed() {
    ASSERT_EQ(screen.helpcalls.size(), 2u);
    EXPECT_EQ(screen.helpcalls[0].file, "WINHELP.HLP");
    EXPECT_EQ(screen.helpcalls[0].command, help_Quit);
    EXPECT_EQ(screen.helpcalls[1].file, "kelvora.HLP");
    EXPECT_EQ(screen.helpcalls[1].command, help_Quit);
    for (const THelpCall& call : screen.helpcalls) {
      EXPECT_EQ(call.owner, seen.window);
      EXPECT_EQ(call.data, 0u);
    }
  }
  Seen seen;
};

TEST_F(Program, ShowsTheTitlePictureThenTheMainWindowAndExitsWithZero) {
  writelists(somecations, someanions);
  // Taken after the lists are written, so that a difference at the end can only come from the
  // program's run.
  auto before = inodes();
  int code = run([this](TSymbolWindow& w) { screen.choosemenu(w, cm_Exit); });
  EXPECT_EQ(code, 0);

  // 640 x 480 screen: the 200 x 200 picture centred, erased once the window was up.
  TRect picture{220, 140, 420, 340};
  // (640 - 200) / 2 = 220 and (480 - 200) / 2 = 140 give the left and top edges; adding 200 gives
  // 420 and 340.
  EXPECT_EQ(screen.bitmapsshown, std::vector<TRect>{picture});
  EXPECT_EQ(screen.screenrepaints, std::vector<TRect>{picture});
  EXPECT_GT(screen.clockset.pauses, 0);
  // The scripted clock was set to second 0 in run(), so this is how far the start-up with its
  // title moved it.
  EXPECT_EQ(screen.clockset.now.second, 3);
  EXPECT_TRUE(seen.visible);
  EXPECT_EQ(seen.caption, "Names and Formulas Practice");
  EXPECT_EQ(seen.menu, "Menu_1");
  EXPECT_EQ(seen.cations, 3);
  EXPECT_EQ(seen.anions, 2);
  EXPECT_TRUE(screen.messageboxes.empty());
  expecthelpclosed();
  EXPECT_EQ(inodes(), before) << "nothing is saved at exit";
  EXPECT_TRUE(isregistered(50));
  EXPECT_TRUE(isregistered(201));
  EXPECT_TRUE(isregistered(202));
}

// The pause count matters as well as the missing picture: a start that hid the picture but still
// waited would fail here.
TEST_F(Program, WithoutTheTitleNoPictureShowsAndNothingWaits) {
  writelists(somecations, someanions);
  int code = run([this](TSymbolWindow& w) { screen.choosemenu(w, cm_Exit); }, false);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(screen.bitmapsshown.empty());
  EXPECT_TRUE(screen.screenrepaints.empty());
  EXPECT_EQ(screen.clockset.pauses, 0);
  EXPECT_TRUE(seen.visible);
  EXPECT_EQ(seen.cations, 3);
}

// Closing must give the same exit code and the same two help_Quit calls as the Exit command.
TEST_F(Program, TheCloseBoxEndsItLikeExit) {
  writelists(somecations, someanions);
  int code = run([this](TSymbolWindow& w) { screen.close(w); });
  EXPECT_EQ(code, 0);
  expecthelpclosed();
}

// Alt+X and the close box during a practice run with answers given ask the print question
// as Quit does, and the unprinted score goes to the results log.
class ProgramClosing : public Program {
 protected:
  // Starts a practice run, gives one wrong answer, leaves by the chosen way and refuses the
  // printout. The scripted replies are queued just ahead of the steps that need them, since the
  // dialog and the box open inside those calls.
  void closeduringpractice(bool altx) {
    writelists(somecations, someanions);
    bool hidden = false;
    int code = run([&](TSymbolWindow& w) {
      screen.answerdialog(TScriptedPlatform::ok({{101, "1"}, {102, "1"}}));
      screen.choosemenu(w, cmpractice);
      TPracticeWindow& p = *w.practicewindow();
      screen.type(p, "x\r");
      screen.answermessagebox(id_no);
      if (altx)
        screen.key(p, {.code = 'x', .alt = true});
      else
        screen.close(w);
      // Read while the loop is still running, because the practice window may no longer exist
      // after run() returns.
      hidden = !screen.state(p).visible;
    });
    EXPECT_EQ(code, 0);
    ASSERT_EQ(screen.messageboxes.size(), 1u);
    EXPECT_EQ(screen.messageboxes[0].text, "Do you want to print out practice results?");
    EXPECT_TRUE(hidden);
    const std::string log = readbytes(dir / "results.tsv");
    // rfind with position 0 matches only at the start, so this checks that the log begins with its
    // heading line.
    EXPECT_EQ(log.rfind("time\tfirst name\tlast name\tright\ttried\tmissed\n", 0), 0u) << log;
    // The first tab ends the time, which is not compared; the next two end the empty first and
    // last names. Then come 0 right, 1 tried and the missed compound.
    EXPECT_NE(log.find("\t\t\t0\t1\tsodium chloride\n"), std::string::npos) << log;
    expecthelpclosed();
  }
};

TEST_F(ProgramClosing, AltXDuringPracticeAsksThePrintQuestion) {
  closeduringpractice(true);
}

TEST_F(ProgramClosing, TheCloseBoxDuringPracticeAsksThePrintQuestion) {
  closeduringpractice(false);
}

TEST_F(Program, AcceleratorsReachTheMainWindow) {
  writelists(somecations, someanions);
  std::size_t helpbefore = 0, helpafter = 0;
  // Starts as true so that the test fails if the callback never gets to set it.
  bool quitafteruppercase = true;
  int code = run([&](TSymbolWindow& w) {
    // The keys go to this child, not to the main window, to show that the accelerators work
    // wherever in the program the key is pressed.
    TWindow other(&w, "a child window");
    ASSERT_TRUE(other.create());
    screen.key(other, {.code = 'X', .alt = true, .shift = true});
    quitafteruppercase = screen.quitposted();
    helpbefore = screen.helpcalls.size();
    screen.key(other, {.virtualkey = true, .code = vk_f1});
    helpafter = screen.helpcalls.size();
    // Comes last because it ends the program; the values above had to be read before a quit was
    // posted.
    screen.key(other, {.code = 'x', .alt = true});
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(quitafteruppercase) << "Alt+Shift+X must not exit";
  EXPECT_EQ(helpbefore, 0u);
  ASSERT_EQ(helpafter, 1u);
  EXPECT_EQ(screen.helpcalls[0].file, "kelvora.HLP");
  EXPECT_EQ(screen.helpcalls[0].data, 403u);
  // The F1 call and the two closing ones. expecthelpclosed() cannot be used here, as it wants
  // exactly two calls.
  ASSERT_EQ(screen.helpcalls.size(), 3u);
  EXPECT_EQ(screen.helpcalls[1].command, help_Quit);
  EXPECT_EQ(screen.helpcalls[2].command, help_Quit);
}

// One box has to report both faults, the cut cation list and the absent anion list, and it must
// already have been shown when the posted callback runs.
TEST_F(Program, MissingAndDamagedListsAreReportedAfterTheWindowShows) {
  std::string damaged = listbytes(somecations).substr(0, 60);  // cut inside the second ion
  writebytes(catfile(), damaged);
  std::size_t boxesafter = 0;
  screen.answermessagebox(id_ok);
  int code = run([&](TSymbolWindow& w) {
    boxesafter = screen.messageboxes.size();
    // Sorting saves the lists, which is what makes the program keep the damaged file as .bak.
    screen.choosemenu(w, cmsort);
    screen.choosemenu(w, cm_Exit);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(seen.boxes, 1u);
  EXPECT_EQ(boxesafter, 1u);
  EXPECT_EQ(seen.cations, 1);
  EXPECT_EQ(seen.anions, 0);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  const TMessageBoxCall& box = screen.messageboxes[0];
  EXPECT_EQ(box.caption, "Warning");
  EXPECT_EQ(box.flags, 48u);
  EXPECT_EQ(box.owner, seen.window);
  EXPECT_NE(box.text.find(catfile().string() + " is damaged"), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("starts with the 1 cation it could read"), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("kept as " + catfile().string() + ".bak"), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("The anion list file " + anifile().string() + " was not found"),
            std::string::npos)
      << box.text;
  // The sort saved both lists; the damaged file was kept first.
  EXPECT_EQ(readbytes(dir / "kelvora.cat.bak"), damaged);
  // Only the ion read before the cut is written back; the rest of the old bytes live on in the
  // .bak alone.
  EXPECT_EQ(readbytes(catfile()), listbytes({{"sodium", "Na", 1}}));
  // The file that was missing now exists and holds an empty list.
  EXPECT_EQ(readbytes(anifile()), listbytes({}));
}

// A cation list file that holds no list: a folder in its place, or bytes that begin with
// the nil object.
struct NoListCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // differ between cases.
  const char* label;
  bool folder;  // else these bytes are the file
  // Bytes with zeros in them need an explicit length: std::string("\0\0\1\2", 4) holds four bytes,
  // while without the 4 it would end at the first zero and be empty.
  std::string bytes;
  // After the file's name; "." ends each of its sentences.
  const char* problem;
  // BAK stands for the backup's full path, which is known only once the test has its folder.
  const char* outcome;
  std::vector<std::string> notsaid;
  friend void PrintTo(const NoListCase& c, std::ostream* os) { *os << c.label; }
};

// Program already derives from the gtest fixture class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NoListWarning : public Program, public ::testing::WithParamInterface<NoListCase> {};

TEST_P(NoListWarning, SaysWhatTheFileIsAndPromisesOnlyTheBakThatIsMade) {
  const NoListCase& c = GetParam();
  if (c.folder)
    std::filesystem::create_directory(catfile());
  else
    writebytes(catfile(), c.bytes);
  // A sound, empty anion list, so that the warning speaks of the cation list alone.
  writebytes(anifile(), listbytes({}));
  screen.answermessagebox(id_ok);
  if (c.folder) screen.answermessagebox(id_ok);  // the cation list could not be saved
  int code = run([&](TSymbolWindow& w) {
    screen.choosemenu(w, cmsort);
    screen.choosemenu(w, cm_Exit);
  });
  EXPECT_EQ(code, 0);
  ASSERT_GE(screen.messageboxes.size(), 1u);
  const std::string bak = catfile().string() + ".bak";
  std::string outcome = c.outcome;
  // A text without BAK, as in the folder case, is left as it stands.
  if (auto at = outcome.find("BAK"); at != std::string::npos) outcome.replace(at, 3, bak);
  EXPECT_EQ(screen.messageboxes[0].text, catfile().string() + c.problem + " " + outcome);
  for (const std::string& part : c.notsaid)
    EXPECT_EQ(screen.messageboxes[0].text.find(part), std::string::npos);
  // What the warning said of a .bak holds once the lists were saved.
  EXPECT_EQ(std::filesystem::exists(bak), !c.folder);
  if (!c.folder) {
    EXPECT_EQ(readbytes(bak), c.bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, NoListWarning,
    ::testing::Values(
        NoListCase{"folder",
                   true,
                   "",
                   " is a folder, not a file.",
                   "The program starts with an empty cation list, which cannot be saved until "
                   "that folder is renamed or moved.",
                   {".bak", "damaged"}},
        NoListCase{"nil_then_more_bytes",
                   false,
                   std::string("\0\0\1\2", 4),
                   " is damaged: it holds no list.",
                   "The program starts with the 0 cations it could read. The file as it was is "
                   "kept as BAK before the list is saved again.",
                   {"after"}}),
    [](const auto& info) { return std::string(info.param.label); });

// A pipe, a socket, a device or a link loop in the cation list's place: the start-up warning
// promises no .bak, and each save says again that the list was not saved.
struct SpecialListCase {
  const char* label;
  // A plain function pointer, which takes both the named helpers and lambdas that capture nothing.
  void (*make)(const std::filesystem::path& file);
  // The same words are expected in the start-up warning and in each failed save.
  const char* fault;
  friend void PrintTo(const SpecialListCase& c, std::ostream* os) { *os << c.label; }
};

class SpecialListWarning : public Program, public ::testing::WithParamInterface<SpecialListCase> {};

TEST_P(SpecialListWarning, SaysTheListCannotBeSavedAndEverySaveSaysSo) {
  GetParam().make(catfile());
  writebytes(anifile(), listbytes({}));
  // One answer for the start-up warning and one for each of the two sorts, whose saves both fail.
  for (int i = 0; i < 3; ++i) screen.answermessagebox(id_ok);
  int code = run([&](TSymbolWindow& w) {
    screen.choosemenu(w, cmsort);
    screen.choosemenu(w, cmsort);
    screen.choosemenu(w, cm_Exit);
  });
  EXPECT_EQ(code, 0);
  ASSERT_EQ(screen.messageboxes.size(), 3u);
  EXPECT_EQ(screen.messageboxes[0].text,
            "Cannot open " + catfile().string() + ": " + GetParam().fault +
                ". The program starts with an empty cation list, which cannot be saved until "
                "that file is renamed or moved.");
  for (int i : {1, 2})
    EXPECT_NE(screen.messageboxes[i].text.find("Cannot save " + catfile().string() + ": " +
                                               GetParam().fault),
              std::string::npos)
        << screen.messageboxes[i].text;
  EXPECT_FALSE(std::filesystem::exists(catfile().string() + ".bak"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialListWarning,
    ::testing::Values(SpecialListCase{"fifo", makefifo, "it is not a regular file"},
                      SpecialListCase{"socket", makesocket, "it is not a regular file"},
                      SpecialListCase{"link_to_dev_zero",
                                      [](const std::filesystem::path& f) {
                                        // /dev/zero never comes to an end, so a program that tried
                                        // to read the whole list through this link would not
                                        // finish.
                                        std::filesystem::create_symlink("/dev/zero", f);
                                      },
                                      "it is not a regular file"},
                      SpecialListCase{"link_loop",
                                      [](const std::filesystem::path& f) {
                                        // The target is the link's own name, looked up in the
                                        // link's own folder, so following it leads back to itself
                                        // until the system gives up.
                                        std::filesystem::create_symlink(f.filename(), f);
                                      },
                                      "Too many levels of symbolic links"}),
    [](const auto& info) { return std::string(info.param.label); });

// An empty list that was properly written is not a fault, unlike a list file that is absent. No
// answer is queued, as no box should open.
TEST_F(Program, CleanListsBringNoWarning) {
  writelists({}, {});
  int code = run([this](TSymbolWindow& w) { screen.close(w); });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(screen.messageboxes.empty());
}

// The warning about the lists waits until the window is up and the title picture is gone.
TEST(ProgramStart, TheLoadWarningComesAfterTheTitlePictureIsErased) {
  // Notes the state of the screen at the moment the box opens; once the program has ended, the
  // recorded calls no longer show which came first.
  struct TWatchingScreen : TScriptedPlatform {
    int messagebox(TWindowsObject* owner, std::string_view text, std::string_view caption,
                   unsigned flags) override {
      repaintsbefore = screenrepaints.size();
      auto* window = dynamic_cast<TWindow*>(owner);
      // Stays false for a null owner or one that is not a TWindow.
      ownershown = window && state(*window).visible;
      // Passed on so that the box is still recorded and gets its queued answer.
      return TScriptedPlatform::messagebox(owner, text, caption, flags);
    }
    std::size_t repaintsbefore = 0;
    bool ownershown = false;
  } screen;
  const std::filesystem::path dir = makefolder("kelvora-app-");  // no list files at all
  ASSERT_FALSE(dir.empty());
  screen.answermessagebox(id_ok);
  // Queued ahead of the start, so the window closes as soon as the message loop reaches it.
  screen.post([] { TApplication::current()->MainWindow->closewindow(); });
  EXPECT_EQ(kelvoramain(dir), 0);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_EQ(screen.bitmapsshown.size(), 1u);
  // One repaint had been made by the time the box opened: the picture was erased first.
  EXPECT_EQ(screen.repaintsbefore, 1u) << "the title picture was still up";
  EXPECT_TRUE(screen.ownershown);
  // With an error code, a failed clean-up does not throw out of the test.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
