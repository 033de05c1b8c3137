// A painted window as a screen reader and a projector get it: the accessible interfaces
// built from what its paint draws, the events a change sends, and the zoom.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/qtaccess.h"
#include "platform/qt/qtbackend.h"
#include "platform/qt/testing/qttesting.h"
#include "platform/qt/testing/qtenvironment.h"
#include "platform/qt/testing/testqtplatform.h"

namespace {
// Null until the environment's SetUp has run, so static initialisers must not use it; reset after
// the last test, while the argc and argv it was made with still exist.
std::unique_ptr<TTestQtPlatform> platform;
// The variable is there so that the call runs during static initialisation: googletest wants its
// environments registered before the tests start. argc is passed by reference because QApplication
// keeps the reference.
const auto* environment = qttesting::addqtenvironment(
    platform, "platform_qt_access_test",
    [](int& argc, char** argv) { return std::make_unique<TTestQtPlatform>(argc, argv); });

// Lets a change be painted and told to readers. A test that looks at pixels, interfaces or `heard`
// before this may still find the former state.
void settle() {
  qttesting::processevents(8);
}

// Null for a window without a host widget or without a client area. Unlike the key and picture
// helpers, this does not fall back to an editor.
QWidget* client(const TWindow& w) {
  QWidget* host = platform->widgetof(&w);
  return host ? host->findChild<QWidget*>("client") : nullptr;
}

// Qt keeps the interface in its own cache, so callers must not delete it.
QAccessibleInterface* accessof(const TWindow& w) {
  return QAccessible::queryAccessibleInterface(client(w));
}

// What a reader was told.
struct THeard {
  QAccessible::Event type;
  QString name;
  QString text;  // inserted, removed
  // Stays -1 for events that carry no position.
  int position = -1;  // of a change, of the caret
};
// Global because the listener is a plain function with nowhere to keep state. Tests clear it just
// before the step whose events they count.
std::vector<THeard> heard;
// Copies name, text and position at once, since the event belongs to its sender and is not kept
// beyond the call. The type decides which event class the cast may name.
void listen(QAccessibleEvent* event) {
  THeard h{event->type(), {}, {}, -1};
  // An event without an interface is still recorded, with an empty name.
  if (QAccessibleInterface* iface = event->accessibleInterface())
    h.name = iface->text(QAccessible::Name);
  if (event->type() == QAccessible::TextInserted) {
    auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
    h.text = e->textInserted();
    h.position = e->changePosition();
  } else if (event->type() == QAccessible::TextRemoved) {
    auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
    h.text = e->textRemoved();
    h.position = e->changePosition();
  } else if (event->type() == QAccessible::TextCaretMoved) {
    h.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
  }
  heard.push_back(h);
}
// Keeps the order of arrival, so back() is the latest event of that type.
std::vector<THeard> heardof(QAccessible::Event type) {
  std::vector<THeard> out;
  for (const THeard& h : heard)
    if (h.type == type) out.push_back(h);
  return out;
}

// Listens as a screen reader would, for one test.
class Listening : public ::testing::Test {
 protected:
  void SetUp() override {
    // Emptied before listening starts, so that nothing from an earlier test is counted.
    heard.clear();
    setreaderlistener(listen);
  }
  void TearDown() override {
    // Tests without this fixture follow in the same process and must not go on filling `heard`.
    setreaderlistener(nullptr);
  }
};

// A heading, then a table of numbered names 20 pixels a row, scrolled 20 pixels a unit.
struct TTableWindow : TWindow {
  explicit TTableWindow(int rows) : TWindow(nullptr, "Things window") {
    for (int i = 0; i < rows; ++i) names.push_back("name" + std::to_string(i + 1));
    Attr.Style |= ws_vscroll;
    // Units of 8 by 20 pixels: one vertical unit is exactly one row, which keeps the places after
    // scrolling easy to work out.
    Scroller = std::make_unique<TScroller>(this, 8, 20, 0, 100);
  }
  // A mark opens a part, and the text drawn after it belongs to that part until the next mark. A
  // text drawn before its mark would be read as the part before.
  void paint(TCanvas& dc) override {
    dc.selectfont(TFont::ansifixed);
    dc.mark({.kind = TPartKind::heading});
    dc.textout(10, 0, "Things:");
    dc.mark({.kind = TPartKind::table, .name = "Things"});
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The heading takes the first 20 pixels: row 0 is at y 20, row 4 at 100, row 29 at 600.
      const int row = static_cast<int>(i), y = 20 + 20 * row;
      dc.mark({.kind = TPartKind::cell, .row = row, .column = 0, .name = "Number"});
      dc.textout(0, y, std::to_string(row + 1));
      dc.mark({.kind = TPartKind::cell, .row = row, .column = 1, .name = "Name"});
      dc.textout(40, y, names[i]);
    }
    // Ends the last cell, so that later drawing is not added to it.
    dc.mark({});
  }
  std::vector<std::string> names;
};

