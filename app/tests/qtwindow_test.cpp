// The main window on the Qt backend (offscreen): what it paints, its menu, its accelerators
// and the two ways of ending the program, seen through the backend's testing interface.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/kelvora.h"
#include "app/tests/fixture.h"
#include "platform/editwindow.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/qttesting.h"
#include "platform/resource.h"

namespace {
using namespace qttesting;

std::unique_ptr<TPlatform> platform;

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "kelvora_app_qt_tests";
    static char* argv[] = {name, nullptr};
    platform = makeqtplatform(argc, argv);
    registerdatatypes();
  }
  void TearDown() override { platform.reset(); }
};
const auto* environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

class QtMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvora-qt-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    writebytes(dir / "kelvora.cat", listbytes({{"sodium", "Na", 1}, {"ammonium", "NH4", 1}}));
    writebytes(dir / "kelvora.ani", listbytes({{"sulfate", "SO4", 2}}));
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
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
  TSymbolWindow w(nullptr, kelvoratitle, dir);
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

using Items = std::vector<std::pair<std::string, int>>;
// A popup's entries as text and command, a separator as "-".
Items items(const TMenuItem& popup) {
  Items out;
  for (const TMenuItem& item : popup.items)
    out.emplace_back(item.separator ? "-" : item.text, item.command);
  return out;
}

TEST_F(QtMainWindow, MenusAreAsListed) {
  TSymbolWindow w(nullptr, kelvoratitle, dir);
  ASSERT_TRUE(w.create());
  auto bar = menubar(w);
  ASSERT_TRUE(bar);
  const std::vector<TMenuItem>& top = *bar;
  ASSERT_EQ(top.size(), 4u);
  EXPECT_EQ(top[0].text, "&Quiz");
  EXPECT_TRUE(top[0].popup);
  EXPECT_EQ(items(top[0]), (Items{{"&New", 101},
                                  {"&Open", 102},
                                  {"&Print List", 105},
                                  {"-", 0},
                                  {"&Exit...Alt-X", 24340}}));
  EXPECT_EQ(top[1].text, "&List");
  EXPECT_EQ(items(top[1]),
            (Items{{"&Add", 201}, {"&Delete", 202}, {"&Change", 203}, {"&Sort", 204}}));
  EXPECT_EQ(top[2].text, "&Practice");
  EXPECT_FALSE(top[2].popup);
  EXPECT_TRUE(top[2].items.empty());
  EXPECT_EQ(top[2].command, 301);
  EXPECT_EQ(top[3].text, "&Help");
  EXPECT_EQ(items(top[3]), (Items{{"Help &Index...F1", 901}, {"&Using Help", 902}}));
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
  ASSERT_TRUE(choosemenu(w, 3, 1));  // Using Help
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
  later([&] { chosen = choosemenu(w, 0, 4); });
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
  if (c.window == 2) target = new TFileWindow(&main, "Quiz Heading", "KELVORA.HED");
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
  for (const char* more : {"Save As", ".quz", "Delete key", "Enter", "kelvora.cat", "kelvora.ani",
                           "KELVORA.HED", "Printouts", "KELVORA_LPT1", "highest cation number"})
    names.push_back(more);
  for (const std::string& name : names)
    EXPECT_NE(help->text.find(name), std::string::npos) << "the help never names " << name;
}

}  // namespace
