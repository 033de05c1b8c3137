/*
 * Drives the Qt side of the platform layer through real widgets and checks what a user would see:
 * dialogs, message boxes, windows, menus, fonts, help viewers and the title picture. One
 * TTestQtPlatform object serves the tests, so windows, saved settings and counters such as beeps
 * can carry over from one test to the next. Modal calls block, so a test first queues its actions
 * with whenmodal and then calls execute or messagebox, whose event loop runs them. Modeless tests
 * create and show a window, let events drain with settle, send input to its client widget and
 * compare the window's recorded state. Template, font and layout checks work out their expected
 * numbers from the same font and unit conversions that the program uses.
 */
#include <gtest/gtest.h>
#ifdef __linux__
#include <sched.h>
#endif
#include <stdlib.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "dialogs/dialogs.h"
#include "platform/application.h"
#include "platform/editwindow.h"
#include "platform/filedialog.h"
#include "platform/qt/qtbackend.h"
#include "platform/qt/qtfont.h"
#include "platform/qt/testing/qtenvironment.h"
#include "platform/qt/testing/qttesting.h"
#include "platform/qt/testing/testqtplatform.h"
#include "shapes/resource.h"

namespace fs = std::filesystem;

namespace {
// Handed to the environment below together with a maker function. The helpers and tests
// dereference it without a check, so it has to be set before a test body runs.
std::unique_ptr<TTestQtPlatform> platform;
// This is the initialiser of a namespace-scope variable, so the environment is registered during
// static initialisation, before a test can start.
const auto* environment = qttesting::addqtenvironment(
    platform, "platform_qt_test",
    [](int& argc, char** argv) { return std::make_unique<TTestQtPlatform>(argc, argv); });

// Runs `inside` once the next modal dialog or message box is up.
void whenmodal(std::function<void(QWidget*)> inside) {
  // A zero timer only fires once an event loop runs, so this has to be called before the blocking
  // execute or messagebox. The callable is captured by copy because the timer outlives this call;
  // what that callable itself captures by reference must live until the modal call returns.
  QTimer::singleShot(0, [inside] {
    QWidget* modal = QApplication::activeModalWidget();
    // A failed ASSERT returns from this timer lambda only, not from the test. The same holds for
    // an ASSERT inside the callable, which then skips its remaining steps, including the one that
    // closes the dialog.
    ASSERT_NE(modal, nullptr);
    inside(modal);
  });
}

// Types text as a keyboard would, non-ASCII characters included.
void typetext(QWidget* widget, const QString& text) {
  // The loop goes over UTF-16 units. Units below 128 can be given to QTest as plain characters;
  // others, such as é (0xE9), are sent as key events with key code 0 that carry the character only
  // as text.
  for (QChar c : text) {
    if (c.unicode() < 128) {
      QTest::keyClick(widget, static_cast<char>(c.unicode()));
    } else {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(widget, &press);
      QApplication::sendEvent(widget, &release);
    }
  }
}

// Handling one event can post further ones, for example a show that leads to a resize and then a
// paint, so a single pass may not be enough. The count is fixed: this returns after five passes
// whether or not more events are waiting.
void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Dialog widgets are found by object name, so control 101 is the widget called "id101". The result
// is null when there is no such name or when the widget is not of class W, which lets a caller
// check the kind as well.
template <class W>
W* control(QWidget* dialog, int id) {
  return dialog->findChild<W*>(QString("id%1").arg(id));
}

// Null for a window that has no widget yet, so a test must create the window before it types into
// or grabs its client area.
QWidget* client(const TWindow& w) {
  QWidget* host = platform->widgetof(&w);
  return host ? host->findChild<QWidget*>("client") : nullptr;
}

// A window that writes down what reaches it: character codes in order of arrival, and how often
// command 901 was run. Tests compare these records to learn which window received a key or command
// and which did not.
class TRecorder : public TWindow {
 public:
  TRecorder(TWindowsObject* parent, std::string_view title) : TWindow(parent, title) {
    onmessage(wm_char, &TRecorder::character);
    oncommand(901, &TRecorder::help);
  }
  void character(TMessage& msg) { chars.push_back(msg.wparam); }
  void help(TMessage&) { ++helps; }
  std::vector<int> chars;
  int helps = 0;
};

// A small application with a main window and one child, both recorders, so that a test can tell
// which of the two got an event. The child is not shown by this class; tests that need it visible
// call show themselves.
class TApp : public TApplication {
 public:
  TApp() : TApplication("Names and Formulas Practice") {}
  void InitMainWindow() override {
    MainWindow = std::make_unique<TRecorder>(nullptr, Name);
    // The main window is passed as parent. The pointer kept here is for reaching the child from a
    // test, not for deleting it.
    child = new TRecorder(MainWindow.get(), "Symbols and Charges Practice");
    child->Attr.Style = ws_maximize;
  }
  void InitInstance() override {
    TApplication::InitInstance();
    // The tests of F1 and Alt+X depend on this table being loaded when the application starts.
    loadaccelerators("Accelerators_1");
  }
  // The cast holds because InitMainWindow makes a TRecorder, and TSizedApp calls that same method
  // before it adjusts the size. It must not be used before start or after the main window is gone,
  // since it dereferences MainWindow.
  TRecorder& main() { return static_cast<TRecorder&>(*MainWindow); }
  TRecorder* child = nullptr;
};

// Pairs a template name with a function that builds the dialog class used with it. The class
// matters because it decides which controls are attached to the dialog, and with them the text
// limits that are checked.
struct TemplateCase {
  const char* asked;
  std::function<std::unique_ptr<TDialog>(const char*)> make;
};

std::unique_ptr<TDialog> ion(const char* n) {
  return std::make_unique<TCationDialog>(nullptr, n);
}
std::unique_ptr<TDialog> names(const char* n) {
  return std::make_unique<TNameDialog>(nullptr, n);
}

// Kept outside the makers so that the string given to TFileDialog still exists after the maker has
// returned and while the dialog runs.
std::string path;
// One template can differ from another while sharing a class: the four add and change templates go
// through the same maker and differ only in the name passed on. The lambdas return their own
// dialog type, which converts to the base pointer.
const TemplateCase templates[] = {
    {"highest", names},
    {"NameDlg", names},
    {"FirstDialog", [](const char* n) { return std::make_unique<TIonDialog>(nullptr, n); }},
    {"numberdlg", [](const char* n) { return std::make_unique<TChangeDialog>(nullptr, n); }},
    {"Addcat", ion},
    {"Addan", ion},
    {"Changecat", ion},
    {"Changean", ion},
    {"chooseions", [](const char* n) { return std::make_unique<TDialog>(nullptr, n); }},
    {"missesdlg", [](const char* n) { return std::make_unique<TNumberDialog>(nullptr, n); }},
    {"Mydialog",
     [](const char* n) {
       // Set when the dialog is made rather than when the table is built, because both file
       // dialogs use the same string and each needs its own starting value.
       path = "*.quz";
       return std::make_unique<TFileDialog>(nullptr, n, path, defaultfilesystem());
     }},
    {"FileSave",
     [](const char* n) {
       path = "";
       return std::make_unique<TFileDialog>(nullptr, n, path, defaultfilesystem());
     }},
};

// Holds no state of its own; it only ties the parameter type to the test below.
class Templates : public ::testing::TestWithParam<TemplateCase> {};
}  // namespace

