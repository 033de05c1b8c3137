// The main window on the Qt backend (offscreen): what it paints, its menu, its accelerators
// and the two ways of ending the program, seen through the backend's testing interface.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/kelvora.h"
#include "app/tests/fixture.h"
#include "data/filesystem.h"
#include "platform/editwindow.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/testing/qtenvironment.h"
#include "platform/qt/testing/qttesting.h"
#include "quiz/generate.h"
#include "shapes/resource.h"

namespace {
using namespace qttesting;

std::unique_ptr<TPlatform> platform;
const auto* environment =
    addqtenvironment(platform, "kelvora_app_qt_tests", [](int& argc, char** argv) {
      auto made = makeqtplatform(argc, argv, defaultfilesystem());
      registerdatatypes();
      return made;
    });

class QtMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = makefolder("kelvora-qt-");
    ASSERT_FALSE(dir.empty());
    writebytes(dir / "kelvora.cat", listbytes({{"sodium", "Na", 1}, {"ammonium", "NH4", 1}}));
    writebytes(dir / "kelvora.ani", listbytes({{"sulfate", "SO4", 2}}));
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
  TProgramRandom programrandom;
};

// A box of pixels, inclusive at both ends.
struct TBox {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left; }
};

// The bounding box of the dark pixels in the area of `width` x `height` at (x, y), clipped
// to the picture (empty when there are none).
TBox ink(const TPixels& image, int x, int y, int width, int height) {
  TBox box;
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, image.width), y1 = std::min(y + height, image.height);
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      uint32_t c = image.at(px, py);
      int gray = (((c >> 16) & 0xFF) * 11 + ((c >> 8) & 0xFF) * 16 + (c & 0xFF) * 5) / 32;
      if (gray >= 128) continue;
      if (box.empty()) {
        box = {px, py, px, py};
      } else {
        box.left = std::min(box.left, px);
        box.top = std::min(box.top, py);
        box.right = std::max(box.right, px);
        box.bottom = std::max(box.bottom, py);
      }
    }
  return box;
}

TEST_F(QtMainWindow, PaintsBothNumberedListsInTheirColumns) {
  TSymbolWindow w(nullptr, kelvoratitle, dir, defaultfilesystem(), programrandom);
  ASSERT_TRUE(w.create());
  w.show(sw_shownormal);
  processevents();
  ASSERT_TRUE(resizeclient(w, 700, 400));
  processevents();
  TPixels image = grabclient(w);
  ASSERT_EQ(image.width, 700);
  ASSERT_EQ(image.height, 400);

  // The canvas measures a text as the sum of its characters' whole-pixel advances.
  auto advance = [](const char* text) { return textextent(TFont::ansifixed, text).width; };
  const int W = 24 * advance("X");
  const int H = textextent(TFont::ansifixed, "X").height;
  const int row = H + 4;
  // One band per text line: the rows, and the headings between the lists.
  auto band = [&](int x0, int x1, int y) { return ink(image, x0, y, x1 - x0, row); };

  const int anions = 35 + 2 * row + 2 * H;  // "Anions:"
  const int ys[] = {35, 35 + row, anions + 30};
  for (int y : ys) {
    SCOPED_TRACE(y);
    EXPECT_FALSE(band(0, 24, y).empty()) << "number";
    EXPECT_FALSE(band(25, W - 1, y).empty()) << "name";
    EXPECT_FALSE(band(W, 2 * W - 1, y).empty()) << "symbol";
    EXPECT_FALSE(band(2 * W, 2 * W + 3 * W / 24, y).empty()) << "charge";
    EXPECT_TRUE(band(2 * W + 3 * W / 24 + 2, image.width, y).empty()) << "nothing after";
  }
  EXPECT_FALSE(band(20, W, 5).empty()) << "Cations:";
  EXPECT_FALSE(band(20, W, anions).empty()) << "Anions:";
  // The gap of two text heights after the last cation row is empty.
  EXPECT_TRUE(ink(image, 0, 35 + 2 * row + 2, image.width, 2 * H - 6).empty());
  // Nothing below the last anion row.
  EXPECT_TRUE(ink(image, 0, anions + 30 + row + 2, image.width, 40).empty());

  // NH4: the 4 stands four pixels lower than the H before it.
  const int xh = W + advance("N");
  const int x4 = xh + advance("H");
  TBox h = ink(image, xh, 35 + row, x4 - xh, row + 4);
  TBox four = ink(image, x4, 35 + row, advance("4"), row + 4);
  ASSERT_FALSE(h.empty());
  ASSERT_FALSE(four.empty());
  EXPECT_EQ(four.bottom - h.bottom, 4);
  // Sodium's Na stays on its row: its bottom is the H's bottom one row higher.
  TBox na = ink(image, W, 35, 2 * advance("N"), row);
  EXPECT_EQ(na.bottom, h.bottom - row);
}