TEST(PaintedAccess, ATableReadsAsDrawnCellByCellAtItsPlace) {
  TTableWindow w(30);
  w.create();
  w.show(sw_shownormal);
  // At 200 pixels high the rows at y 20 to 180 show, which are the first nine of thirty.
  ASSERT_TRUE(qttesting::resizeclient(w, 300, 200));
  settle();
  QAccessibleInterface* pane = accessof(w);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->role(), QAccessible::Pane);
  EXPECT_EQ(pane->text(QAccessible::Name), "Things window");
  ASSERT_EQ(pane->childCount(), 2);
  EXPECT_EQ(pane->child(0)->role(), QAccessible::Heading);
  EXPECT_EQ(pane->child(0)->text(QAccessible::Name), "Things:");
  QAccessibleInterface* table = pane->child(1);
  ASSERT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), "Things");
  QAccessibleTableInterface* t = table->tableInterface();
  ASSERT_NE(t, nullptr);
  // Counts the rows drawn, not the rows in view.
  EXPECT_EQ(t->rowCount(), 30);
  EXPECT_EQ(t->columnCount(), 2);
  EXPECT_EQ(t->columnDescription(1), "Name");
  // 30 rows of 2 cells; the column names add no children.
  EXPECT_EQ(table->childCount(), 60);

  QAccessibleInterface* cell = t->cellAt(4, 1);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), "name5");
  EXPECT_EQ(cell->parent(), table);
  // Children run row by row: row 4 of 2 columns, then column 1, is 4 * 2 + 1 = 9.
  EXPECT_EQ(table->indexOfChild(cell), 9);
  const TExtent e = qttesting::textextent(TFont::ansifixed, "name5");
  const QPoint origin = client(w)->mapToGlobal(QPoint(0, 0));
  // Interfaces give screen coordinates, so the client area's origin is added. Row 4 is drawn at y
  // 20 + 4 * 20 = 100, and the name column at x 40.
  EXPECT_EQ(cell->rect(), QRect(origin + QPoint(40, 100), QSize(e.width, e.height)));
  // One pixel inside the cell's corner; a hit must give the same interface object as the lookup by
  // row and column.
  EXPECT_EQ(pane->childAt(origin.x() + 41, origin.y() + 101), cell);
  EXPECT_FALSE(cell->state().offscreen);
  EXPECT_TRUE(t->cellAt(29, 1)->state().offscreen);  // row 30 is below the client area
  // Rows count from 0, so 30 is one past the end.
  EXPECT_EQ(t->cellAt(30, 1), nullptr);

  // Scrolled three units, every cell stands 60 pixels higher.
  w.Scroller->scrollto(0, 3);
  settle();
  // The pointer fetched before scrolling is used again on purpose: a repaint must keep a cell's
  // interface and update its place, here from y 100 to 40.
  EXPECT_EQ(cell->rect(), QRect(origin + QPoint(40, 40), QSize(e.width, e.height)));
  // Row 0 has gone from y 20 to -40, above the client area.
  EXPECT_TRUE(t->cellAt(0, 1)->state().offscreen);
}