// Runs each dialog modally, walks its template entry by entry and compares the widget of the same
// id with it. Places are compared in pixels after conversion from dialog units, so the test
// follows the dialog font instead of fixed numbers.
TEST_P(Templates, BuildWithTheirControlsTextsPlacesAndTabOrder) {
  const TDialogTemplate* t = finddialog(GetParam().asked);
  ASSERT_TRUE(t);
  std::unique_ptr<TDialog> dialog = GetParam().make(GetParam().asked);
  TDialogUnits du = dialogunits(dialogfont());
  whenmodal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdString(), t->caption);
    EXPECT_EQ(w->size(), du.rect(0, 0, t->cx, t->cy).size());
    // Collects, in template order, the widgets that Tab should visit. Labels and shades are left
    // out, and radio buttons join only when the template marks them as a tab stop.
    std::vector<QWidget*> focusable;
    for (const TControlTemplate& c : t->controls) {
      // Entries with id -1 are not looked up, so neither their place nor their text is compared.
      if (c.id == -1) continue;
      QWidget* widget = control<QWidget>(w, c.id);
      ASSERT_NE(widget, nullptr) << c.id;
      EXPECT_EQ(widget->geometry(), du.rect(c.x, c.y, c.cx, c.cy)) << c.id;
      switch (c.kind) {
        case TControlKind::edit: {
          auto* edit = qobject_cast<QLineEdit*>(widget);
          ASSERT_NE(edit, nullptr) << c.id;
          // Only an edit that the dialog class has attached as a TEdit has a TextLen to test; for
          // other edits the cast gives null and the length check is skipped.
          if (auto* attached = dynamic_cast<TEdit*>(dialog->control(c.id))) {
            // A paste of more than the buffer holds keeps what it takes; widened for the
            // check, so that a narrow edit's own width does not cut the paste first.
            const QRect placed = edit->geometry();
            edit->resize(100000, placed.height());
            // Five characters more than TextLen. With a TextLen of 21, for example, 26 go in and
            // 20 must remain, one less than TextLen.
            QString typed(attached->TextLen + 5, QChar('1'));
            int pos = static_cast<int>(typed.size());
            ASSERT_NE(edit->validator(), nullptr) << c.id;
            // The validator shortens the string in place, which is why the string is measured
            // afterwards and the returned state is not used.
            edit->validator()->validate(typed, pos);
            EXPECT_EQ(typed.size(), attached->TextLen - 1) << c.id;
            edit->setGeometry(placed);
          }
          focusable.push_back(edit);
          break;
        }
        case TControlKind::button: {
          auto* button = qobject_cast<QPushButton*>(widget);
          ASSERT_NE(button, nullptr);
          // The texts of buttons 1 and 2 are checked against fixed words, not against the
          // template; other buttons must show the template's text. Only button 1 is required to be
          // the default.
          if (c.id == 1) {
            EXPECT_EQ(button->text(), "OK");
            EXPECT_TRUE(button->isDefault());
          } else if (c.id == 2) {
            EXPECT_EQ(button->text(), "Cancel");
          } else {
            EXPECT_EQ(button->text().toStdString(), c.text);
          }
          focusable.push_back(button);
          break;
        }
        case TControlKind::statictext:
          // Where a template also has a control 100, label 101 is skipped, because its text can be
          // set at run time: in the file dialog it shows the current directory.
          if (c.id != 101 || t->control(100) == nullptr) {
            ASSERT_NE(qobject_cast<QLabel*>(widget), nullptr);
            EXPECT_EQ(qobject_cast<QLabel*>(widget)->text().toStdString(), c.text);
          }
          break;
        case TControlKind::radiobutton:
          ASSERT_NE(qobject_cast<QRadioButton*>(widget), nullptr);
          EXPECT_EQ(qobject_cast<QRadioButton*>(widget)->text().toStdString(), c.text);
          if (c.tabstop) focusable.push_back(widget);
          break;
        case TControlKind::listbox:
          ASSERT_NE(qobject_cast<QListWidget*>(widget), nullptr);
          focusable.push_back(widget);
          break;
        case TControlKind::checklist:
          ASSERT_NE(qobject_cast<QListWidget*>(widget), nullptr);
          focusable.push_back(widget);
          break;
        // A shade has no text and takes no focus, so its presence and place, checked above, are
        // enough.
        case TControlKind::shade:
          break;
      }
    }
    // Tab order is template order.
    ASSERT_FALSE(focusable.empty());
    // Each widget is compared with its successor, so a list of n gives n - 1 checks and the step
    // from last back to first is not tested.
    for (std::size_t i = 0; i + 1 < focusable.size(); ++i) {
      QWidget* next = focusable[i]->nextInFocusChain();
      // Qt's focus chain also holds labels and inner widgets that Tab does not stop at. They are
      // passed over until a widget with strong focus turns up; reaching the expected widget ends
      // the search whatever its policy.
      while (next && next->focusPolicy() != Qt::StrongFocus && next != focusable[i + 1])
        next = next->nextInFocusChain();
      EXPECT_EQ(next, focusable[i + 1]) << focusable[i]->objectName().toStdString();
    }
    // Cancel ends the modal loop; without it the execute call below would not return.
    control<QPushButton>(w, 2)->click();
  });
  EXPECT_EQ(dialog->execute(), id_cancel);
}

// The template name becomes the last part of the test name. Google Test accepts only letters,
// digits and underscores there and needs each name to be unique, which a new table entry has to
// respect.
INSTANTIATE_TEST_SUITE_P(All, Templates, ::testing::ValuesIn(templates),
                         [](const auto& info) { return std::string(info.param.asked); });

TEST(QtDialog, ATwentyFirstCharacterCannotBeTypedAndOkTransfers) {
  namerecord record{};
  TNameDialog dialog(nullptr, "NameDlg");
  dialog.settransferbuffer(record);
  whenmodal([](QWidget* w) {
    // This text has 21 characters: 12, a space and 8. The last one, the s, must be refused, so 20
    // reach the record.
    typetext(control<QLineEdit>(w, 101), "Maximilianus Johannes");
    typetext(control<QLineEdit>(w, 102), QString::fromUtf8("L\xc3\xa9vy"));  // Lévy
    QTest::keyClick(control<QLineEdit>(w, 102), Qt::Key_Return);             // the default button
  });
  EXPECT_EQ(dialog.execute(), id_ok);
  EXPECT_EQ(fieldtext(record.firstname), "Maximilianus Johanne");
  // The two UTF-8 bytes typed for é come back as the single byte 0xE9, since the record holds one
  // byte per character.
  EXPECT_EQ(fieldtext(record.lastname), "L\xe9vy");  // Windows-1252
}

// Uses the same dialog class as the test before it but another template, whose edit does not
// scroll. How many digits fit depends on the font, so the test asks only for at least one, fewer
// than the ten typed, and a text no wider than the edit.
TEST(QtDialog, NonScrollingEditsStopAtTheirVisibleWidth) {
  namerecord record{};
  TNameDialog dialog(nullptr, "highest");
  dialog.settransferbuffer(record);
  whenmodal([](QWidget* w) {
    QLineEdit* edit = control<QLineEdit>(w, 101);
    QTest::keyClicks(edit, "1234567890");
    EXPECT_GE(edit->text().size(), 1);
    EXPECT_LT(edit->text().size(), 10);
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width());
    QTest::keyClick(w, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.execute(), id_cancel);
  EXPECT_EQ(fieldtext(record.firstname), "");  // Cancel leaves the record
}

TEST(QtDialog, RecordLoadsRadioButtonsAndOkCopiesTheChoice) {
  // Element 0 belongs to button 101 and element 1 to button 102, so {0, 1} opens with 102 checked.
  // Clicking 101 clears 102, and OK must write back {1, 0}.
  ionchoice choice{{0, 1}};
  TIonDialog dialog(nullptr, "FirstDialog");
  dialog.settransferbuffer(choice);
  whenmodal([](QWidget* w) {
    EXPECT_FALSE(control<QRadioButton>(w, 101)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(w, 102)->isChecked());
    QTest::mouseClick(control<QRadioButton>(w, 101), Qt::LeftButton);
    EXPECT_FALSE(control<QRadioButton>(w, 102)->isChecked());
    control<QPushButton>(w, 1)->click();
  });
  EXPECT_EQ(dialog.execute(), id_ok);
  EXPECT_EQ(choice.choice[0], 1);
  EXPECT_EQ(choice.choice[1], 0);
}

// Refusal works character by character: of the four typed, only ł is dropped, and the y after it
// still goes in. The record then holds just what the edit showed.
TEST(QtDialog, CharactersWithoutAWindows1252FormAreRefused) {
  ionrecord record{};
  TCationDialog dialog(nullptr, "Addcat");
  dialog.settransferbuffer(record);
  whenmodal([](QWidget* w) {
    typetext(control<QLineEdit>(w, 101), QString::fromUtf8("ca\xc5\x82y"));  // ł
    EXPECT_EQ(control<QLineEdit>(w, 101)->text(), "cay");
    control<QPushButton>(w, 1)->click();
  });
  dialog.execute();
  EXPECT_EQ(fieldtext(record.name), "cay");
}

// One message box call: the flags that go in, the icon and buttons that must appear, the button to
// press and the answer expected for it.
struct BoxCase {
  unsigned flags;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton press;
  int answer;
};

TEST(QtMessageBox, ShowsTheButtonsOfItsFlagsAndReturnsTheOldAnswers) {
  // The flags are the sum of an icon part and a button part. In this table 48 shows a warning and
  // 32 a question; adding 1 gives OK and Cancel, adding 4 gives Yes and No. So 36 is 32 + 4 and 49
  // is 48 + 1, while 48 alone has only OK.
  const BoxCase cases[] = {
      {48, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, id_ok},
      {36, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, id_yes},
      {36, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, id_no},
      {33, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, id_ok},
      {33, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel,
       id_cancel},
      {49, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel,
       id_cancel},
  };
  for (const BoxCase& c : cases) {
    whenmodal([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), "Information");
      EXPECT_EQ(box->text(), "Make sure your printer is ready.");
      EXPECT_EQ(box->icon(), c.icon);
      EXPECT_EQ(box->standardButtons(), c.buttons);
      box->button(c.press)->click();
    });
    // The call blocks until the queued click, so the loop variable that the lambda holds by
    // reference is still the right one when it runs.
    EXPECT_EQ(messagebox(nullptr, "Make sure your printer is ready.", "Information", c.flags),
              c.answer)
        << c.flags;
  }
}