// The bands of rows with ink in the picture's rows y0 .. y1, top to bottom: one per line of
// text.
std::vector<TBox> lines(const TPixels& image, int y0, int y1) {
  std::vector<TBox> out;
  for (int y = y0; y < y1; ++y) {
    TBox row = ink(image, 0, y, image.width, 1);
    if (row.empty()) continue;
    if (!out.empty() && out.back().bottom >= y - 2) {
      out.back().bottom = y;
      out.back().left = std::min(out.back().left, row.left);
      out.back().right = std::max(out.back().right, row.right);
    } else {
      out.push_back(row);
    }
  }
  return out;
}

TEST_F(QtMainWindow, TheHeadingEditorKeepsLongLinesUnwrapped) {
  TSymbolWindow w(nullptr, kelvoratitle, dir, defaultfilesystem(), programrandom);
  ASSERT_TRUE(w.create());
  THeadingWindow& h = w.quizdesk().headingwindow();
  h.show(sw_shownormal);
  processevents();
  h.Editor->settext(std::string(300, 'X') + "\r\nsecond");
  processevents();
  TPixels image = grabclient(h);
  ASSERT_GT(image.width, 100);
  // Above the horizontal scroll bar that the long line brings.
  std::vector<TBox> shown = lines(image, 0, image.height - 40);
  ASSERT_EQ(shown.size(), 2u) << "one band per line: the long line is not wrapped";
  EXPECT_GT(shown[0].right, image.width - 40) << "the long line runs off the right edge";
  EXPECT_LT(shown[1].right, image.width / 2);

  // Typed, too: the editor's text gets no line break of its own.
  h.Editor->settext("");
  processevents();
  for (int i = 0; i < 150; ++i) ASSERT_TRUE(sendkey(h, {.code = 'a'}));
  processevents();
  EXPECT_EQ(h.Editor->gettext(), std::string(150, 'a'));
  EXPECT_EQ(lines(grabclient(h), 0, image.height - 40).size(), 1u);
}

// Sixty questions under a one-line heading are 187 lines: End brings the last question to
// the bottom of the client area, with nothing but its two blank lines below it.
TEST_F(QtMainWindow, TheQuizWindowScrollsToTheLastLineOfASixtyQuestionQuiz) {
  std::vector<TIonRow> sixty;
  for (int i = 1; i <= 60; ++i)
    sixty.push_back({"ion" + std::to_string(i), "Q" + std::to_string(i), 1});
  writebytes(dir / "kelvora.cat", listbytes(sixty));
  writebytes(dir / "kelvora.ani", listbytes(sixty));
  TSymbolWindow w(nullptr, kelvoratitle, dir, defaultfilesystem(), programrandom);
  ASSERT_TRUE(w.create());
  TSeededRandom random(1);
  ASSERT_TRUE(w.quizdesk().generate({"Long quiz"}, TSelection::highest(60, 60), random));
  ASSERT_EQ(w.quizdesk().quiz().Count(), 187);
  w.quizdesk().preview();
  processevents();
  TQuizWindow& q = w.quizdesk().quizwindow();
  const int height = grabclient(q).height;
  ASSERT_GT(height, 100);
  ASSERT_TRUE(sendkey(q, {.virtualkey = true, .code = vk_end}));
  processevents();
  TPixels image = grabclient(q);
  const int lh = textextent(TFont::ansifixed, "X").height;
  const int page = 5 + 187 * lh;
  const int range = (page - height + 14) / 15;
  EXPECT_EQ(q.Scroller->YRange, range);
  EXPECT_EQ(q.Scroller->YPos, range);
  const int last = 5 + 184 * lh - range * 15;
  ASSERT_GE(last, 0);
  const int numbers = 5 + 5 * textextent(TFont::ansifixed, "X").width;
  EXPECT_FALSE(ink(image, 5, last, numbers - 5, lh).empty()) << "the number 60";
  EXPECT_FALSE(ink(image, numbers, last, image.width, lh + 4).empty()) << "its formula";
  EXPECT_TRUE(ink(image, 0, last + lh + 5, image.width, height).empty()) << "blank lines only";
  EXPECT_LE(last + 3 * lh, height);
  EXPECT_GT(last + 3 * lh, height - 15) << "and no blank page beyond";

  ASSERT_TRUE(sendkey(q, {.virtualkey = true, .code = vk_home}));
  processevents();
  EXPECT_EQ(q.Scroller->YPos, 0);
  EXPECT_FALSE(ink(grabclient(q), 5, 5, image.width, lh).empty()) << "the heading";
}