TEST_F(Listening, ScrollingPutsTheReaderOnTheRowFirstInViewAndNewRowsRereadTheTable) {
  TTableWindow w(30);
  w.create();
  w.show(sw_shownormal);
  // The reader's place is looked for in a window that has the keyboard.
  w.setfocus();
  ASSERT_TRUE(qttesting::resizeclient(w, 300, 200));
  settle();
  QAccessibleInterface* pane = accessof(w);
  ASSERT_NE(pane, nullptr);
  // Unscrolled, the first cell in view is the number of row 0, which reads "1".
  EXPECT_EQ(pane->focusChild()->text(QAccessible::Name), "1");
  heard.clear();
  w.Scroller->scrollto(0, 3);  // rows from y 80 - 60: the third is first in view
  settle();
  std::vector<THeard> focus = heardof(QAccessible::Focus);
  ASSERT_FALSE(focus.empty());
  // Row index 2, numbered 3, is drawn at y 60 and now stands at 0. The last focus event counts,
  // because it is where the reader ends up.
  EXPECT_EQ(focus.back().name, "3");
  EXPECT_EQ(pane->focusChild()->text(QAccessible::Name), "3");

  heard.clear();
  w.names.push_back("newest");
  // Changing the names alone draws nothing; the table can be read anew only from a new paint.
  w.invalidate();
  settle();
  EXPECT_FALSE(heardof(QAccessible::TableModelChanged).empty());
  EXPECT_EQ(pane->child(1)->tableInterface()->rowCount(), 31);
  // The new row is drawn at y 620, far below the client area even when scrolled by 60, and must be
  // in the table all the same.
  EXPECT_EQ(pane->child(1)->tableInterface()->cellAt(30, 1)->text(QAccessible::Name), "newest");
}

// A list's lines, the way the quiz window draws them.
TEST(PaintedAccess, AWindowOfLinesIsAListOfThem) {
  struct TLines : TWindow {
    TLines() : TWindow(nullptr, "lines") {}
    void paint(TCanvas& dc) override {
      const std::vector<std::string> lines = {"Quiz", "1) Na", "2) SO", "4"};
      for (int i = 0; i < 3; ++i) {
        dc.mark({.kind = TPartKind::line, .row = i});
        dc.textout(5, 5 + 15 * i, lines[static_cast<std::size_t>(i)]);
      }
      // The digit after the text it belongs to, lowered: one line still.
      dc.textout(5 + dc.textextent("2) SO").width, 5 + 30 + 4, lines[3]);
      dc.mark({});
    }
  } w;
  w.create();
  w.show(sw_shownormal);
  settle();
  QAccessibleInterface* list = accessof(w);
  ASSERT_NE(list, nullptr);
  // With nothing but lines in it, the window takes the role of a list instead of a pane.
  EXPECT_EQ(list->role(), QAccessible::List);
  ASSERT_EQ(list->childCount(), 3);
  // "4" starts where "2) SO" ends and is lowered by just 4 pixels, so the two are joined without a
  // space.
  const QStringList expected = {"Quiz", "1) Na", "2) SO4"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list->child(i)->role(), QAccessible::ListItem);
    EXPECT_EQ(list->child(i)->text(QAccessible::Name), expected[i]);
    EXPECT_EQ(list->indexOfChild(list->child(i)), i);
  }
}