// Enter presses the default: the first button, or the second with mb_defbutton2, for a
// question whose Yes loses work.
TEST(QtMessageBox, EnterPressesTheFirstButtonOrTheSecondWhenItIsTheDefault) {
  const struct {
    unsigned flags;
    int answer;
  } cases[] = {
      {36, id_yes},
      {36 | mb_defbutton2, id_no},
      {33 | mb_defbutton2, id_cancel},
      {48 | mb_defbutton2, id_ok},  // a box of one button keeps it
  };
  for (const auto& c : cases) {
    // The key goes to the box and not to a particular button, so it is the box's own default that
    // has to answer.
    whenmodal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(messagebox(nullptr, "Quit and lose them?", "Information", c.flags), c.answer)
        << c.flags;
  }
}

// A box opened right after a window was shown, before that window has the keyboard (as the
// Warning about a damaged quiz over the quiz window just opened): it stacks over that
// window, and keeps the keyboard when a program window gets it late.
TEST(QtMessageBox, StacksOverTheWindowJustShownAndKeepsTheKeyboard) {
  TApp app;
  app.start();
  settle();
  app.child->show(sw_shownormal);
  QWidget* child = platform->widgetof(app.child);
  QWidget* main = platform->widgetof(&app.main());
  // Set at the end of the lambda. It shows that the lambda ran through its checks, which the
  // returned answer alone would not prove.
  bool checked = false;
  whenmodal([&](QWidget* box) {
    // The call below names the main window as owner, yet the box must belong to the child, the
    // window shown last. Otherwise the child could cover the box.
    EXPECT_EQ(box->parentWidget(), child);
    // Each program window in turn asks for activation while the box is up, as a window would that
    // gets the keyboard late; the box must be the active window again once events have settled.
    for (QWidget* late : {main, child}) {
      late->activateWindow();
      settle();
      EXPECT_EQ(QApplication::activeWindow(), box) << late->windowTitle().toStdString();
    }
    checked = true;
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_EQ(messagebox(&app.main(), "Only part of the quiz file could be read.", "Warning", 48),
            id_ok);
  EXPECT_TRUE(checked);
  settle();
  // With the box closed, the keyboard goes back to the child that it was stacked over, not to the
  // main window that was passed in.
  EXPECT_EQ(QApplication::activeWindow(), child);
}

TEST(QtMessageBox, ShortensWhatIsTooLongInTheMiddleAndNeverExceedsTheScreen) {
  // Each step appends a folder named after the current length: the start has 13 characters, so the
  // first is "/unit13" and the next "/unit20". The names differ, so a piece cut from the middle
  // cannot pass for another one.
  std::string path = "/home/teacher";
  while (path.size() < 4400) path += "/unit" + std::to_string(path.size());
  path += "/kelvora.quz";
  std::string lines = "line 1";
  for (int i = 2; i <= 300; ++i) lines += "\nline " + std::to_string(i);
  // Only the two ends are fixed. How much is removed between them depends on the screen and the
  // font, so the exact shortened text is not compared.
  struct LongCase {
    const char* what;
    std::string text;
    QString starts, ends;  // what the box keeps of the text's start and end
  };
  const LongCase cases[] = {
      {"a path of 4,434 characters",
       "The quiz file could not be opened; the quiz stays as it was.\n\n" + path +
           " could not be read: No such file or directory.",
       "The quiz file could not be opened; the quiz stays as it was.\n\n/home/teacher/unit",
       "/kelvora.quz could not be read: No such file or directory."},
      {"one word with no place to break", std::string(3000, 'x') + " ends here.", "xxxx",
       "xxxx ends here."},
      {"300 lines", lines, "line 1\nline 2\n", "\nline 299\nline 300"},
  };
  for (const LongCase& c : cases) {
    whenmodal([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      // The frame geometry includes the title bar and borders, and the available area leaves out
      // panels, so the box has to fit with its decoration.
      const QRect screen = box->screen()->availableGeometry();
      EXPECT_LE(box->frameGeometry().height(), screen.height()) << c.what;
      EXPECT_LE(box->frameGeometry().width(), screen.width()) << c.what;
      EXPECT_TRUE(box->text().startsWith(c.starts))
          << c.what << ": " << box->text().left(200).toStdString();
      EXPECT_TRUE(box->text().endsWith(c.ends))
          << c.what << ": " << box->text().right(200).toStdString();
      // 0x2026 is the ellipsis character, which must mark the place where text was taken out.
      EXPECT_TRUE(box->text().contains(QChar(0x2026))) << c.what;
      // A count of characters is compared with a count of bytes. That works because the test texts
      // are plain ASCII, where the two are equal.
      EXPECT_LT(box->text().size(), static_cast<qsizetype>(c.text.size())) << c.what;
      QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(messagebox(nullptr, c.text, "Warning", 48), id_ok) << c.what;
  }
}

TEST(QtWindow, PaintPutsTextWhereTheLayoutSays) {
  struct TPainted : TWindow {
    TPainted() : TWindow(nullptr, "painted") {
      Attr.Style |= ws_vscroll;
      // One scroll unit is 8 pixels across and 15 down, and the range is 80 by 400 units.
      Scroller = std::make_unique<TScroller>(this, 8, 15, 80, 400);
    }
    void paint(TCanvas& dc) override {
      TFont old = dc.selectfont(TFont::ansifixed);
      // Only the H is drawn in red, so that the pixel search below can tell it from the background
      // and from the black text further down.
      dc.settextcolor({255, 0, 0});
      dc.textout(40, 30, "H");
      dc.settextcolor({0, 0, 0});
      dc.textout(40, 3000, "end");  // a page long enough to scroll
      // The font that was selected on entry is put back, so the canvas leaves paint as it came.
      dc.selectfont(old);
    }
  } w;
  w.create();
  w.show(sw_shownormal);
  settle();
  // Grabs the client area and grows a rectangle around the pixels that are clearly red. The
  // thresholds let blended edge pixels count when they are red enough; with no such pixel the box
  // stays null.
  auto inked = [&](QRect& box) {
    QImage image = client(w)->grab().toImage();
    box = QRect();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        QColor c = image.pixelColor(x, y);
        if (c.red() > 150 && c.green() < 100 && c.blue() < 100) box |= QRect(x, y, 1, 1);
      }
  };
  QRect box;
  inked(box);
  ASSERT_FALSE(box.isNull());
  QFontMetrics metrics(platform->font(TFont::ansifixed));
  // A glyph may start a little to the right of its cell, so up to two pixels are allowed on the
  // left; above and below, the bounds come from the font's own height.
  EXPECT_GE(box.left(), 40);
  EXPECT_LE(box.left(), 42);
  EXPECT_GE(box.top(), 30);
  EXPECT_LE(box.bottom(), 30 + metrics.height());
  EXPECT_LE(box.right(), 40 + metrics.horizontalAdvance("H"));

  w.Scroller->scrollto(0, 1);  // the origin moves up one unit of 15 pixels
  settle();
  QRect scrolled;
  inked(scrolled);
  EXPECT_EQ(scrolled.top(), box.top() - 15);
  EXPECT_EQ(scrolled.left(), box.left());
}

// A repaint tells paint() what it covers, in page coordinates: the scroller's origin is
// taken off the update rectangle.
TEST(QtWindow, PaintLearnsTheUpdatedPartOfThePage) {
  struct TAsked : TWindow {
    TAsked() : TWindow(nullptr, "asked") {
      Attr.Style |= ws_vscroll;
      Scroller = std::make_unique<TScroller>(this, 8, 15, 80, 400);
    }
    void paint(TCanvas& dc) override {
      // Each paint adds one rectangle, so the length of the list is also the number of paints.
      seen.push_back(dc.paintrect());
      dc.pageend(1000);  // a page long enough to scroll
    }
    std::vector<TPageRect> seen;
  } w;
  w.create();
  w.show(sw_shownormal);
  ASSERT_TRUE(qttesting::resizeclient(w, 300, 200));
  settle();
  // Showing and resizing have already caused paints. They are dropped here so that the one asked
  // for next is the only entry.
  w.seen.clear();
  ASSERT_TRUE(qttesting::paintclient(w));
  ASSERT_EQ(w.seen.size(), 1u);
  EXPECT_EQ(w.seen.back(), (TPageRect{0, 0, 300, 200}));

  w.Scroller->scrollto(2, 10);  // the page moves 16 left and 150 up
  settle();
  w.seen.clear();
  ASSERT_TRUE(qttesting::paintclient(w, TPageRect{10, 20, 110, 70}));
  ASSERT_EQ(w.seen.size(), 1u);
  // The client rectangle plus the scroll offset: 10 + 16 = 26, 20 + 150 = 170, 110 + 16 = 126 and
  // 70 + 150 = 220.
  EXPECT_EQ(w.seen.back(), (TPageRect{26, 170, 126, 220}));
}

// A keystroke's repaint is one paint, also where the paint moves the caret after what was
// typed (the practice window does).
TEST(QtWindow, ACaretMovedByThePaintAsksForNoSecondPaint) {
  struct TTyped : TWindow {
    TTyped() : TWindow(nullptr, "typed") {}
    void setupwindow() override {
      TWindow::setupwindow();
      // The caret is made after the base class has set the window up, so that paint can move it
      // from the first repaint on.
      createcaret(2, 13);
      showcaret();
    }
    void paint(TCanvas& dc) override {
      seen.push_back(dc.paintrect());
      dc.textout(10, 10, typed);
      // Eight pixels are allowed for each character, so after "NaCl" the caret stands at 10 + 8 *
      // 4 = 42. It moves at each repaint of the loop below, which is the case under test.
      setcaretpos(10 + 8 * static_cast<int>(typed.size()), 10);
    }
    std::string typed;
    std::vector<TPageRect> seen;
  } w;
  w.create();
  w.show(sw_shownormal);
  ASSERT_TRUE(qttesting::resizeclient(w, 300, 200));
  settle();
  for (const char* text : {"N", "Na", "NaC", "NaCl"}) {
    w.typed = text;
    w.seen.clear();
    w.invalidate();
    settle();
    // A second entry would mean that moving the caret had asked for another paint. The rectangle
    // is compared too, so a paint of just the caret's strip would not pass for the full one.
    ASSERT_EQ(w.seen.size(), 1u) << text;
    EXPECT_EQ(w.seen[0], (TPageRect{0, 0, 300, 200})) << text;
  }
}

// The font configuration is read on a thread while the program starts: every way to a font
// waits for that thread, so that nothing is measured before the fonts are known.
TEST(QtFonts, EveryUseOfAFontWaitsForTheConfigurationBeingRead) {
  // Each entry is one way to reach a font. The first two go through the table they are given; the
  // last two ignore it and use the free functions, which must find the newly made table as the
  // current one.
  const std::vector<std::pair<const char*, std::function<void(TQtFonts&)>>> uses = {
      {"a stock font", [](TQtFonts& fonts) { fonts.font(TFont::ansifixed); }},
      {"a font made", [](TQtFonts& fonts) { fonts.remove(fonts.create({-12, 400, 0x31, ""})); }},
      {"the current table's font", [](TQtFonts&) { qtfont(TFont::defaultfont); }},
      {"the dialog font", [](TQtFonts&) { dialogfont(); }},
  };
  for (const auto& [use, call] : uses) {
    // Set only at the end of the 50 millisecond reading, so a call that did not wait would return
    // while it is still false. Declared before the font table, it also outlives it.
    std::atomic<bool> read = false;
    TQtFonts fonts(TFontWarming([&read] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      read = true;
    }));
    call(fonts);
    EXPECT_TRUE(read) << use;
  }
  // The application's own font is set before the configuration is needed: it does not wait.
  {
    // The reading is held up until the promise is kept, so read can only be false afterwards if
    // the dialogfont call did not wait for it.
    std::promise<void> release;
    std::atomic<bool> read = false;
    // A shared future can be copied, so the lambda that holds it can be copied as well; a plain
    // future would make the lambda move-only.
    TQtFonts fonts(TFontWarming([&read, done = release.get_future().share()] {
      // The limit of ten seconds keeps a regression from hanging the test: a call that wrongly
      // waited would come back after it with read set, and the check would fail.
      done.wait_for(std::chrono::seconds(10));
      read = true;
    }));
    EXPECT_EQ(dialogfont(false).family(), "Liberation Sans");
    EXPECT_FALSE(read);
    // Lets the reading finish before the table leaves its scope, instead of sitting out the ten
    // seconds.
    release.set_value();
  }
  // The backend's table is current again.
  EXPECT_EQ(qtfont(TFont::ansifixed), platform->font(TFont::ansifixed));
}

// The reading thread never shares the processor of the thread that started it, where the
// two would take turns. (Where the program may use one processor only, it stays there.)
TEST(QtFonts, TheReadingThreadRunsBesideItsMaker) {
#ifndef __linux__
  GTEST_SKIP() << "the processors are chosen on Linux only";
#else
  cpu_set_t allowed;
  // A pid of 0 means the calling thread. With fewer than two processors allowed there is no other
  // one to choose, so the test is skipped.
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "one processor";
  int checked = 0;
  // Up to 50 tries are made to get 5 that count, because the scheduler may move this thread at a
  // bad moment and spoil a try.
  for (int run = 0; run < 50 && checked < 5; ++run) {
    std::atomic<int> ran = -1;
    bool makerallowed = true;
    const int maker = sched_getcpu();
    // Runs on the new thread and records two things: whether the maker's processor is still in
    // that thread's allowed set, and the processor it is actually on.
    TFontWarming warming([&] {
      cpu_set_t now;
      sched_getaffinity(0, sizeof now, &now);
      makerallowed = CPU_ISSET(maker, &now);
      ran = sched_getcpu();
    });
    const bool stayed = sched_getcpu() == maker;
    // makerallowed is a plain bool written by the other thread, so it may be read only after this
    // wait. The processor is compared before the wait, while it still tells where the thread was
    // made.
    warming.wait();
    if (!stayed) continue;  // the maker itself moved: which processor it left is unknown
    ++checked;
    EXPECT_FALSE(makerallowed) << "processor " << maker;
    EXPECT_NE(ran, maker);
  }
  // If each try had been discarded, the loop would have checked nothing and passed; this makes
  // that a failure.
  EXPECT_GT(checked, 0);
#endif
}

TEST(QtWindow, ExtentsComeFromTheSelectedFont) {
  // Nothing is drawn here; the small image only gives the painter something to stand on while text
  // is measured.
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  canvas.selectfont(TFont::ansifixed);
  TExtent one = canvas.textextent("X");
  TExtent many = canvas.textextent(std::string(24, 'X'));
  EXPECT_EQ(many.width, 24 * one.width);  // fixed pitch
  EXPECT_EQ(many.height, one.height);
  EXPECT_EQ(QFontInfo(platform->font(TFont::ansifixed)).family(), "Liberation Mono");

  // The font is asked for by height, 30, and weight, 700. The family that Qt resolves is checked,
  // because the name asked for need not be the font that is used.
  TFont big = createfont({30, 700, 0x22, "Helv"});
  QFont f = platform->font(big);
  EXPECT_EQ(QFontInfo(f).family(), "B612");  // tells I from l, 0 from O
  EXPECT_TRUE(f.bold());
  // Sizes do not come out at exactly 30 pixels for each font, so 27 to 30 is accepted; a taller
  // one would exceed the height asked for.
  EXPECT_LE(QFontMetrics(f).height(), 30);
  EXPECT_GE(QFontMetrics(f).height(), 27);
  canvas.selectfont(big);
  EXPECT_NE(canvas.textextent("il").width, canvas.textextent("WW").width);  // variable pitch
  deletefont(big);
}

// The canvas learns each font's advances once: going back and forth between fonts on one
// canvas measures as the fonts themselves do, and a text is drawn where its extent says.
TEST(QtWindow, OneCanvasMeasuresEachFontAsTheFontDoes) {
  QImage image(200, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  const std::string text = "Wil\xe9";  // W i l e-acute
  // Adds up the advance of each character by itself, so kerning between neighbours is not counted.
  // The canvas has to arrive at the same sum.
  auto qtwidth = [&](TFont font) {
    QFontMetrics m(platform->font(font));
    int width = 0;
    for (QChar c : QString::fromUtf8("Wil\xc3\xa9")) width += m.horizontalAdvance(c);
    return width;
  };
  // Each font comes up twice, with the other in between, so the second round measures with
  // advances learnt earlier and would show a mix-up between the two.
  for (TFont font : {TFont::defaultfont, TFont::ansifixed, TFont::defaultfont, TFont::ansifixed}) {
    canvas.selectfont(font);
    TExtent e = canvas.textextent(text);
    EXPECT_EQ(e.width, qtwidth(font)) << static_cast<int>(font);
    EXPECT_EQ(e.height, QFontMetrics(platform->font(font)).height());
  }
  canvas.selectfont(TFont::ansifixed);
  canvas.textout(10, 5, text);
  // The painter is closed before the image is read, so that the drawing is complete.
  painter.end();
  int right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) right = std::max(right, x);
  // In a fixed-pitch font four characters have equal widths, so three quarters of the total is
  // where the fourth begins. Ink to the right of that can only come from the é.
  EXPECT_GT(right, 10 + qtwidth(TFont::ansifixed) * 3 / 4) << "the accented letter is missing";
  EXPECT_LT(right, 10 + qtwidth(TFont::ansifixed) + 2);
}

TEST(QtWindow, CharactersArriveAsWindows1252CodesAndOthersBeep) {
  TRecorder w(nullptr, "typing");
  w.create();
  w.show(sw_shownormal);
  w.setfocus();
  settle();
  // The counter belongs to the shared platform object and may already have counted in earlier
  // tests, so only the increase is compared.
  int beeps = platform->beeps;
  typetext(client(w), QString::fromUtf8("a\xc3\xa9Z"));  // a é Z
  QTest::keyClick(client(w), Qt::Key_Return);
  QTest::keyClick(client(w), Qt::Key_Backspace);
  typetext(client(w), QString::fromUtf8("\xc5\x82"));  // ł has no Windows-1252 form
  // Return arrives as 13 and Backspace as 8, in order with the letters. The refused ł leaves no
  // entry, just the one beep.
  EXPECT_EQ(w.chars, (std::vector<int>{'a', 0xE9, 'Z', 13, 8}));
  EXPECT_EQ(platform->beeps, beeps + 1);
}

TEST(QtWindow, AltXAndF1ReachTheMainWindowFromAChildWindow) {
  TApp app;
  app.start();
  app.child->show(sw_shownormal);
  app.child->setfocus();
  settle();
  QTest::keyClick(client(*app.child), Qt::Key_F1);
  settle();
  EXPECT_EQ(app.main().helps, 1);
  EXPECT_EQ(app.child->helps, 0);
  // Alt+Shift+X is a different combination and must do nothing: it neither closes the program nor
  // arrives as a typed character.
  QTest::keyClick(client(*app.child), Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
  settle();
  EXPECT_FALSE(app.closed);
  EXPECT_TRUE(app.child->chars.empty());  // nor is it a character
  QTest::keyClick(client(*app.child), Qt::Key_X, Qt::AltModifier);
  settle();
  EXPECT_TRUE(app.closed);
  EXPECT_FALSE(app.main().created());
  EXPECT_EQ(app.exitcode, 0);
}

TEST(QtWindow, F1ReachesTheMainWindowFromTheHeadingEditor) {
  TApp app;
  app.start();
  // The named file is not expected to exist, so the editor starts empty and the last check can
  // show that F1 typed nothing into it.
  auto* heading =
      new TFileWindow(&app.main(), "Quiz Heading", "no-such-heading-file.hed", defaultfilesystem());
  heading->Attr.Style = ws_maximize;
  heading->create();
  heading->show(sw_shownormal);
  heading->setfocus();
  auto* editor = platform->widgetof(heading)->findChild<QPlainTextEdit*>("editor");
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_F1);
  settle();
  EXPECT_EQ(app.main().helps, 1);
  EXPECT_EQ(heading->Editor->gettext(), "");
}

// F1 gives help from a dialog's edit and from a message box; Alt+x waits for them.
TEST(QtWindow, OnlyF1WorksWhileADialogOrMessageBoxIsOpen) {
  TApp app;
  app.start();
  TDialog dialog(&app.main(), "Addcat");
  whenmodal([](QWidget* w) {
    QTest::keyClick(control<QLineEdit>(w, 101), Qt::Key_F1);
    QTest::keyClick(control<QLineEdit>(w, 101), Qt::Key_X, Qt::AltModifier);
    // Gives a command that had wrongly been accepted the time to act while the dialog is still
    // open, so that it would show in the checks below.
    settle();
    control<QPushButton>(w, 2)->click();
  });
  dialog.execute();
  settle();
  EXPECT_EQ(app.main().helps, 1);
  whenmodal([](QWidget* w) {
    QTest::keyClick(w, Qt::Key_F1);
    QTest::keyClick(w, Qt::Key_X, Qt::AltModifier);
    settle();
    QTest::keyClick(w, Qt::Key_Return);
  });
  messagebox(&app.main(), "Make sure your printer is ready.", "Information", 33);
  settle();
  // The count runs on from the dialog: one F1 there and one here make two.
  EXPECT_EQ(app.main().helps, 2);
  EXPECT_FALSE(app.closed);
}

TEST(QtWindow, ExitEndsTheMessageLoopWithZero) {
  TApp app;
  app.start();
  // Queued before run, so the command arrives once the message loop is turning, as a menu choice
  // would.
  QTimer::singleShot(0, [&] { app.main().command(cm_Exit); });
  EXPECT_EQ(app.run(), 0);
  // Ending the loop also destroys the main window, so main() must not be called after this point.
  EXPECT_EQ(app.MainWindow, nullptr);
}

TEST(QtWindow, OwnedWindowsAreSeparateMaximizedWindowsWithACloseBox) {
  TApp app;
  app.start();
  QWidget* host = platform->widgetof(app.child);
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(host->isWindow());
  // The child has the main window as its Qt parent and is still a window of its own, so it is
  // owned by the main window without being drawn inside it.
  EXPECT_EQ(host->parentWidget(), platform->widgetof(&app.main()));
  EXPECT_TRUE(host->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(host->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(host->isVisible());
  app.child->show(sw_shownormal);
  // The child's ws_maximize style decides here, although a normal show was asked for.
  EXPECT_TRUE(host->isMaximized());
  app.child->setcaption("Quiz Heading - KELVORA.HED");
  EXPECT_EQ(host->windowTitle(), "Quiz Heading - KELVORA.HED");
}

// The main window asks for a client area of 500 x 420 at a first run.
class TSizedApp : public TApp {
 public:
  void InitMainWindow() override {
    TApp::InitMainWindow();
    // Set after the base method, which creates the window object, and before the window itself is
    // made from these attributes.
    MainWindow->Attr.W = 500;
    MainWindow->Attr.H = 420;
  }
};

TEST(QtWindow, TheMainWindowFirstShowsItsAskedSizeThenWhereItLastClosed) {
  // The test has to look at the settings file itself, so it needs the variable that names the
  // configuration folder; without it the path cannot be built.
  const char* home = getenv("XDG_CONFIG_HOME");
  ASSERT_NE(home, nullptr);
  const fs::path kept = fs::path(home) / "kelvora" / "kelvora.ini";
  // A main window an earlier test of this process closed kept its place there, and the
  // process holds the settings it read: both are forgotten, for a first run.
  {
    QSettings earlier(QSettings::IniFormat, QSettings::UserScope, "kelvora", "kelvora");
    earlier.clear();
    earlier.sync();
  }
  fs::remove(kept);
  ASSERT_FALSE(fs::exists(kept));
  const QRect moved(60, 70, 610, 450);
  {
    // The inner scope destroys the first application before the second starts, so the second can
    // know the place only from what was kept.
    TSizedApp app;
    app.start();
    settle();
    ASSERT_NE(client(app.main()), nullptr);
    // The size asked for is that of the client area, so the window around it is larger by its menu
    // bar and other parts.
    EXPECT_EQ(client(app.main())->size(), QSize(500, 420));
    platform->widgetof(&app.main())->setGeometry(moved);
    settle();
    // Closing the main window is what writes its place, so the window has to be moved and settled
    // before this.
    app.main().closewindow();
    ASSERT_TRUE(app.closed);
  }
  EXPECT_TRUE(fs::is_regular_file(kept));
  TSizedApp again;
  again.start();
  settle();
  EXPECT_EQ(platform->widgetof(&again.main())->geometry(), moved);
  // A child window's size is no part of it.
  EXPECT_NE(platform->widgetof(again.child)->size(), moved.size());
}

// A window that measures its first size is asked once its menu bar, menus and scroll bar are
// made (they need no font, so they are made while the fonts may still be read), and the
// client area gets what it measured.
TEST(QtWindow, AMeasuredFirstSizeIsAskedOnceTheWindowsPartsAreMade) {
  class TMeasured : public TRecorder {
   public:
    TMeasured() : TRecorder(nullptr, "measured") {
      loadmenu("Menu_1");
      Attr.Style |= ws_vscroll;
      Scroller = std::make_unique<TScroller>(this, 8, 15, 80, 400);
    }
    TExtent firstsize() const override {
      ++asked;
      // If the size were asked before the window had a widget, the counts would stay at zero and
      // the checks below would fail, which is how the order is tested.
      if (QWidget* host = platform->widgetof(this)) {
        auto* bar = host->findChild<QMenuBar*>();
        menus = bar ? static_cast<int>(bar->actions().size()) : 0;
        scrollbar = host->findChild<QScrollBar*>() != nullptr;
      }
      return {20 * fontextent(TFont::ansifixed, "X").width, 300};
    }
    // Mutable because firstsize is const and still has to leave its observations behind.
    mutable int asked = 0, menus = 0;
    mutable bool scrollbar = false;
  } w;
  ASSERT_TRUE(w.create());
  EXPECT_EQ(w.asked, 1);
  EXPECT_EQ(w.menus, 5);
  EXPECT_TRUE(w.scrollbar);
  w.show(sw_shownormal);
  settle();
  EXPECT_EQ(client(w)->size(), QSize(20 * fontextent(TFont::ansifixed, "X").width, 300));
}

TEST(QtWindow, TheCloseBoxOfAnOwnedWindowDoesItsCloseCommandOrHidesIt) {
  const struct {
    int closecommand;
    bool staysshown;
    // With no close command the child is hidden and the main window gets the keyboard. With 901
    // the child runs that command, counted once in helps, and stays on the screen. In neither case
    // does the program end.
    int helps;
  } cases[] = {{0, false, 0}, {901, true, 1}};
  for (const auto& c : cases) {
    TApp app;
    app.start();
    app.child->Attr.CloseCommand = c.closecommand;
    app.child->show(sw_shownormal);
    app.child->setfocus();
    settle();
    QWidget* host = platform->widgetof(app.child);
    ASSERT_NE(host, nullptr);
    host->close();
    settle();
    EXPECT_EQ(app.child->isvisible(), c.staysshown) << c.closecommand;
    EXPECT_EQ(app.child->helps, c.helps) << c.closecommand;
    if (!c.staysshown) {
      EXPECT_TRUE(app.main().hasfocus()) << c.closecommand;
    }
    EXPECT_FALSE(app.closed) << c.closecommand;
  }
}

TEST(QtWindow, MenusAreBuiltFromTheirResource) {
  TRecorder w(nullptr, "menu");
  w.loadmenu("Menu_1");
  w.create();
  QWidget* host = platform->widgetof(&w);
  auto* bar = host->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList top;
  for (QAction* a : bar->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&Quiz", "&List", "&Practice", "&Selection", "&Help"}));
  QStringList quiz;
  // Separators have no text of their own, so they are written as "-" to keep their places in the
  // comparison.
  for (QAction* a : bar->actions()[0]->menu()->actions())
    quiz << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(quiz, (QStringList{"&New", "&Open", "Answer &Key", "Class &Set", "&Print List", "-",
                               "&Exit...Alt-X", "-", "Print Set&up...", "Pre&view Printouts",
                               "E&xport..."}));
  // The first item under Help carries command 901, which the recorder counts, so this follows a
  // menu item all the way to its handler.
  bar->actions()[4]->menu()->actions()[0]->trigger();
  settle();
  EXPECT_EQ(w.helps, 1);
}

// A check mark shows at its command's item, goes when taken away, and stays across a new
// menu (a window made before its menu is shown keeps one set before it was created, too).
TEST(QtWindow, ACheckMarkShowsAndStaysAcrossANewMenu) {
  constexpr int preview = 108;  // Quiz, Pre&view Printouts
  // Joins the texts of the checked items one level below the bar. A missing menu bar gives its own
  // wording, so that it cannot be mistaken for a menu with nothing checked.
  const auto checked = [](const TWindow& w) {
    const auto bar = qttesting::menubar(w);
    if (!bar) return std::string("no menu bar");
    std::string out;
    for (const qttesting::TMenuItem& top : *bar)
      for (const qttesting::TMenuItem& entry : top.items)
        if (entry.checked) out += entry.text + ";";
    return out;
  };
  TRecorder w(nullptr, "checks");
  w.loadmenu("Menu_1");
  w.checkmenuitem(preview, true);
  w.create();
  EXPECT_EQ(checked(w), "Pre&view Printouts;");
  w.checkmenuitem(preview, false);
  EXPECT_EQ(checked(w), "");
  w.checkmenuitem(preview, true);
  // Loading replaces the menu items, so a mark kept only on an item would be lost here; it has to
  // be put on the new one again.
  w.loadmenu("Menu_1");
  EXPECT_EQ(checked(w), "Pre&view Printouts;");
}

TEST(QtWindow, TheEditorNeitherWrapsNorTakesForeignCharacters) {
  TFileWindow w(nullptr, "Quiz Heading", "no-such-heading-file.hed", defaultfilesystem());
  w.create();
  w.show(sw_shownormal);
  auto* editor = platform->widgetof(&w)->findChild<QPlainTextEdit*>("editor");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
  editor->setFocus();
  typetext(editor, QString::fromUtf8("Quiz \xc5\x82 1"));
  QTest::keyClick(editor, Qt::Key_Return);
  typetext(editor, QString::fromUtf8("caf\xc3\xa9"));
  // The refused ł leaves the spaces on both sides of it, hence two in a row. Lines are parted by a
  // carriage return and line feed in the program's text but by a single line feed in Qt's, and
  // settext converts the other way.
  EXPECT_EQ(w.Editor->gettext(), "Quiz  1\r\ncaf\xe9");
  EXPECT_EQ(w.Editor->getnumlines(), 2);
  w.Editor->settext("one\r\ntwo");
  EXPECT_EQ(editor->toPlainText(), "one\ntwo");
}

// Text that does not come as key presses (an input method, a drop) meets the same refusal:
// the screen never shows text the heading would not hold.
TEST(QtWindow, TheEditorRefusesForeignTextThatBypassesTheKeys) {
  TFileWindow w(nullptr, "Quiz Heading", "no-such-heading-file.hed", defaultfilesystem());
  w.create();
  w.show(sw_shownormal);
  auto* editor = platform->widgetof(&w)->findChild<QPlainTextEdit*>("editor");
  ASSERT_NE(editor, nullptr);
  // insertPlainText changes the document without a key event, so a check made only on key presses
  // would not see this text.
  editor->insertPlainText("Quiz 1");
  editor->insertPlainText(QString::fromUtf8("\xe2\x86\x92"));  // an arrow: no Windows-1252 form
  EXPECT_EQ(editor->toPlainText(), "Quiz 1");
  EXPECT_EQ(w.Editor->gettext(), "Quiz 1");
  editor->insertPlainText(" B");
  EXPECT_EQ(w.Editor->gettext(), "Quiz 1 B") << "editing goes on after the refusal";
}

TEST(QtFileDialog, ListsClicksAndTheDeleteButton) {
  // mkdtemp replaces the six X characters in place, so it needs a writable string, and the name it
  // picks is new for each run.
  std::string pattern = (fs::temp_directory_path() / "kelvora-qt-filedialog-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::path dir = pattern;
  fs::create_directories(dir / "old");
  std::ofstream(dir / "first.quz") << "x";
  std::ofstream(dir / "second.quz") << "x";
  struct TMy : TFileDialog {
    TMy(std::string& p) : TFileDialog(nullptr, "Mydialog", p, defaultfilesystem()) {
      oncommand(108, &TMy::Deletefile);
    }
    void Deletefile(TMessage& msg) {
      seen = PathName;
      // The dialog is ended only when a file has been chosen. The first press finds the pattern
      // and leaves the dialog open; the second finds a file and closes it.
      if (PathName != "*.quz") cancel(msg);
    }
    std::string seen;
  };
  std::string namefile = (dir / "*.quz").string();
  TMy dialog(namefile);
  whenmodal([&](QWidget* w) {
    auto* files = control<QListWidget>(w, 102);
    // Two files match the pattern. The folder "old" is not among them; it appears in list 103 in
    // square brackets.
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->item(0)->text(), "first.quz");
    EXPECT_EQ(control<QListWidget>(w, 103)->item(1)->text(), "[old]");
    EXPECT_EQ(control<QLabel>(w, 101)->text().toStdString(), dir.string());
    control<QPushButton>(w, 108)->click();
    EXPECT_EQ(dialog.seen, "*.quz");
    // Selecting a row has to put the name into the edit and into PathName, which the handler reads
    // at the next press.
    files->setCurrentRow(1);
    EXPECT_EQ(control<QLineEdit>(w, 100)->text(), "second.quz");
    control<QPushButton>(w, 108)->click();
  });
  EXPECT_EQ(dialog.execute(), id_cancel);
  EXPECT_EQ(dialog.seen, "second.quz");
  fs::remove_all(dir);
}

// The Delete key on a list box reaches the dialog as the list's own notification; the
// other keys stay the list's (Down moves the selection).
TEST(QtFileDialog, TheDeleteKeyOnTheFileListReachesTheDialog) {
  fs::path dir = fs::temp_directory_path() / "kelvora-qt-deletekey";
  // The folder name is fixed, so remains of an interrupted run are removed first; extra files
  // would change the rows.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "first.quz") << "x";
  std::ofstream(dir / "second.quz") << "x";
  struct TMy : TFileDialog {
    TMy(std::string& p) : TFileDialog(nullptr, "Mydialog", p, defaultfilesystem()) {
      oncommand(102, &TMy::list);
    }
    void list(TMessage& msg) {
      if (msg.lparam == lbn_deletekey) seen.push_back(PathName);
      if (msg.lparam == lbn_deletekey && PathName == "second.quz") cancel(msg);
      // This handler takes the list's notifications in place of the base class, so it passes
      // selection changes on to filelist; PathName has to follow the row for the names recorded
      // here to be right.
      if (msg.lparam == lbn_selchange) filelist(msg);
    }
    std::vector<std::string> seen;
  };
  std::string namefile = (dir / "*.quz").string();
  TMy dialog(namefile);
  whenmodal([&](QWidget* w) {
    auto* files = control<QListWidget>(w, 102);
    files->setFocus();
    files->setCurrentRow(0);
    QTest::keyClick(files, Qt::Key_Delete);
    QTest::keyClick(files, Qt::Key_Down);
    EXPECT_EQ(files->currentRow(), 1);
    // The first Delete is recorded and leaves the dialog open. Down moves to the second file, and
    // this one is recorded and cancels the dialog.
    QTest::keyClick(files, Qt::Key_Delete);
  });
  EXPECT_EQ(dialog.execute(), id_cancel);
  EXPECT_EQ(dialog.seen, (std::vector<std::string>{"first.quz", "second.quz"}));
  fs::remove_all(dir);
}

TEST(QtHelp, OpensTheContentsPageAndClosesOnQuit) {
  TRecorder owner(nullptr, "owner");
  owner.create();
  EXPECT_TRUE(winhelp(&owner, "WINHELP.HLP", help_Index, 0));  // from the build's resources
  // The viewer is found although the name was opened in capitals, so the lookup does not depend on
  // case.
  QWidget* viewer = platform->helpviewer("winhelp.hlp");
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->windowTitle(), "Using Help");
  EXPECT_TRUE(viewer->findChild<QTextBrowser*>()->toPlainText().contains("Closing help"));

  // A missing file gives false and still opens a viewer, which tells the user what could not be
  // found.
  EXPECT_FALSE(winhelp(&owner, "nosuchfile.HLP", help_Index, 403));
  QWidget* missing = platform->helpviewer("nosuchfile.HLP");
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->findChild<QTextBrowser*>()->toPlainText().contains(
      "Cannot find the help file nosuchfile.HLP"));

  // Each viewer is closed by its own file name, the one with the error text included; no viewer
  // may remain for later tests, which expect to start with none.
  winhelp(&owner, "WINHELP.HLP", help_Quit, 0);
  winhelp(&owner, "nosuchfile.HLP", help_Quit, 0);
  EXPECT_EQ(platform->helpviewers(), 0);
}

TEST(QtTitlePicture, ShowsTheBitmapAtItsPlaceUntilTheRectangleIsRepainted) {
  auto size = bitmapsize("Bitmap_1");
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 200);
  EXPECT_EQ(size->height, 200);
  showbitmap("Bitmap_1", 100, 50);
  // The picture is a top-level widget known by its object name. The null is cast to QWidget* so
  // that both return statements give the lambda the same type.
  auto find = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "titlepicture" && w->isVisible()) return w;
    return static_cast<QWidget*>(nullptr);
  };
  QWidget* picture = find();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->geometry(), QRect(100, 50, 200, 200));
  EXPECT_TRUE(picture->windowFlags() & Qt::FramelessWindowHint);
  // The rectangle is given by its edges, not by its size: 100 + 200 = 300 and 50 + 200 = 250,
  // exactly the area of the picture.
  invalidatescreenrect({100, 50, 300, 250});
  EXPECT_EQ(find(), nullptr);
}