using Items = std::vector<std::pair<std::string, int>>;
// A popup's entries as text and command, a separator as "-".
Items items(const TMenuItem& popup) {
  Items out;
  for (const TMenuItem& item : popup.items)
    out.emplace_back(item.separator ? "-" : item.text, item.command);
  return out;
}

TEST_F(QtMainWindow, MenusAreAsListed) {
  TSymbolWindow w(nullptr, kelvoratitle, dir, defaultfilesystem(), programrandom);
  ASSERT_TRUE(w.create());
  auto bar = menubar(w);
  ASSERT_TRUE(bar);
  const std::vector<TMenuItem>& top = *bar;
  ASSERT_EQ(top.size(), 5u);
  EXPECT_EQ(top[0].text, "&Quiz");
  EXPECT_TRUE(top[0].popup);
  EXPECT_EQ(items(top[0]), (Items{{"&New", 101},
                                  {"&Open", 102},
                                  {"Answer &Key", 103},
                                  {"Class &Set", 104},
                                  {"&Print List", 105},
                                  {"-", 0},
                                  {"&Exit...Alt-X", 24340}}));
  EXPECT_EQ(top[1].text, "&List");
  EXPECT_EQ(
      items(top[1]),
      (Items{{"&Add", 201}, {"&Delete", 202}, {"&Change", 203}, {"&Sort", 204}, {"&Undo", 205}}));
  EXPECT_EQ(top[2].text, "&Practice");
  EXPECT_FALSE(top[2].popup);
  EXPECT_TRUE(top[2].items.empty());
  EXPECT_EQ(top[2].command, 301);
  EXPECT_EQ(top[3].text, "&Selection");
  EXPECT_EQ(items(top[3]), (Items{{"Choose &Ions...", 501},
                                  {"&Quiz from Selection", 502},
                                  {"Class &Set from Selection", 503},
                                  {"&Practice Selection", 504},
                                  {"Quiz of Class &Misses...", 505}}));
  EXPECT_EQ(top[4].text, "&Help");
  EXPECT_EQ(items(top[4]), (Items{{"Help &Index...F1", 901}, {"&Using Help", 902}}));
}

// F1 opens the program's help from any of its windows; Alt+Shift+X does nothing; Alt+x
// ends the program, and wmdestroy closes the help it opened.
TEST_F(QtMainWindow, AcceleratorsHelpAndExit) {
  TMyApplication app(kelvoratitle, dir);
  app.start();
  TWindow* other = new TWindow(app.MainWindow.get(), "Symbols and Charges Practice");
  ASSERT_TRUE(other->create());
  other->show(sw_shownormal);
  other->setfocus();
  processevents();
  ASSERT_TRUE(sendkey(*other, {.virtualkey = true, .code = vk_f1}));
  processevents();
  auto help = helpview("kelvora.HLP");
  ASSERT_TRUE(help);
  EXPECT_NE(help->text.find("The List menu"), std::string::npos);
  ASSERT_TRUE(sendkey(*other, {.code = 'x', .alt = true, .shift = true}));
  processevents();
  EXPECT_FALSE(app.closed);
  bool sent = false;
  later([&] { sent = sendkey(*other, {.code = 'x', .alt = true}); });
  EXPECT_EQ(app.run(), 0);
  EXPECT_TRUE(sent);
  EXPECT_EQ(app.MainWindow, nullptr);
  EXPECT_TRUE(helpviews().empty());
}

TEST_F(QtMainWindow, TheWindowsOwnCloseEndsTheProgramLikeExit) {
  TMyApplication app(kelvoratitle, dir);
  app.start();
  TWindow& w = *app.MainWindow;
  ASSERT_TRUE(choosemenu(w, 4, 1));  // Using Help
  processevents();
  EXPECT_TRUE(helpview("WINHELP.HLP"));
  bool closed = false;
  later([&] { closed = closebox(w); });
  EXPECT_EQ(app.run(), 0);
  EXPECT_TRUE(closed);
  EXPECT_EQ(app.MainWindow, nullptr);
  EXPECT_TRUE(helpviews().empty());
}

