// The practice window on the Qt backend (offscreen): keys typed as a keyboard types them
// reach the answer, and the window paints in its large bold font and its colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/tests/fixture.h"
#include "data/filesystem.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/testing/qtenvironment.h"
#include "platform/qt/testing/qttesting.h"
#include "practice/practicewindow.h"

namespace {
using namespace qttesting;

std::unique_ptr<TPlatform> platform;
const auto* environment =
    addqtenvironment(platform, "kelvora_practice_qt_tests", [](int& argc, char** argv) {
      auto made = makeqtplatform(argc, argv, defaultfilesystem());
      registerdatatypes();
      return made;
    });

// The main window on calcium and chloride alone, and a practice run under limits 1 and 1:
// every question is about calcium chloride, CaCl2.
class QtPractice : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = makefolder("kelvora-qt-");
    ASSERT_FALSE(dir.empty());
    writebytes(dir / "kelvora.cat", listbytes({{"calcium", "Ca", 2}}));
    writebytes(dir / "kelvora.ani", listbytes({{"chloride", "Cl", 1}}));
    main = std::make_unique<TSymbolWindow>(nullptr, kelvoratitle, dir, defaultfilesystem(),
                                           programrandom);
    ASSERT_TRUE(main->create());
    main->show(sw_shownormal);
    processevents();
    // The Practice command, its limits typed into the dialog as a teacher types them.
    later([] {
      for (char c : std::string("1\t1\r")) sendkeytomodal({.code = static_cast<uint8_t>(c)});
    });
    main->command(cmpractice);
    processevents();
    p = main->practicewindow();
    ASSERT_NE(p, nullptr);
  }
  void TearDown() override {
    main.reset();
    processevents();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void press(std::string_view chars) {
    for (char c : chars) ASSERT_TRUE(sendkey(*p, {.code = static_cast<uint8_t>(c)})) << c;
  }
  void press(int virtualkey) { ASSERT_TRUE(sendkey(*p, {.virtualkey = true, .code = virtualkey})); }

  std::filesystem::path dir;
  TProgramRandom programrandom;
  std::unique_ptr<TSymbolWindow> main;
  TPracticeWindow* p = nullptr;
};

TEST_F(QtPractice, KeysReachTheAnswerAsCharactersWithEnterAndBackspace) {
  ASSERT_TRUE(p->isvisible());
  press("calcium chloridx");
  EXPECT_EQ(p->practice().studentanswer(), "calcium chloridx");
  press(vk_back);
  EXPECT_EQ(p->practice().studentanswer(), "calcium chlorid");
  press("e+.*");
  EXPECT_EQ(p->practice().studentanswer(), "calcium chloride") << "refused keys add nothing";
  press(vk_return);
  EXPECT_EQ(p->practice().numbertried(), 1);
  EXPECT_EQ(p->practice().numbercorrect(), 1);
  ASSERT_TRUE(p->practice().verdict());
  EXPECT_EQ(p->practice().verdict()->answer, "calcium chloride");
  ASSERT_FALSE(p->practice().name());

  press("CaCl2");  // capitals come with Shift, as from a keyboard
  EXPECT_EQ(p->practice().studentanswer(), "CaCl2");
  press(vk_return);
  EXPECT_EQ(p->practice().numbercorrect(), 2);
  press(vk_back);  // on an empty answer: refused
  EXPECT_EQ(p->practice().studentanswer(), "");
  EXPECT_EQ(p->practice().numbertried(), 2);
}

// The box around the pixels for which `is` holds, in rows y0 .. y1 - 1 and columns
// x0 .. x1 - 1.
struct TBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};
using TColorTest = bool (*)(int r, int g, int b);
TBox where(const TPixels& image, int y0, int y1, TColorTest is, int x0 = 0, int x1 = 1 << 30) {
  TBox box;
  for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
      const uint32_t c = image.at(x, y);
      if (!is((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF)) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  return box;
}
bool blue(int r, int g, int b) {
  return b > 180 && r < 100 && g < 100;
}
bool red(int r, int g, int b) {
  return r > 180 && g < 100 && b < 100;
}

TEST_F(QtPractice, PaintsInTheLargeBoldFontPromptInBlueCompoundInRed) {
  const TPixels image = grabclient(*p);
  ASSERT_GE(image.height, 400);
  ASSERT_GE(image.width, 600);

  const std::string prompt = "Name the following compound:";
  const TExtent bold = textextent(p->bigfont(), prompt);
  EXPECT_LE(bold.height, 30);
  EXPECT_GE(bold.height, 26) << "a font of about 30 pixels' line height";
  // A face that draws capital I and small l apart ("AlI3" is not "All3"), which the bar
  // shapes of Liberation Sans do not: their advances alone already differ.
  EXPECT_NE(textextent(p->bigfont(), "I").width, textextent(p->bigfont(), "l").width);
  EXPECT_LT(textextent(p->bigfont(), "0").width + 2, textextent(p->bigfont(), "O").width);

  // The prompt: blue on its own line, as wide as the bold text, and as tall as a large font.
  const TBox prompts = where(image, 150, 180, blue);
  ASSERT_FALSE(prompts.empty());
  EXPECT_GE(prompts.left, 20);
  EXPECT_LE(prompts.left, 23);
  EXPECT_LE(prompts.right, 20 + bold.width);
  EXPECT_GE(prompts.right, 20 + bold.width - 6);
  EXPECT_GE(prompts.bottom - prompts.top, 20);
  EXPECT_TRUE(where(image, 180, 240, blue).empty()) << "no blue on the compound's row";
  EXPECT_TRUE(where(image, 0, 150, blue).empty()) << "nothing above the question";

  // The compound: red on its row, its 2 lowered 8 pixels below the letters.
  ASSERT_FALSE(where(image, 180, 220, red).empty());
  EXPECT_TRUE(where(image, 150, 180, red).empty()) << "no red on the prompt's row";
  const int x2 = 20 + textextent(p->bigfont(), "CaCl").width;
  const TBox letters = where(image, 180, 220, red, 20, x2);
  const TBox two = where(image, 180, 220, red, x2, x2 + textextent(p->bigfont(), "2").width);
  ASSERT_FALSE(letters.empty());
  ASSERT_FALSE(two.empty());
  EXPECT_NEAR(two.bottom - letters.bottom, 8, 1) << "both stand on their baselines";
}

}  // namespace