// The practice window's parts: what is asked, what is typed (with the caret after it), the
// verdict when there is one, and the score.
struct TAnswering : TWindow {
  TAnswering() : TWindow(nullptr, "answering") {}
  void setupwindow() override {
    TWindow::setupwindow();
    createcaret(20, 2);
    showcaret();
  }
  void paint(TCanvas& dc) override {
    // Painted first when there is one, so the verdict becomes child 0 and the question moves to
    // child 1.
    if (!verdict.empty()) {
      dc.mark({.kind = TPartKind::verdict});
      dc.textout(20, 10, verdict);
      dc.textout(20, 40, "Correct answer: NaCl");
    }
    dc.mark({.kind = TPartKind::question});
    dc.textout(20, 150, "Name the following compound:");
    dc.textout(20, 180, "NaCl");
    // The mark carries the text itself as well: an empty answer draws nothing, yet must remain a
    // part that can be read and focused.
    dc.mark({.kind = TPartKind::answer, .text = answer});
    dc.textout(20, 220, answer);
    // Set on every paint, also when the place is the same; a repaint without a change must not be
    // told as a caret move.
    setcaretpos(20 + dc.textextent(answer).width, 235);
    // These become the current and the largest value of the part's value interface.
    dc.mark({.kind = TPartKind::score, .value = right, .most = tried});
    dc.textout(20, 300, "Number correct: " + std::to_string(right) + "  out of: " +
                            std::to_string(tried));
    dc.mark({});
  }
  // Returns after the repaint has settled, so its events are in `heard` by then. A verdict or
  // score set beforehand goes into the same repaint and is judged together with the new text.
  void answered(std::string typed) {
    answer = std::move(typed);
    invalidate();
    settle();
  }
  std::string answer, verdict;
  int right = 0, tried = 0;
};

// Looks for a role, not a name: the first direct child that has it, or null.
QAccessibleInterface* childnamed(QAccessibleInterface* parent, QAccessible::Role role) {
  for (int i = 0; i < parent->childCount(); ++i)
    if (parent->child(i)->role() == role) return parent->child(i);
  return nullptr;
}