TEST_F(QtMainWindow, ExitFromTheMenuEndsTheProgram) {
  TMyApplication app(kelvoratitle, dir);
  app.start();
  TWindow& w = *app.MainWindow;
  ASSERT_TRUE(menubar(w));
  bool chosen = false;
  later([&] { chosen = choosemenu(w, 0, 6); });
  EXPECT_EQ(app.run(), 0);
  EXPECT_TRUE(chosen);
  EXPECT_EQ(app.MainWindow, nullptr);
}

// F1 in every kind of window and dialog of the program opens the one help viewer on the
// program's contents, wholly on the screen; in a dialog or message box the viewer can be
// used (its Close button clicked) while the dialog waits.
struct HelpCase {
  const char* name;
  int command;  // a command that opens a dialog or message box; 0: press F1 in a window
  int window;   // 0 the main window, 1 an owned window, 2 an owned file window
};

class QtHelpFromEverywhere : public QtMainWindow, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(QtHelpFromEverywhere, F1OpensTheContentsOnceAndOnTheScreen) {
  const HelpCase& c = GetParam();
  TMyApplication app(kelvoratitle, dir);
  app.start();
  TWindow& main = *app.MainWindow;
  TWindow* target = &main;
  if (c.window == 1) target = new TWindow(&main, "Symbols and Charges Practice");
  if (c.window == 2)
    target = new TFileWindow(&main, "Quiz Heading", "KELVORA.HED", defaultfilesystem());
  if (target != &main) {
    ASSERT_TRUE(target->create());
    target->show(sw_shownormal);
    target->setfocus();
  }
  processevents();
  const TKeyStroke f1{.virtualkey = true, .code = vk_f1};
  std::optional<THelpView> seen;
  std::size_t viewers = 0;
  bool usable = false;
  if (c.command == 0) {
    ASSERT_TRUE(sendkey(*target, f1));
    processevents();
    ASSERT_TRUE(sendkey(*target, f1));  // again: the same viewer comes forward
    processevents();
    seen = helpview("kelvora.HLP");
    viewers = helpviews().size();
    usable = closehelp("kelvora.HLP");
  } else {
    bool sent = false;
    later([&] {
      sent = sendkeytomodal(f1);
      processevents();
      sendkeytomodal(f1);
      processevents();
      seen = helpview("kelvora.HLP");
      viewers = helpviews().size();
      usable = closehelp("kelvora.HLP");
      cancelmodal();
    });
    main.command(c.command);
    processevents();
    EXPECT_TRUE(sent) << "no dialog or message box was open";
  }
  ASSERT_TRUE(seen);
  EXPECT_TRUE(seen->visible);
  EXPECT_TRUE(seen->onscreen);
  EXPECT_NE(seen->text.find("The List menu"), std::string::npos);
  EXPECT_EQ(viewers, 1u);
  EXPECT_TRUE(usable) << "the viewer could not be closed with its button";
  EXPECT_FALSE(app.closed);
}

