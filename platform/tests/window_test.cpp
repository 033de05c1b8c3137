#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/scripted/scripted.h"
#include "platform/window.h"

namespace {
// Keeps a log of every handler it runs.
class TLogWindow : public TWindow {
 public:
  TLogWindow(TWindowsObject* parent, std::string_view title, std::vector<std::string>& log)
      : TWindow(parent, title), log(log) {
    oncommand(101, &TLogWindow::newquiz);
    onmessage(310, &TLogWindow::reshowit);
    onmessage(wm_char, &TLogWindow::character);
  }
  void newquiz(TMessage& msg) { log.push_back("101 id " + std::to_string(msg.wparam)); }
  void reshowit(TMessage& msg) {
    log.push_back("310 " + std::to_string(msg.wparam) + "," + std::to_string(msg.lparam));
    msg.result = 42;
  }
  void character(TMessage& msg) { log.push_back("char " + std::to_string(msg.wparam)); }
  std::vector<std::string>& log;
};

class TMainWindow : public TLogWindow {
 public:
  TMainWindow(std::vector<std::string>& log) : TLogWindow(nullptr, "Main", log) {
    loadmenu("Menu_1");
    child = new TLogWindow(this, "Child", log);
    child->Attr.Style = ws_maximize;
    onmessage(wm_destroy, &TMainWindow::wmdestroy);
    oncommand(901, &TMainWindow::help);
  }
  ~TMainWindow() override { log.push_back("main freed"); }
  void setupwindow() override {
    TWindow::setupwindow();
    child->show(sw_hide);
  }
  void wmdestroy(TMessage&) {
    log.push_back("wmdestroy");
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
  TMainWindow& main() { return static_cast<TMainWindow&>(*MainWindow); }
  std::vector<std::string>& log;
};
}  // namespace

TEST(Window, CommandsAndMessagesReachTheirHandlersSynchronously) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TLogWindow w(nullptr, "w", log);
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
  TMainWindow* main = &app.main();
  screen.post([&] { screen.choosemenu(*main, cm_Exit); });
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
  new TStubborn(app.MainWindow.get(), "stubborn");
  app.MainWindow->command(cm_Exit);
  EXPECT_FALSE(app.closed);
}

TEST(Window, ScrollerClampsAndShiftsThePaintingOrigin) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TMainWindow main(log);
  main.Attr.Style |= ws_vscroll;
  main.Scroller = std::make_unique<TScroller>(&main, 8, 15, 80, 400);
  main.create();
  EXPECT_TRUE(main.Scroller->hasvbar());
  EXPECT_FALSE(main.Scroller->hashbar());
  main.Scroller->scrollto(0, 3);
  EXPECT_EQ(screen.paint(main).originy, -45);
  main.Scroller->scrollby(-100, 1000);
  EXPECT_EQ(main.Scroller->XPos, 0);
  EXPECT_EQ(main.Scroller->YPos, 400);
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
  const std::size_t painted = screen.state(main).invalidations.size();

  main.Scroller->setrange(80, 1000);
  EXPECT_EQ(main.Scroller->YRange, 1000);
  EXPECT_EQ(main.Scroller->YPos, 300);
  EXPECT_EQ(screen.state(main).invalidations.size(), painted);
  main.Scroller->scrollto(10, 1000);
  EXPECT_EQ(main.Scroller->YPos, 1000);

  const std::size_t scrolled = screen.state(main).invalidations.size();
  main.Scroller->setrange(5, 250);
  EXPECT_EQ(main.Scroller->XRange, 5);
  EXPECT_EQ(main.Scroller->YRange, 250);
  EXPECT_EQ(main.Scroller->XPos, 5);
  EXPECT_EQ(main.Scroller->YPos, 250);
  EXPECT_EQ(screen.paint(main).originy, -250 * 15);
  EXPECT_GT(screen.state(main).invalidations.size(), scrolled);

  main.Scroller->setrange(-3, -1);
  EXPECT_EQ(main.Scroller->YRange, 0);
  EXPECT_EQ(main.Scroller->XPos, 0);
  EXPECT_EQ(main.Scroller->YPos, 0);
}

TEST(Window, CaretFollowsItsCalls) {
  TScriptedPlatform screen;
  std::vector<std::string> log;
  TLogWindow w(nullptr, "w", log);
  w.create();
  w.createcaret(20, 2);
  w.setcaretpos(20, 220);
  w.showcaret();
  auto caret = screen.state(w).caret;
  EXPECT_TRUE(caret.exists && caret.visible);
  EXPECT_EQ(caret.width, 20);
  EXPECT_EQ(caret.height, 2);
  EXPECT_EQ(caret.y, 220);
  w.destroycaret();
  EXPECT_FALSE(screen.state(w).caret.exists);
}

struct AccelCase {
  const char* name;
  TKeyStroke key;
  std::vector<std::string> log;  // what the main window saw
  std::vector<std::string> childlog;
};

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
  screen.key(*practice, GetParam().key);
  // Exit ran: the main window is gone through wmdestroy.
  EXPECT_EQ(log, GetParam().log);
  EXPECT_EQ(childlog, GetParam().childlog);
}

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
  screen.answerdialog([&](TDialogRun& run) {
    run.key(altx);
    run.key(f1);
    run.click(id_cancel);
  });
  TDialog dialog(&app.main(), "FirstDialog");
  EXPECT_EQ(dialog.execute(), id_cancel);
  EXPECT_EQ(log, (std::vector<std::string>{"help"}));
  screen.answermessagebox(id_ok, {altx, f1});
  messagebox(&app.main(), "Make sure your printer is ready.", "Information", 33);
  EXPECT_EQ(log, (std::vector<std::string>{"help", "help"}));
  EXPECT_FALSE(app.closed);
  screen.key(app.main(), altx);
  EXPECT_TRUE(app.closed);
}