// A clock that stands still: the title picture's wait would never end by itself. It gives
// up after many readings and says so, so that a wait nothing ended fails instead of hanging.
class TStoppedClock : public TClock {
 public:
  TClockTime gettime() override {
    // The first 20000 readings give the same time. From the next one on the time is later, which
    // lets the wait run out, and GaveUp records that no key or click had ended it.
    if (++Readings > 20000) {
      GaveUp = true;
      return {10, 0, 5, 0};
    }
    return {10, 0, 0, 0};
  }
  // Returns at once, so even a wait that has to run through the readings takes little real time.
  void pause(int) override {}
  int Readings = 0;
  bool GaveUp = false;
};

TEST(QtTitlePicture, AKeyOrAClickEndsTheWaitAtOnce) {
  const struct {
    const char* name;
    std::function<void(QWidget*)> act;
  } cases[] = {
      {"key", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }},
      {"click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }},
  };
  for (const auto& c : cases) {
    showbitmap("Bitmap_1", 0, 0);
    QWidget* picture = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "titlepicture" && w->isVisible()) picture = w;
    ASSERT_NE(picture, nullptr) << c.name;
    TStoppedClock clock;
    // The picture is the timer's context object, so the action is dropped if the picture is
    // destroyed first. The timer needs events to be processed during the wait, which is the path a
    // real key press takes.
    QTimer::singleShot(0, picture, [&] { c.act(picture); });
    introwait(clock, [] { return bitmapdismissed(); });
    EXPECT_FALSE(clock.GaveUp) << c.name;
    // Takes the picture away so that the next case, and the check after the loop, start without
    // one.
    invalidatescreenrect({0, 0, 200, 200});
  }
  // Without a picture on the screen nothing is taken for one.
  QWidget elsewhere;
  elsewhere.show();
  QTest::keyClick(&elsewhere, Qt::Key_Space);
  EXPECT_FALSE(bitmapdismissed());
}