TEST_F(Listening, EachKeystrokeIsATextChangeWithItsCaretAndAVerdictIsToldWhereTheStudentIs) {
  TAnswering w;
  w.create();
  w.show(sw_shownormal);
  w.setfocus();
  settle();
  QAccessibleInterface* pane = accessof(w);
  ASSERT_NE(pane, nullptr);
  QAccessibleInterface* answer = childnamed(pane, QAccessible::EditableText);
  ASSERT_NE(answer, nullptr);
  // Before any verdict the reader's place in the focused window is the answer.
  EXPECT_EQ(pane->focusChild(), answer);
  EXPECT_TRUE(answer->state().editable);
  // Two texts drawn one below the other under one mark are read as one, with a space between.
  EXPECT_EQ(pane->child(0)->text(QAccessible::Name), "Name the following compound: NaCl");

  struct TStep {
    std::string typed;
    QAccessible::Event change;
    QString text;
    int position;
  };
  // Each step starts from the text the step before it left. "N" to "Na" shares the first letter,
  // so "a" is inserted at 1; back to "N" removes "a" at 1.
  const TStep steps[] = {
      {"N", QAccessible::TextInserted, "N", 0},
      {"Na", QAccessible::TextInserted, "a", 1},
      {"N", QAccessible::TextRemoved, "a", 1},
      {"", QAccessible::TextRemoved, "N", 0},
      {"Xy", QAccessible::TextInserted, "Xy", 0},  // a paste: one change
  };
  for (const TStep& step : steps) {
    heard.clear();
    w.answered(step.typed);
    const std::vector<THeard> changes = heardof(step.change);
    // One event for the difference; a text removed and inserted as a whole would give other texts
    // and positions.
    ASSERT_EQ(changes.size(), 1u) << step.typed;
    EXPECT_EQ(changes[0].text, step.text) << step.typed;
    EXPECT_EQ(changes[0].position, step.position) << step.typed;
    const std::vector<THeard> carets = heardof(QAccessible::TextCaretMoved);
    ASSERT_EQ(carets.size(), 1u) << step.typed;
    // The window draws its caret after the text, so the position told is the length: 2 for "Na", 0
    // for "".
    EXPECT_EQ(carets[0].position, static_cast<int>(step.typed.size()));
    // An end of -1 means up to the end of the text.
    EXPECT_EQ(answer->textInterface()->text(0, -1), QString::fromStdString(step.typed));
    EXPECT_EQ(answer->textInterface()->cursorPosition(), static_cast<int>(step.typed.size()));
  }
  // A reader reads by word, line and sentence too, of an empty answer as of a typed one.
  // Offsets before, at and past the end come back (a reader asks for the caret's, -1 and
  // the length among them).
  for (const std::string typed : {"", "Xy", "Fe2(SO4)3 x"}) {
    w.answered(typed);
    QAccessibleTextInterface* text = answer->textInterface();
    const int n = static_cast<int>(typed.size());
    for (auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                          QAccessible::SentenceBoundary, QAccessible::LineBoundary,
                          QAccessible::NoBoundary}) {
      for (int offset : {-2, -1, 0, n, n + 1}) {
        int start = -1, end = -1;
        const QString at = text->textAtOffset(offset, boundary, &start, &end);
        // No piece can be longer than the text, so for an empty answer it must be empty. The calls
        // below are made for offsets at the edges without checking what they return.
        EXPECT_LE(at.size(), n) << typed << " " << boundary << " " << offset;
        text->textBeforeOffset(offset, boundary, &start, &end);
        text->textAfterOffset(offset, boundary, &start, &end);
        text->characterRect(offset);
      }
    }
    // Asking for pieces must leave the text as it was.
    EXPECT_EQ(text->text(0, -1), QString::fromStdString(typed));
  }
  {
    // The answer is still the last one of the loop, "Fe2(SO4)3 x", 11 characters long.
    QAccessibleTextInterface* text = answer->textInterface();
    int start = -1, end = -1;
    // Offset 3 is the bracket. Words are split at the space and not at brackets, and the space
    // goes with the word before it: 9 characters and a space make 0 to 10.
    EXPECT_EQ(text->textAtOffset(3, QAccessible::WordBoundary, &start, &end), "Fe2(SO4)3 ");
    EXPECT_EQ(std::pair(start, end), std::pair(0, 10));
    EXPECT_EQ(text->textAfterOffset(3, QAccessible::WordBoundary, &start, &end), "x");
    // Offset 10 is the "x", so the word before it is the formula with its space.
    EXPECT_EQ(text->textBeforeOffset(10, QAccessible::WordBoundary, &start, &end), "Fe2(SO4)3 ");
    EXPECT_EQ(text->textAtOffset(-2, QAccessible::CharBoundary, &start, &end), "");  // the caret, at the end
    // The answer is a single line, so its line is the whole text.
    EXPECT_EQ(text->textAtOffset(4, QAccessible::LineBoundary, &start, &end), "Fe2(SO4)3 x");
  }
  // Puts a known text in place, so that the same text can be given again below.
  w.answered("Xy");
  // A repaint that changed nothing tells nothing.
  heard.clear();
  w.answered("Xy");
  EXPECT_TRUE(heard.empty());

  // Enter: the verdict appears, the answer empties and the score moves on.
  heard.clear();
  // The verdict, the tried count and the empty answer are all set before one repaint, as they
  // change together when an answer is judged.
  w.verdict = "You are incorrect!!  NaCl";
  w.tried = 1;
  w.answered("");
  QAccessibleInterface* verdict = pane->child(0);
  EXPECT_EQ(verdict->role(), QAccessible::StaticText);
  // The window's two verdict texts joined by a space; the two spaces inside the first are kept.
  const QString said = "You are incorrect!!  NaCl Correct answer: NaCl";
  EXPECT_EQ(verdict->text(QAccessible::Name), said);
  // Told on the answer, where the reader is, and on the window, for a reader left there.
  std::vector<THeard> described = heardof(QAccessible::DescriptionChanged);
  ASSERT_EQ(described.size(), 2u);
  EXPECT_EQ(answer->text(QAccessible::Description), said);
  EXPECT_EQ(pane->text(QAccessible::Description), said);
  // The verdict is the one new part. The others keep their interfaces, which is why `answer` may
  // still be used.
  EXPECT_EQ(heardof(QAccessible::ObjectCreated).size(), 1u);
  // The reader is put on the verdict, which it then speaks; the keyboard stays where it was.
  ASSERT_FALSE(heardof(QAccessible::Focus).empty());
  EXPECT_EQ(heardof(QAccessible::Focus).back().name, said);
  // The reader's place and the keyboard focus are two things here: the verdict reports itself
  // focused while the client widget goes on taking the keys.
  EXPECT_EQ(pane->focusChild(), verdict);
  EXPECT_TRUE(verdict->state().focused);
  EXPECT_FALSE(answer->state().focused);
  EXPECT_TRUE(client(w)->hasFocus());
  // The score is painted last, so it is the last child whether or not there is a verdict.
  QAccessibleInterface* score = pane->child(pane->childCount() - 1);
  EXPECT_EQ(score->text(QAccessible::Name), "Number correct: 0  out of: 1");
  ASSERT_NE(score->valueInterface(), nullptr);
  EXPECT_EQ(score->valueInterface()->currentValue().toInt(), 0);
  EXPECT_EQ(score->valueInterface()->maximumValue().toInt(), 1);
  EXPECT_FALSE(heardof(QAccessible::ValueChanged).empty());

  // Typing on puts the reader back on the answer.
  heard.clear();
  w.answered("N");
  ASSERT_FALSE(heardof(QAccessible::Focus).empty());
  // The window gives the answer part no name; this one comes from the backend.
  EXPECT_EQ(heardof(QAccessible::Focus).back().name, "Your answer");
  EXPECT_EQ(pane->focusChild(), answer);

  // The next judgement is told, also one that reads as the last did.
  struct TJudged {
    std::string verdict;
    int right, tried;
  };
  // Both verdicts have the same text and differ only in the score, 1 of 2 and then 2 of 3.
  // Comparing verdict texts alone would keep the second one silent.
  for (const TJudged& j : {TJudged{"You are correct!!", 1, 2}, TJudged{"You are correct!!", 2, 3}}) {
    heard.clear();
    w.verdict = j.verdict;
    w.right = j.right;
    w.tried = j.tried;
    w.answered("");
    ASSERT_EQ(heardof(QAccessible::DescriptionChanged).size(), 2u) << j.tried;
    ASSERT_FALSE(heardof(QAccessible::Focus).empty()) << j.tried;
    EXPECT_EQ(heardof(QAccessible::Focus).back().name, "You are correct!! Correct answer: NaCl");
    // Brings the reader back to the answer, so the next round has to move it to the verdict again.
    w.answered("N");
  }
}

