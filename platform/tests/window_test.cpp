/*
 * Runs windows, scrolling, carets and accelerator keys on a scripted platform instead of a real
 * screen. The logging windows write a line for each handler that runs into a vector owned by the
 * test, so a test acts and then compares the log. An application builds its main window in
 * start(), and run() serves the posted actions until the window's destruction posts the quit
 * message. The platform object has to exist before any window is made. For scrolling, a window
 * draws evenly spaced texts, so that each range can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/scripted/scripted.h"
#include "platform/window.h"

namespace {
// Keeps a log of every handler it runs.
class TLogWindow : public TWindow {
 public:
  // Handlers are bound in the constructor, so they work before create() is called. The log is held
  // by reference and must outlive the window.
  TLogWindow(TWindowsObject* parent, std::string_view title, std::vector<std::string>& log)
      : TWindow(parent, title), log(log) {
    oncommand(101, &TLogWindow::newquiz);
    onmessage(310, &TLogWindow::reshowit);
    onmessage(wm_char, &TLogWindow::character);
  }
  void newquiz(TMessage& msg) { log.push_back("101 id " + std::to_string(msg.wparam)); }
  void reshowit(TMessage& msg) {
    log.push_back("310 " + std::to_string(msg.wparam) + "," + std::to_string(msg.lparam));
    // Whatever a handler leaves in result is what sendmessage returns to its caller.
    msg.result = 42;
  }
  void character(TMessage& msg) { log.push_back("char " + std::to_string(msg.wparam)); }
  std::vector<std::string>& log;
};

class TMainWindow : public TLogWindow {
 public:
  // The child is made with new and given this window as parent, which then owns and frees it. Its
  // style is replaced, not extended: with ws_maximize alone it has no system menu, and the tests
  // on closing and maximizing depend on that.
  TMainWindow(std::vector<std::string>& log) : TLogWindow(nullptr, "Main", log) {
    loadmenu("Menu_1");
    child = new TLogWindow(this, "Child", log);
    child->Attr.Style = ws_maximize;
    onmessage(wm_destroy, &TMainWindow::wmdestroy);
    oncommand(901, &TMainWindow::help);
  }
  ~TMainWindow() override { log.push_back("main freed"); }
  // The base class sets up first and the child is hidden after that, so a created main window
  // starts with its child out of sight.
  void setupwindow() override {
    TWindow::setupwindow();
    child->show(sw_hide);
  }
  void wmdestroy(TMessage&) {
    log.push_back("wmdestroy");
    // Ends the loop; the 0 is what run() returns.
    postquitmessage(0);
  }
  void help(TMessage&) { log.push_back("help"); }
  TLogWindow* child;
};

class TApp : public TApplication {
 public:
  TApp(std::vector<std::string>& log) : TApplication("Names and Formulas Practice"), log(log) {}
  void InitMainWindow() override { MainWindow = std::make_unique<TMainWindow>(log); }
  void InitInstance() override {
    TApplication::InitInstance();
    loadaccelerators("Accelerators_1");
  }
  // The cast holds because InitMainWindow makes a TMainWindow. It needs a live window, so it may
  // be called only after start() and not once run() has freed it.
  TMainWindow& main() { return static_cast<TMainWindow&>(*MainWindow); }
  std::vector<std::string>& log;
};
}  // namespace

TEST(Window, CommandsAndMessagesReachTheirHandlersSynchronously) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TLogWindow w(nullptr, "w", log);
  // No message loop runs in this test, so the log below can be filled only if the handlers run
  // inside these calls.
  w.command(101);
  EXPECT_EQ(w.sendmessage(310, 7, 9), 42);
  w.command(999);      // unbound: ignored
  w.sendmessage(311);  // unbound: ignored
  EXPECT_EQ(log, (std::vector<std::string>{"101 id 101", "310 7,9"}));
}

TEST(Window, ChildSendsToItsParentAndTheParentFreesIt) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  {
    // Never created on the screen: parent, root and message passing work from the constructors on.
    // The closing brace frees the window, which gives the last log entry.
    TMainWindow main(log);
    ASSERT_EQ(main.children().size(), 1u);
    EXPECT_EQ(main.child->Parent, &main);
    EXPECT_EQ(main.child->root(), &main);
    main.child->Parent->sendmessage(310);
    EXPECT_EQ(log.back(), "310 0,0");
  }
  EXPECT_EQ(log.back(), "main freed");
}

TEST(Window, StylesForMainAndOwnedWindows) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TMainWindow main(log);
  EXPECT_EQ(main.Attr.Style, ws_overlappedwindow);
  // Declared after its parent, so it is destroyed first, before main goes on to free the children
  // it still has.
  TLogWindow owned(&main, "owned", log);
  EXPECT_EQ(owned.Attr.Style, ws_overlapped);
  EXPECT_FALSE(owned.Attr.Style & ws_sysmenu);
}

TEST(Window, CreateMakesChildrenAndSetupHidesThem) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TMainWindow main(log);
  ASSERT_TRUE(main.create());
  main.show(sw_shownormal);
  EXPECT_TRUE(screen.state(main).visible);
  EXPECT_EQ(screen.state(main).menu, "Menu_1");
  EXPECT_FALSE(screen.state(*main.child).visible);
  main.child->show(sw_shownormal);  // maximized alone: shows maximized
  EXPECT_TRUE(screen.state(*main.child).maximized);
  main.child->setfocus();
  EXPECT_EQ(screen.focus(), main.child);
  main.child->show(sw_hide);
  EXPECT_EQ(screen.focus(), nullptr);
  main.invalidate(false);
  main.invalidate();
  // The record holds the erase flag of each call, true when none is given. Just two entries also
  // means that creating, showing and moving the focus asked for no repaint of the main window.
  EXPECT_EQ(screen.state(main).invalidations, (std::vector<bool>{false, true}));
  main.setcaption("Untitled");
  EXPECT_EQ(screen.state(main).caption, "Untitled");
  EXPECT_EQ(main.Title, "Untitled");
}

TEST(Window, ExitClosesTheMainWindowThroughWmDestroyAndEndsTheLoopWithZero) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TApp app(log);
  app.start();
  // The pointer is taken before run(), because the window is freed by the time run() returns.
  TMainWindow* main = &app.main();
  screen.post([&] { screen.choosemenu(*main, cm_Exit); });
  // Waits in the queue behind Exit. The quit must end the loop before it is served, so "never" may
  // not appear in the log.
  screen.post([&] { log.push_back("never"); });
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"wmdestroy", "main freed"}));
  EXPECT_EQ(app.MainWindow, nullptr);
}

TEST(Window, TheSystemMenuCloseBehavesLikeExit) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TApp app(log);
  app.start();
  screen.post([&] { screen.close(app.main()); });
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"wmdestroy", "main freed"}));
}

TEST(Window, ACloseRequestOnAWindowWithoutSystemMenuDoesItsCloseCommandOrHidesIt) {
  // Without a close command the child is hidden and nothing is logged; with 101 its own handler
  // runs and the window stays as it was. In both cases the application goes on.
  const struct {
    int closecommand;
    bool staysshown;
    std::vector<std::string> log;
  } cases[] = {{0, false, {}}, {101, true, {"101 id 101"}}};
  for (const auto& c : cases) {
    TScriptedPlatform screen;
    std::vector<std::string> log;
    TApp app(log);
    app.start();
    TLogWindow& child = *app.main().child;
    child.Attr.CloseCommand = c.closecommand;
    // Setup has hidden the child, so it is shown and focused first. When the close request hides
    // it, the focus must move to the main window.
    child.show(sw_shownormal);
    child.setfocus();
    screen.close(child);
    EXPECT_EQ(screen.state(child).visible, c.staysshown) << c.closecommand;
    EXPECT_EQ(log, c.log) << c.closecommand;
    EXPECT_EQ(screen.focus(), c.staysshown ? static_cast<TWindowsObject*>(&child) : &app.main())
        << c.closecommand;
    EXPECT_FALSE(app.closed) << c.closecommand;
  }
}

// A plain TApplication has a main window with no handler bound to wm_destroy, so the quit must
// come from the default handling.
TEST(Window, UnboundWmDestroyOfTheMainWindowStillEndsTheLoop) {
  TScriptedPlatform screen;
  TApplication app("plain");
  app.start();
  TWindow* main = app.MainWindow.get();
  screen.post([&] { main->command(cm_Exit); });
  EXPECT_EQ(app.run(), 0);
}

TEST(Window, ExitInAChildWindowsTableDoesNotCloseIt) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TApp app(log);
  app.start();
  // The same command id closes the application only when the main window receives it.
  app.main().child->command(cm_Exit);
  EXPECT_FALSE(app.closed);
  EXPECT_FALSE(screen.state(app.main()).destroyed);
}

TEST(Window, AWindowThatRefusesToCloseStaysOpen) {
  struct TStubborn : TWindow {
    using TWindow::TWindow;
    bool canclose() override { return false; }
  };
  TScriptedPlatform screen;
  TApplication app("x");
  app.start();
  // Owned by the main window, so it is not deleted here. The main window asks its children before
  // closing, and one refusal is enough to stop the exit.
  new TStubborn(app.MainWindow.get(), "stubborn");
  app.MainWindow->command(cm_Exit);
  EXPECT_FALSE(app.closed);
}

// A page of `lines` texts, 20 pixels apart, each 13 pixels high on the scripted canvas.
class TPageWindow : public TWindow {
 public:
  explicit TPageWindow(int lines) : TWindow(nullptr, "page"), lines(lines) {
    // Adds the bar to the style already there. One vertical unit is 15 pixels, and the range
    // starts at 400 units until a page has been drawn.
    Attr.Style |= ws_vscroll;
    Scroller = std::make_unique<TScroller>(this, 8, 15, 80, 400);
  }
  void paint(TCanvas& dc) override {
    // Text i covers the pixels from 10 + 20i to 23 + 20i, so a page of n texts ends at 20n + 3: 63
    // for three, 2003 for a hundred.
    for (int i = 0; i < lines; ++i) dc.textout(0, 10 + 20 * i, "line " + std::to_string(i));
  }
  int lines;
};

TEST(Window, ScrollerClampsAndShiftsThePaintingOrigin) {
  TScriptedPlatform screen;
  // 20003 - 400 leaves 19603 hidden pixels; divided by 15 that is 1306.9, rounded up to 1307.
  TPageWindow main(1000);  // a page of 20003 pixels: range 1307 in 400
  main.create();
  EXPECT_TRUE(main.Scroller->hasvbar());
  EXPECT_FALSE(main.Scroller->hashbar());
  main.Scroller->scrollto(0, 3);
  // Three units of 15 pixels move the origin up by 45. This paint also measures the page, so the
  // clamping below uses 1307 and not the 400 given at the start.
  EXPECT_EQ(screen.paint(main).originy, -45);
  main.Scroller->scrollby(-100, 5000);
  EXPECT_EQ(main.Scroller->XPos, 0);
  EXPECT_EQ(main.Scroller->YPos, 1307);
}

// A range that shrinks below the position pulls the position back and repaints; one that
// keeps the position leaves the picture alone.
TEST(Window, ScrollerRangeChangesClampThePosition) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TMainWindow main(log);
  main.Attr.Style |= ws_vscroll;
  main.Scroller = std::make_unique<TScroller>(&main, 8, 15, 80, 400);
  main.create();
  main.Scroller->scrollto(10, 300);
  // Counting the repaint requests before and after shows whether setrange asked for one; their
  // number as such does not matter.
  const std::size_t painted = screen.state(main).invalidations.size();

  main.Scroller->setrange(80, 1000);
  EXPECT_EQ(main.Scroller->YRange, 1000);
  EXPECT_EQ(main.Scroller->YPos, 300);
  EXPECT_EQ(screen.state(main).invalidations.size(), painted);
  main.Scroller->scrollto(10, 1000);
  EXPECT_EQ(main.Scroller->YPos, 1000);

  const std::size_t scrolled = screen.state(main).invalidations.size();
  // Both positions lie beyond the new range, 10 over 5 and 1000 over 250, and each is pulled back
  // to its limit.
  main.Scroller->setrange(5, 250);
  EXPECT_EQ(main.Scroller->XRange, 5);
  EXPECT_EQ(main.Scroller->YRange, 250);
  EXPECT_EQ(main.Scroller->XPos, 5);
  EXPECT_EQ(main.Scroller->YPos, 250);
  EXPECT_GT(screen.state(main).invalidations.size(), scrolled);

  // Negative ranges count as 0, which also takes the position to 0.
  main.Scroller->setrange(-3, -1);
  EXPECT_EQ(main.Scroller->YRange, 0);
  EXPECT_EQ(main.Scroller->XPos, 0);
  EXPECT_EQ(main.Scroller->YPos, 0);
}

// The range is what it takes to bring the page's last text into the client area: whole
// units, none when the page fits; it follows the page and the client area both.
TEST(Window, ScrollRangeFollowsThePageAndTheClientArea) {
  TScriptedPlatform screen;
  TPageWindow w(3);
  w.create();
  w.show(sw_shownormal);
  EXPECT_EQ(w.Scroller->YRange, 400) << "before a page was drawn";
  // The range is the hidden height divided by 15 and rounded up, so a single hidden pixel still
  // needs a whole unit. For 100 lines in 1000 pixels, 1003 / 15 gives 67.
  const struct {
    int lines, clientheight, range;
  } cases[] = {
      {3, 400, 0},      // bottom 63: fits
      {19, 400, 0},     // bottom 383
      {20, 400, 1},     // bottom 403: 3 pixels hidden, one unit
      {21, 400, 2},     // bottom 423: 23 hidden
      {22, 400, 3},     // bottom 443: 43 hidden
      {100, 400, 107},  // bottom 2003: 1603 hidden
      {100, 1000, 67},  // a taller client area needs less
      {100, 2003, 0},   // exactly the page
      {100, 2002, 1},   // one pixel short
      {0, 400, 0},      // nothing drawn
  };
  for (const auto& c : cases) {
    w.lines = c.lines;
    screen.resizeclient(w, 640, c.clientheight);
    // Painting is what measures the page, so the range is read only after it.
    screen.paint(w);
    EXPECT_EQ(w.Scroller->YRange, c.range) << c.lines << " lines, client " << c.clientheight;
  }
}

// At the end of the range the page's last text is whole in the client area, and the first
// text above the client's top is the one just scrolled off.
TEST(Window, AtTheEndTheLastTextIsInView) {
  TScriptedPlatform screen;
  TPageWindow w(100);
  w.create();
  w.show(sw_shownormal);
  screen.paint(w);
  // Range 107 moves the page by 1605 pixels. The last text ends at 2003 on the page and so at 398
  // in the client area, inside the 400 but less than one unit from the edge.
  w.Scroller->scrollto(0, w.Scroller->YRange);
  TScriptedCanvas dc = screen.paint(w);
  const auto& last = dc.drawn.back();
  EXPECT_LE(last.y + 13 + dc.originy, 400);
  EXPECT_GT(last.y + 13 + dc.originy, 400 - 15);
}

TEST(Window, PageKeysAndTheWheelScroll) {
  TScriptedPlatform screen;
  TPageWindow w(100);  // range 107 in a 400-pixel client area: a page is 26 units
  w.create();
  w.show(sw_shownormal);
  screen.paint(w);
  ASSERT_EQ(w.Scroller->YRange, 107);
  // 400 / 15 is 26.7, rounded down, so a page step moves 390 pixels and keeps 10 of the old view;
  // rounding up would skip some.
  ASSERT_EQ(w.Scroller->pageunits(), 26);
  auto key = [&](int vk) { screen.key(w, {.virtualkey = true, .code = vk}); };
  // The steps run in order and each starts where the one before ended. A notch of the wheel moves
  // three units, so a sixth of it is half a unit; the scroller has to keep that half for the next
  // turn, when both make one.
  const struct {
    std::function<void()> input;
    int ypos;
  } steps[] = {
      {[&] { key(vk_down); }, 1},
      {[&] { key(vk_down); }, 2},
      {[&] { key(vk_up); }, 1},
      {[&] { key(vk_next); }, 27},
      {[&] { key(vk_prior); }, 1},
      {[&] { key(vk_prior); }, 0},  // clamped at the top
      {[&] { key(vk_up); }, 0},
      {[&] { key(vk_end); }, 107},
      {[&] { key(vk_next); }, 107},  // clamped at the end
      {[&] { key(vk_down); }, 107},
      {[&] { key(vk_home); }, 0},
      {[&] { key(vk_right); }, 0},  // no horizontal bar: across stays
      {[&] { screen.wheel(w, -wheel_delta); }, 3},
      {[&] { screen.wheel(w, -2 * wheel_delta); }, 9},
      {[&] { screen.wheel(w, wheel_delta); }, 6},
      {[&] { screen.wheel(w, -20); }, 6},  // a fine wheel: a sixth of a notch is no unit yet
      {[&] { screen.wheel(w, -20); }, 7},  // two sixths make one
  };
  int i = 0;
  for (const auto& step : steps) {
    step.input();
    EXPECT_EQ(w.Scroller->YPos, step.ypos) << "step " << i;
    EXPECT_EQ(w.Scroller->XPos, 0) << "step " << i;
    ++i;
  }
}

// The page keys do not reach the window as characters; Enter still does.
TEST(Window, PageKeysAreNoCharacters) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TLogWindow w(nullptr, "w", log);
  w.Attr.Style |= ws_vscroll;
  w.Scroller = std::make_unique<TScroller>(&w, 8, 15, 80, 400);
  w.create();
  // The scroller uses up the first six keys; Enter is not one of its keys and arrives as character
  // 13.
  for (int vk : {vk_prior, vk_next, vk_end, vk_home, vk_up, vk_down, vk_return})
    screen.key(w, {.virtualkey = true, .code = vk});
  EXPECT_EQ(log, std::vector<std::string>{"char 13"});
}

TEST(Window, CaretFollowsItsCalls) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TLogWindow w(nullptr, "w", log);
  w.create();
  w.createcaret(20, 2);
  w.setcaretpos(20, 220);
  w.showcaret();
  // A copy of the state at this moment, so it would not show the later destroycaret; the last
  // check reads the state again.
  auto caret = screen.state(w).caret;
  EXPECT_TRUE(caret.exists && caret.visible);
  EXPECT_EQ(caret.width, 20);
  EXPECT_EQ(caret.height, 2);
  EXPECT_EQ(caret.y, 220);
  w.destroycaret();
  EXPECT_FALSE(screen.state(w).caret.exists);
}

// There are two logs because a key may end up in either window: an accelerator in the main
// window's, a plain character in the focused child's.
struct AccelCase {
  const char* name;
  TKeyStroke key;
  std::vector<std::string> log;  // what the main window saw
  std::vector<std::string> childlog;
};
// GoogleTest names a failing case by this; its own byte dump would read the padding.
void PrintTo(const AccelCase& c, std::ostream* os) {
  *os << c.name;
}

class Accelerators : public ::testing::TestWithParam<AccelCase> {};

TEST_P(Accelerators, RouteFromAChildWindowToTheMainWindow) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TApp app(log);
  app.start();
  std::vector<std::string> childlog;
  TLogWindow* practice = new TLogWindow(&app.main(), "practice", childlog);
  practice->create();
  practice->show(sw_shownormal);
  practice->setfocus();
  // The key goes to the focused child. A match in the accelerator table becomes a command for the
  // main window, and the child then sees no character.
  screen.key(*practice, GetParam().key);
  // Exit ran: the main window is gone through wmdestroy.
  EXPECT_EQ(log, GetParam().log);
  EXPECT_EQ(childlog, GetParam().childlog);
}

// The modifiers must match exactly: Shift+F1 and Alt+Shift+X run no command and give no character
// either. Fields left out of the braces are false or zero.
INSTANTIATE_TEST_SUITE_P(
    Keys, Accelerators,
    ::testing::Values(AccelCase{"AltX", {.code = 'x', .alt = true}, {"wmdestroy"}, {}},
                      AccelCase{"F1", {.virtualkey = true, .code = vk_f1}, {"help"}, {}},
                      AccelCase{"AltShiftX", {.code = 'X', .alt = true, .shift = true}, {}, {}},
                      AccelCase{"PlainX", {.code = 'x'}, {}, {"char 120"}},
                      AccelCase{
                          "ShiftF1", {.virtualkey = true, .code = vk_f1, .shift = true}, {}, {}},
                      AccelCase{"Enter", {.virtualkey = true, .code = vk_return}, {}, {"char 13"}}),
    [](const auto& info) { return std::string(info.param.name); });

// In a dialog or a message box F1 still gives help; Alt+x waits until it is answered.
TEST(Accelerators, OnlyF1WorksWhileADialogOrMessageBoxIsOpen) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TApp app(log);
  app.start();
  const TKeyStroke f1{.virtualkey = true, .code = vk_f1}, altx{.code = 'x', .alt = true};
  // The script is queued before execute() and runs inside it. Alt+x comes first, so if it were
  // obeyed the log would show "wmdestroy" ahead of "help".
  screen.answerdialog([&](TDialogRun& run) {
    run.key(altx);
    run.key(f1);
    run.click(id_cancel);
  });
  TDialog dialog(&app.main(), "FirstDialog");
  EXPECT_EQ(dialog.execute(), id_cancel);
  EXPECT_EQ(log, (std::vector<std::string>{"help"}));
  // The listed keys are pressed while the box is open, before it is answered with OK.
  screen.answermessagebox(id_ok, {altx, f1});
  messagebox(&app.main(), "Make sure your printer is ready.", "Information", 33);
  EXPECT_EQ(log, (std::vector<std::string>{"help", "help"}));
  EXPECT_FALSE(app.closed);
  // With nothing open any more, the same stroke closes the application, so it was the dialog and
  // the box that held it back.
  screen.key(app.main(), altx);
  EXPECT_TRUE(app.closed);
}