TEST(QtWindow, TheScrollBarFollowsARangeChange) {
  TRecorder w(nullptr, "scrolled");
  w.Attr.Style |= ws_vscroll;
  w.Scroller = std::make_unique<TScroller>(&w, 8, 15, 80, 400);
  w.create();
  auto* bar = platform->widgetof(&w)->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->maximum(), 400);
  w.Scroller->scrollto(0, 350);
  EXPECT_EQ(bar->value(), 350);
  // A wider range leaves the position at 350. The narrower one that follows cannot hold it, so the
  // bar and the scroller's own YPos both drop to its new end, 200.
  w.Scroller->setrange(80, 1140);
  EXPECT_EQ(bar->maximum(), 1140);
  EXPECT_EQ(bar->value(), 350);
  w.Scroller->setrange(80, 200);
  EXPECT_EQ(bar->maximum(), 200);
  EXPECT_EQ(bar->value(), 200);
  EXPECT_EQ(w.Scroller->YPos, 200);
}

// The testing interface that the program's own Qt tests use.
TEST(QtTesting, KeysTypeAsAKeyboardDoes) {
  TRecorder w(nullptr, "typing");
  EXPECT_FALSE(qttesting::sendkey(w, {.code = 'a'}));  // no window yet
  w.create();
  w.show(sw_shownormal);
  w.setfocus();
  settle();
  // The characters are written as int{...} so that the list has one element type; mixing char and
  // int would not compile. 0xE9 and 0x80 test codes above ASCII, and 0x80 is the euro sign in
  // Windows-1252, not a character of that number.
  for (int code : {int{'a'}, int{'Z'}, int{'7'}, int{' '}, 0xE9, 0x80})
    EXPECT_TRUE(qttesting::sendkey(w, {.code = code})) << code;
  // The key is given as a small q with shift, and the window must receive a capital Q.
  EXPECT_TRUE(qttesting::sendkey(w, {.code = 'q', .shift = true}));
  EXPECT_TRUE(qttesting::sendkey(w, {.virtualkey = true, .code = vk_return}));
  EXPECT_TRUE(qttesting::sendkey(w, {.virtualkey = true, .code = vk_back}));
  // The key is delivered, so the call returns true, but with Control held it adds nothing to the
  // list of characters.
  EXPECT_TRUE(qttesting::sendkey(w, {.code = 'x', .control = true}));  // no character
  EXPECT_EQ(w.chars, (std::vector<int>{'a', 'Z', '7', ' ', 0xE9, 0x80, 'Q', 13, 8}));

  TFileWindow heading(nullptr, "Quiz Heading", "no-such-heading-file.hed", defaultfilesystem());
  heading.create();
  heading.show(sw_shownormal);
  heading.setfocus();
  settle();
  // A carriage return works as the Enter key here, and the editor stores it as a full line end.
  for (char code : {'H', 'i', '\r', '2'}) qttesting::sendkey(heading, {.code = code});
  EXPECT_EQ(heading.Editor->gettext(), "Hi\r\n2");
}