// Ctrl++ (or Ctrl+=), Ctrl+- and Ctrl+0: the steps, their ends, and what is kept.
TEST(Zoom, KeysStepBetween100And300PercentAndTheZoomIsKeptPerWindow) {
  struct TZoomed : TWindow {
    // The name is the key the zoom is kept under, here "zoom/zoomtest".
    TZoomed() : TWindow(nullptr, "zoomed") { Attr.Name = "zoomtest"; }
  };
  // The same settings file as the backend's. On Unix it lies under XDG_CONFIG_HOME, which the test
  // environment points at a temporary folder.
  QSettings kept(QSettings::IniFormat, QSettings::UserScope, "kelvora", "kelvora");
  struct TKey {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int zoom;
  };
  // Order matters, as each key starts from the zoom the one before it left. The steps are 100,
  // 125, 150, 175, 200, 250 and 300; plus is tried without Shift as the equals key, with Shift,
  // and on the keypad.
  const TKey keys[] = {
      {Qt::Key_Minus, Qt::ControlModifier, 100},  // no smaller than 100 %
      {Qt::Key_Equal, Qt::ControlModifier, 125},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 150},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 175},
      {Qt::Key_Equal, Qt::ControlModifier, 200},
      {Qt::Key_Equal, Qt::ControlModifier, 250},
      {Qt::Key_Equal, Qt::ControlModifier, 300},
      {Qt::Key_Equal, Qt::ControlModifier, 300},  // no larger than 300 %
      {Qt::Key_Minus, Qt::ControlModifier, 250},
      {Qt::Key_0, Qt::ControlModifier, 100},
      {Qt::Key_Equal, Qt::ControlModifier, 125},
  };
  {
    TZoomed w;
    w.create();
    w.show(sw_shownormal);
    settle();
    for (const TKey& k : keys) {
      QTest::keyClick(client(w), k.key, k.mods);
      // The backend writes through another QSettings object, so the value is synced before it is
      // read.
      kept.sync();
      // The default of 100 stands in when no zoom has been stored yet.
      EXPECT_EQ(kept.value("zoom/zoomtest", 100).toInt(), k.zoom) << k.key << " to " << k.zoom;
    }
  }
  // The next window of that name opens as the last one was left.
  kept.setValue("zoom/zoomtest", 200);
  kept.sync();
  TZoomed again;
  again.create();
  again.show(sw_shownormal);
  settle();
  QTest::keyClick(client(again), Qt::Key_Equal, Qt::ControlModifier);
  kept.sync();
  // One step up from 200 is 250; a window that had opened at 100 would give 125 here.
  EXPECT_EQ(kept.value("zoom/zoomtest").toInt(), 250);
  // A window without a name does not zoom: the key is no zoom there.
  {
    TWindow plain(nullptr, "plain");
    plain.create();
    plain.show(sw_shownormal);
    settle();
    const TExtent page = plain.clientsize();
    kept.sync();
    // All keys are compared, so a zoom stored under an empty or made-up name would be noticed as
    // well.
    const QStringList keysbefore = kept.allKeys();
    QTest::keyClick(client(plain), Qt::Key_Equal, Qt::ControlModifier);
    settle();
    kept.sync();
    EXPECT_EQ(plain.clientsize().width, page.width);
    EXPECT_EQ(plain.clientsize().height, page.height);
    EXPECT_EQ(kept.allKeys(), keysbefore);
  }
  // The settings last for the whole test program; a zoom left behind would reach later windows of
  // the same name.
  kept.remove("zoom/");
}