INSTANTIATE_TEST_SUITE_P(, QtHelpFromEverywhere,
                         ::testing::Values(HelpCase{"MainWindow", 0, 0},
                                           HelpCase{"OwnedWindow", 0, 1},
                                           HelpCase{"FileWindow", 0, 2},
                                           HelpCase{"AddsFirstDialog", cmadd, 0},
                                           HelpCase{"ChangesNumberDialog", cmchange, 0},
                                           HelpCase{"PrintersMessageBox", cmprint, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The help describes the program as it is: every item of every menu of its windows by name,
// and the files and settings it uses.
TEST_F(QtMainWindow, TheHelpNamesEveryMenuItemAndTheFilesTheProgramKeeps) {
  TMyApplication app(kelvoratitle, dir);
  app.start();
  ASSERT_TRUE(sendkey(*app.MainWindow, {.virtualkey = true, .code = vk_f1}));
  processevents();
  auto help = helpview("kelvora.HLP");
  ASSERT_TRUE(help);
  auto plain = [](std::string_view view) {
    std::string text(view);
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    if (auto dots = text.find("..."); dots != std::string::npos) text.erase(dots);
    return text;
  };
  std::vector<std::string> names;
  for (const char* menu : {"Menu_1", "Menu_2", "Menu_3", "Menu_4"}) {
    const TMenuResource* resource = findmenu(menu);
    ASSERT_NE(resource, nullptr) << menu;
    for (const TMenuEntry& entry : resource->bar) {
      if (!entry.popup()) names.push_back(plain(entry.text));
      for (const TMenuEntry& item : entry.items)
        if (!item.separator()) names.push_back(plain(item.text));
    }
  }
  for (const char* more :
       {"Save As", ".quz", "Delete key", "Enter", "kelvora.cat", "kelvora.ani", "KELVORA.HED",
        "Printouts", "KELVORA_LPT1", "highest cation number", "selection.tsv", "results.tsv"})
    names.push_back(more);
  for (const std::string& name : names)
    EXPECT_NE(help->text.find(name), std::string::npos) << "the help never names " << name;
}

// Ctrl+Z is List → Undo from the main window; typed in the heading editor it leaves the lists
// alone.
TEST_F(QtMainWindow, ControlZUndoesFromTheMainWindowOnly) {
  TMyApplication app(kelvoratitle, dir);
  app.start();
  auto* w = dynamic_cast<TSymbolWindow*>(app.MainWindow.get());
  ASSERT_NE(w, nullptr);
  const int count = w->ionlists().cations().Count();
  ASSERT_TRUE(w->ionlists().add(TIonSide::cation, {"lithium", "Li", "1"}).status);
  ASSERT_TRUE(w->ionlists().add(TIonSide::cation, {"cesium", "Cs", "1"}).status);

  THeadingWindow& h = w->quizdesk().headingwindow();
  h.show(sw_shownormal);
  processevents();
  h.Editor->settext("");
  processevents();
  for (char c : std::string("abc")) ASSERT_TRUE(sendkey(h, {.code = c}));
  processevents();
  ASSERT_EQ(h.Editor->getline(0), "abc");
  ASSERT_TRUE(sendkey(h, {.code = 'z', .control = true}));
  processevents();
  EXPECT_NE(h.Editor->getline(0), "abc") << "Ctrl+Z in the editor is the editor's own undo";
  EXPECT_EQ(w->ionlists().cations().Count(), count + 2);
  EXPECT_EQ(w->ionlists().undoable(), 2u);

  h.show(sw_hide);
  w->setfocus();
  processevents();
  ASSERT_TRUE(sendkey(*w, {.code = 'z', .control = true}));
  processevents();
  EXPECT_EQ(w->ionlists().cations().Count(), count + 1);
  EXPECT_EQ(w->ionlists().ion(TIonSide::cation, count).name, "lithium");
}

}  // namespace

TEST(QtMainWindowFirstRun, ShowsTheColumnTitlesWholeAndTwentyFiveRows) {
  const std::filesystem::path folder = makefolder("kelvora-qt-size-");
  ASSERT_FALSE(folder.empty());
  std::vector<TIonRow> cations;
  for (int i = 0; i < 30; ++i) cations.push_back({"sodium", "Na", 1});
  writebytes(folder / "kelvora.cat", listbytes(cations));
  writebytes(folder / "kelvora.ani", listbytes({{"sulfate", "SO4", 2}}));
  {
    TProgramRandom programrandom;
    TSymbolWindow w(nullptr, kelvoratitle, folder, defaultfilesystem(), programrandom);
    ASSERT_TRUE(w.create());
    w.show(sw_shownormal);
    processevents();
    TPixels image = grabclient(w);
    const int H = textextent(TFont::ansifixed, "X").height;
    const int row = H + 4;
    // The titles from x = 15, their last letter inside the client area with room after it.
    const TBox titles = ink(image, 0, 20, image.width, H);
    ASSERT_FALSE(titles.empty());
    // (the last letter's ink may end a pixel before its advance)
    EXPECT_NEAR(titles.right + 1 - 15, textextent(TFont::ansifixed, columntitles).width, 2);
    EXPECT_LT(titles.right, image.width - 1);
    // The 25th row (from y = 35) drawn whole: the next row begins below the client area's
    // first 25 rows.
    EXPECT_GE(image.height, 35 + 25 * row);
    EXPECT_FALSE(ink(image, 0, 35 + 24 * row, 24, row).empty()) << "the 25th number";
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