TEST(QtTesting, MenusPixelsAndHelpAsTheWindowShowsThem) {
  struct TPainted : TRecorder {
    TPainted() : TRecorder(nullptr, "painted") { oncommand(402, &TPainted::quit); }
    void paint(TCanvas& dc) override {
      dc.selectfont(TFont::ansifixed);
      dc.textout(40, 30, "H");
    }
    void quit(TMessage&) { ++quits; }
    int quits = 0;
  } w;
  // Before a menu is loaded and the window created, the result is empty rather than a bar with no
  // items.
  EXPECT_FALSE(qttesting::menubar(w));
  w.loadmenu("Menu_2");
  w.create();
  w.show(sw_shownormal);
  settle();
  using Item = qttesting::TMenuItem;
  EXPECT_EQ(qttesting::menubar(w),
            (std::vector<Item>{{.text = "&Practice",
                                .popup = true,
                                .items = {{.text = "Print &Results", .command = 401},
                                          {.text = "&Quit", .command = 402},
                                          {.text = "Review &Missed", .command = 404},
                                          {.text = "Print Re&port", .command = 405}}}}));
  EXPECT_FALSE(qttesting::choosemenu(w, 0));  // a popup is no command
  // The popup has four items, numbered 0 to 3, so 4 is just past the end; the next line tries a
  // second popup where there is only one.
  EXPECT_FALSE(qttesting::choosemenu(w, 0, 4));
  EXPECT_FALSE(qttesting::choosemenu(w, 1, 0));
  EXPECT_TRUE(qttesting::choosemenu(w, 0, 1));
  // Choosing an item only queues its command, so a test has to process events before it looks for
  // the effect.
  EXPECT_EQ(w.quits, 0);  // from the event loop
  qttesting::processevents();
  EXPECT_EQ(w.quits, 1);

  ASSERT_TRUE(qttesting::resizeclient(w, 300, 120));
  qttesting::TPixels image = qttesting::grabclient(w);
  ASSERT_EQ(image.width, 300);
  ASSERT_EQ(image.height, 120);
  ASSERT_EQ(image.rgb.size(), 300u * 120u);
  QImage shown = client(w)->grab().toImage();
  TExtent h = qttesting::textextent(TFont::ansifixed, "H");
  EXPECT_EQ(h.height, QFontMetrics(platform->font(TFont::ansifixed)).height());
  int dark = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // The mask takes off the alpha byte, so only red, green and blue are compared with Qt's own
      // picture of the client area.
      ASSERT_EQ(image.at(x, y), shown.pixel(x, y) & 0xFFFFFFu) << x << "," << y;
      if (image.at(x, y) == 0xFFFFFF) continue;
      ++dark;
      // Pixels that are not white must lie within the cell of the H, from its starting point at
      // 40, 30 up to its measured width and height. Counting them guards against a blank picture
      // passing.
      EXPECT_TRUE(x >= 40 && x < 40 + h.width && y >= 30 && y < 30 + h.height) << x << "," << y;
    }
  EXPECT_GT(dark, 0);

  // Depends on earlier tests having closed their help viewers, since the viewers belong to the
  // shared platform.
  EXPECT_TRUE(qttesting::helpviews().empty());
  winhelp(&w, "WINHELP.HLP", help_Index, 0);
  auto help = qttesting::helpview("winhelp.hlp");
  ASSERT_TRUE(help);
  // The view reports the name as it was opened, though it was looked up in small letters.
  EXPECT_EQ(help->file, "WINHELP.HLP");
  EXPECT_EQ(help->title, "Using Help");
  EXPECT_TRUE(help->visible);
  EXPECT_NE(help->text.find("Closing help"), std::string::npos);
  EXPECT_EQ(qttesting::helpviews().size(), 1u);
  winhelp(&w, "WINHELP.HLP", help_Quit, 0);
  EXPECT_FALSE(qttesting::helpview("WINHELP.HLP"));
  EXPECT_TRUE(qttesting::helpviews().empty());
}