// The bounding box of what is not white.
QRect inked(const qttesting::TPixels& p) {
  QRect box;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.at(x, y) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(Zoom, At200PercentEveryPlaceAndSizeDoublesAndBackAt100TheDrawingIsAsBefore) {
  struct TDrawn : TWindow {
    TDrawn() : TWindow(nullptr, "drawn") {
      Attr.Name = "drawntest";
      Attr.Style |= ws_vscroll;
      Scroller = std::make_unique<TScroller>(this, 8, 15, 0, 100);
    }
    void setupwindow() override {
      TWindow::setupwindow();
      createcaret(20, 2);
      // Set once and not in paint, so after a zoom the caret has to be moved without the window's
      // help.
      setcaretpos(60, 90);
      showcaret();
    }
    void paint(TCanvas& dc) override {
      dc.selectfont(TFont::ansifixed);
      // Makes the text a part of its own, so that its place can be read as child 0 as well as seen
      // in the pixels.
      dc.mark({.kind = TPartKind::note});
      dc.textout(40, 30, "HIH");
      dc.mark({});
    }
  } w;
  w.create();
  w.show(sw_shownormal);
  // Large enough for 200 percent: the caret at 60, 90 moves to 120, 180 and is still in the
  // picture.
  ASSERT_TRUE(qttesting::resizeclient(w, 400, 300));
  settle();
  const qttesting::TPixels before = qttesting::grabclient(w);
  const QRect at100 = inked(before);
  ASSERT_FALSE(at100.isEmpty());
  QAccessibleInterface* note = accessof(w)->child(0);
  const QRect read100 = note->rect();

  // Four steps from 100: 125, 150, 175, 200.
  for (int i = 0; i < 4; ++i) QTest::keyClick(client(w), Qt::Key_Equal, Qt::ControlModifier);
  settle();
  const QRect at200 = inked(qttesting::grabclient(w));
  // The text's top-left and the caret's bottom-right, doubled (to a pixel of rounding).
  EXPECT_NEAR(at200.left(), 2 * at100.left(), 2);
  EXPECT_NEAR(at200.top(), 2 * at100.top(), 2);
  // QRect's right edge is its last pixel: an edge at 63 ends before 64, doubled before 128, so it
  // becomes 127 and not 126. The tolerance of 2 takes this in along with rounding.
  EXPECT_NEAR(at200.right(), 2 * at100.right(), 2);
  EXPECT_NEAR(at200.bottom(), 2 * at100.bottom(), 2);
  const QPoint origin = client(w)->mapToGlobal(QPoint(0, 0));
  const QRect read200 = note->rect();
  // The window's place on the screen does not double, so the origin is taken off before comparing.
  // Unlike the pixels, the places told to a reader must double exactly.
  EXPECT_EQ(read200.topLeft() - origin, 2 * (read100.topLeft() - origin));
  EXPECT_EQ(read200.size(), 2 * read100.size());

  QTest::keyClick(client(w), Qt::Key_0, Qt::ControlModifier);
  settle();
  const qttesting::TPixels after = qttesting::grabclient(w);
  // Pixel for pixel, which also requires the caret to be back at its old place.
  EXPECT_EQ(after.rgb, before.rgb);
  QSettings(QSettings::IniFormat, QSettings::UserScope, "kelvora", "kelvora").remove("zoom/");
}

// A dialog's field is named by its label, and its buttons by their texts.
TEST(DialogAccess, FieldsAreNamedByTheirLabelsAndButtonsByTheirTexts) {
  struct TCase {
    const char* dialog;
    std::vector<std::pair<int, QString>> names;
  };
  // Numbers are the controls' ids in the dialog; a field's expected name is the text of the label
  // that belongs to it.
  const TCase cases[] = {
      {"HIGHEST", {{101, "Highest Cation #:"}, {102, "Highest Anion #:"}, {1, "OK"}, {2, "Cancel"}}},
      {"NAMEDLG", {{101, "First Name:"}, {102, "Last Name"}}},
      {"MYDIALOG", {{100, "Filename:"}, {102, "Files:"}, {103, "Directories:"}, {108, "Delete"}}},
  };
  for (const TCase& c : cases) {
    TDialog dialog(nullptr, c.dialog);
    // Queued before execute(), which does not return until the dialog is closed. Capturing by
    // reference is right for the same reason: the locals outlive the dialog's loop.
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr) << c.dialog;
      for (const auto& [id, name] : c.names) {
        // The backend names a control's widget after its id, so 101 is found as "id101".
        QWidget* field = modal->findChild<QWidget*>(QString("id%1").arg(id));
        ASSERT_NE(field, nullptr) << c.dialog << " " << id;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        EXPECT_EQ(iface->text(QAccessible::Name), name) << c.dialog << " " << id;
      }
      // Cancel ends the dialog, so that execute() returns and the next case can open its own.
      modal->findChild<QPushButton*>("id2")->click();
    });
    EXPECT_EQ(dialog.execute(), id_cancel);
  }
}

TEST(TitleAccess, TheTitlePictureHasAName) {
  showbitmap("Bitmap_1", 0, 0);
  QLabel* picture = nullptr;
  // There is no TWindow to start from, so the picture is looked for by object name among the
  // top-level widgets, and a hidden one does not count.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "titlepicture" && w->isVisible()) picture = qobject_cast<QLabel*>(w);
  ASSERT_NE(picture, nullptr);
  // Any name will do; without one a reader would have nothing to say for the picture.
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name).isEmpty());
  invalidatescreenrect({0, 0, 2000, 2000});
}
}  // namespace
