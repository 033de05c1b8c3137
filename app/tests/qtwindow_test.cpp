// The main window on the Qt backend (offscreen): what it paints, its menu, its accelerators
// and the two ways of ending the program. Test code only: the program itself includes no
// Qt header.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "app/kelvora.h"
#include "app/tests/fixture.h"
#include "platform/qt/qtbackend.h"

namespace {
TQtPlatform* platform = nullptr;

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "kelvora_app_qt_tests";
    static char* argv[] = {name, nullptr};
    platform = new TQtPlatform(argc, argv);
    registerdatatypes();
  }
  void TearDown() override {
    delete platform;
    platform = nullptr;
  }
};
const auto* environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

QWidget* client(const TWindow& w) {
  QWidget* host = platform->widgetof(&w);
  return host ? host->findChild<QWidget*>("client") : nullptr;
}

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

// The bounding box of the dark pixels inside `area` (null when there are none).
QRect ink(const QImage& image, QRect area) {
  QRect box;
  area &= image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

TEST_F(QtMainWindow, PaintsBothNumberedListsInTheirColumns) {
  TSymbolWindow w(nullptr, kelvoratitle, dir);
  ASSERT_TRUE(w.create());
  w.show(sw_shownormal);
  settle();
  QWidget* area = client(w);
  ASSERT_NE(area, nullptr);
  area->resize(700, 400);
  settle();
  QImage image = area->grab().toImage();

  QFontMetrics metrics(platform->font(TFont::ansifixed));
  // The canvas measures a text as the sum of its characters' whole-pixel advances.
  const int W = 24 * metrics.horizontalAdvance('X');
  const int H = metrics.height();
  const int row = H + 4;
  // One band per text line: the rows, and the headings between the lists.
  auto band = [&](int x0, int x1, int y) { return ink(image, QRect(x0, y, x1 - x0, row)); };

  const int anions = 35 + 2 * row + 2 * H;  // "Anions:"
  const int ys[] = {35, 35 + row, anions + 30};
  for (int y : ys) {
    SCOPED_TRACE(y);
    EXPECT_FALSE(band(0, 24, y).isNull()) << "number";
    EXPECT_FALSE(band(25, W - 1, y).isNull()) << "name";
    EXPECT_FALSE(band(W, 2 * W - 1, y).isNull()) << "symbol";
    EXPECT_FALSE(band(2 * W, 2 * W + 3 * W / 24, y).isNull()) << "charge";
    EXPECT_TRUE(band(2 * W + 3 * W / 24 + 2, image.width(), y).isNull()) << "nothing after";
  }
  EXPECT_FALSE(band(20, W, 5).isNull()) << "Cations:";
  EXPECT_FALSE(band(20, W, anions).isNull()) << "Anions:";
  // The gap of two text heights after the last cation row is empty.
  EXPECT_TRUE(ink(image, QRect(0, 35 + 2 * row + 2, image.width(), 2 * H - 6)).isNull());
  // Nothing below the last anion row.
  EXPECT_TRUE(ink(image, QRect(0, anions + 30 + row + 2, image.width(), 40)).isNull());

  // NH4: the 4 stands four pixels lower than the H before it.
  const int xh = W + metrics.horizontalAdvance('N');
  const int x4 = xh + metrics.horizontalAdvance('H');
  QRect h = ink(image, QRect(xh, 35 + row, x4 - xh, row + 4));
  QRect four = ink(image, QRect(x4, 35 + row, metrics.horizontalAdvance('4'), row + 4));
  ASSERT_FALSE(h.isNull());
  ASSERT_FALSE(four.isNull());
  EXPECT_EQ(four.bottom() - h.bottom(), 4);
  // Sodium's Na stays on its row: its bottom is the H's bottom one row higher.
  QRect na = ink(image, QRect(W, 35, 2 * metrics.horizontalAdvance('N'), row));
  EXPECT_EQ(na.bottom(), h.bottom() - row);
}

TEST_F(QtMainWindow, MenusAreAsListed) {
  TSymbolWindow w(nullptr, kelvoratitle, dir);
  ASSERT_TRUE(w.create());
  auto* bar = platform->widgetof(&w)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  using Items = std::vector<std::pair<std::string, int>>;
  auto items = [](QMenu* menu) {
    Items out;
    for (QAction* a : menu->actions())
      out.emplace_back(a->isSeparator() ? "-" : a->text().toStdString(), a->data().toInt());
    return out;
  };
  QList<QAction*> top = bar->actions();
  ASSERT_EQ(top.size(), 4);
  EXPECT_EQ(top[0]->text(), "&Quiz");
  EXPECT_EQ(items(top[0]->menu()), (Items{{"&New", 101},
                                          {"&Open", 102},
                                          {"&Print List", 105},
                                          {"-", 0},
                                          {"&Exit...Alt-X", 24340}}));
  EXPECT_EQ(top[1]->text(), "&List");
  EXPECT_EQ(items(top[1]->menu()),
            (Items{{"&Add", 201}, {"&Delete", 202}, {"&Change", 203}, {"&Sort", 204}}));
  EXPECT_EQ(top[2]->text(), "&Practice");
  EXPECT_EQ(top[2]->menu(), nullptr);
  EXPECT_EQ(top[2]->data().toInt(), 301);
  EXPECT_EQ(top[3]->text(), "&Help");
  EXPECT_EQ(items(top[3]->menu()), (Items{{"Help &Index...F1", 901}, {"&Using Help", 902}}));
}

// F1 opens the program's help from any of its windows; Alt+Shift+X does nothing; Alt+x
// ends the program, and wmdestroy closes the help it opened.
TEST_F(QtMainWindow, AcceleratorsHelpAndExit) {
  TMyApplication app(kelvoratitle, dir);
  app.start();
  auto& w = static_cast<TSymbolWindow&>(*app.MainWindow);
  TWindow* other = new TWindow(&w, "Symbols and Charges Practice");
  ASSERT_TRUE(other->create());
  other->show(sw_shownormal);
  other->setfocus();
  settle();
  QTest::keyClick(client(*other), Qt::Key_F1);
  settle();
  QWidget* viewer = platform->helpviewer("kelvora.HLP");
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->findChild<QTextBrowser*>()->toPlainText().contains("The List menu"));
  QTest::keyClick(client(*other), Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
  settle();
  EXPECT_FALSE(app.closed);
  QTimer::singleShot(0, [&] { QTest::keyClick(client(*other), Qt::Key_X, Qt::AltModifier); });
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(app.MainWindow, nullptr);
  EXPECT_EQ(platform->helpviewers(), 0);
}

TEST_F(QtMainWindow, TheWindowsOwnCloseEndsTheProgramLikeExit) {
  TMyApplication app(kelvoratitle, dir);
  app.start();
  auto& w = static_cast<TSymbolWindow&>(*app.MainWindow);
  auto* bar = platform->widgetof(&w)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  bar->actions()[3]->menu()->actions()[1]->trigger();  // Using Help
  settle();
  EXPECT_NE(platform->helpviewer("WINHELP.HLP"), nullptr);
  QTimer::singleShot(0, [&] { platform->widgetof(&w)->close(); });
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(app.MainWindow, nullptr);
  EXPECT_EQ(platform->helpviewers(), 0);
}

TEST_F(QtMainWindow, ExitFromTheMenuEndsTheProgram) {
  TMyApplication app(kelvoratitle, dir);
  app.start();
  auto& w = static_cast<TSymbolWindow&>(*app.MainWindow);
  auto* bar = platform->widgetof(&w)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QTimer::singleShot(0, [&] { bar->actions()[0]->menu()->actions()[4]->trigger(); });
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(app.MainWindow, nullptr);
}

}  // namespace