namespace {
class TCheckListDialog : public TDialog {
 public:
  TCheckListDialog() : TDialog(nullptr, "CHOOSEIONS") {
    oncommand(101, &TCheckListDialog::changed);
  }
  void changed(TMessage& msg) {
    // The list sends its other notifications, such as a selection change, under the same command,
    // so only changes of a check mark are counted.
    if (msg.lparam == lbn_checkchange) ++changes;
  }
  int changes = 0;
};
}  // namespace

// A check-box list shows a formula's digits as subscripts (its accessible text keeps them
// plain), Space checks and unchecks the current row once and tells the dialog, and the
// program's own setting tells it nothing.
TEST(QtDialog, ACheckListTogglesItsCurrentRowWithSpace) {
  TCheckListDialog dialog;
  // The two numbers give where the formula starts and how long it is: in the first text "SO4"
  // begins at position 14 and has 3 characters. Only digits in that range become subscripts, so
  // the 1 in front and the charge 2- stay plain.
  dialog.setchecklist(
      101, {{"  1  Sulfate  SO4  2-", 14, 3, false}, {"  2  Nitrate  NO3  1-", 14, 3, true}});
  std::vector<bool> during;
  whenmodal([&](QWidget* w) {
    auto* list = control<QListWidget>(w, 101);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("  1  Sulfate  SO\u2084  2-"));
    EXPECT_EQ(list->item(0)->data(Qt::AccessibleTextRole).toString(), "  1  Sulfate  SO4  2-");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    during = dialog.getlistchecks(101);
    // Set by the program, so it must not count as a change. Row 1 is still current, and the Space
    // that follows checks it again.
    dialog.setlistchecks(101, {false, false});
    QTest::keyClick(list, Qt::Key_Space);
    control<QPushButton>(w, 1)->click();
  });
  EXPECT_EQ(dialog.execute(), id_ok);
  EXPECT_EQ(during, (std::vector<bool>{true, false}));
  // One change for each of the three presses of Space. The last state is row 0 cleared by the
  // program and row 1 checked by the final press.
  EXPECT_EQ(dialog.changes, 3);
  EXPECT_EQ(dialog.getlistchecks(101), (std::vector<bool>{false, true})) << "kept after the run";
}
