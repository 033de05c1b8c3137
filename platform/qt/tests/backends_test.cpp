// The rules both backends share, run through each of them in turn: the same keystrokes,
// message-box flags and radio clicks must come out the same on the scripted screen and in
// Qt (offscreen). Only one backend exists at a time, so each test runs the scripted one,
// then the Qt one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/catalogue.h"
#include "dialogs/dialogs.h"
#include "platform/filedialog.h"
#include "platform/qt/qtbackend.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/qttext.h"
#include "platform/qt/testing/qttesting.h"
#include "platform/qt/testing/testqtplatform.h"
#include "platform/scripted/scripted.h"

namespace {

// A top-level window that keeps the wparam of each wm_char it gets, in order of arrival. A test
// clears chars between strokes to tell one stroke's output from the next. The catalogue test uses
// the same class just as a plain window with a title and a menu.
class TRecorder : public TWindow {
 public:
  explicit TRecorder(std::string_view title) : TWindow(nullptr, title) {
    onmessage(wm_char, &TRecorder::character);
  }
  void character(TMessage& msg) { chars.push_back(msg.wparam); }
  std::vector<int> chars;
};

// QApplication keeps hold of argc and argv for as long as it lives, so these are static: plain
// locals would be gone once this function returns. The caller owns the platform, and ending its
// scope ends the backend.
std::unique_ptr<TPlatform> makeqt() {
  static int argc = 1;
  static char name[] = "platform_backends_test";
  static char* argv[] = {name, nullptr};
  return std::make_unique<TTestQtPlatform>(argc, argv);
}

// Runs `inside` once the next modal dialog or message box is up.
void whenmodal(std::function<void(QWidget*)> inside) {
  // The zero timer fires when an event loop next runs, which is the one the blocking execute() or
  // messagebox() starts. So whenmodal must be called before that call, and what `inside` captures
  // by reference must live until it returns. A failed ASSERT in here leaves only this lambda, not
  // the test.
  QTimer::singleShot(0, [inside] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    inside(modal);
  });
}

// One stroke and its expected result. An empty list in chars means that the stroke must produce no
// wm_char at all, as with vk_f1 or any of the Alt cases.
struct KeyCase {
  TKeyStroke stroke;
  std::vector<int> chars;  // what the window receives as wm_char
};

// Capitals are given as a keyboard gives them (their case carries Shift).
const KeyCase keycases[] = {
    {{.code = 'a'}, {'a'}},
    {{.code = 'Z'}, {'Z'}},
    {{.code = ' '}, {' '}},
    {{.code = 0xE9}, {0xE9}},
    {{.code = 0x80}, {0x80}},
    {{.code = '\r'}, {13}},
    {{.code = '\b'}, {8}},
    {{.code = 0x1B}, {0x1B}},
    {{.virtualkey = true, .code = vk_return}, {13}},
    {{.virtualkey = true, .code = vk_back}, {8}},
    {{.virtualkey = true, .code = vk_return, .shift = true}, {13}},
    {{.virtualkey = true, .code = vk_f1}, {}},
    {{.virtualkey = true, .code = vk_return, .control = true}, {}},
    {{.code = 'a', .control = true}, {}},
    {{.code = 'x', .alt = true}, {}},
    {{.code = 'X', .alt = true, .shift = true}, {}},
    {{.code = 0xE9, .alt = true}, {}},
};

// Each backend fills its own list, one entry per key case in table order, and the lists are judged
// only after both scopes have closed. The inner braces matter: they destroy the scripted screen
// before the Qt platform is made.
TEST(Backends, TurnTheSameKeystrokesIntoTheSameCharacters) {
  std::vector<std::vector<int>> scripted, qt;
  {
    TScriptedPlatform screen;
    TRecorder w("typing");
    ASSERT_TRUE(w.create());
    w.show(sw_shownormal);
    for (const KeyCase& c : keycases) {
      w.chars.clear();
      screen.key(w, c.stroke);
      scripted.push_back(w.chars);
    }
  }
  {
    auto platform = makeqt();
    TRecorder w("typing");
    ASSERT_TRUE(w.create());
    w.show(sw_shownormal);
    // Qt sends keyboard input to the widget with the focus, so the window takes it, and the
    // pending show and focus events are run, before the first stroke.
    w.setfocus();
    qttesting::processevents();
    for (const KeyCase& c : keycases) {
      w.chars.clear();
      EXPECT_TRUE(qttesting::sendkey(w, c.stroke)) << c.stroke.code;
      // Runs whatever the stroke left queued. Without this a late wm_char would be wiped by the
      // next clear() or counted for the next stroke.
      qttesting::processevents();
      qt.push_back(w.chars);
    }
  }
  // Both lists are compared with the table and not with each other, so a failure tells which
  // backend went wrong. For example stroke 5 ('\r') and stroke 8 (vk_return) must each give {13}
  // on both sides.
  for (std::size_t i = 0; i < std::size(keycases); ++i) {
    const TKeyStroke& s = keycases[i].stroke;
    SCOPED_TRACE(testing::Message()
                 << "stroke " << i << ": code " << s.code << " virtual " << s.virtualkey << " alt "
                 << s.alt << " control " << s.control << " shift " << s.shift);
    EXPECT_EQ(scripted[i], keycases[i].chars);
    EXPECT_EQ(qt[i], keycases[i].chars);
  }
}

// The answers are listed in ascending order because both collected lists end up that way: the
// scripted loop counts upwards, and the Qt results are sorted.
struct BoxCase {
  unsigned flags;
  std::vector<int> answers;  // sorted
  int escape;                // the box closed without a button
};

const BoxCase boxcases[] = {
    {48, {id_ok}, id_ok},
    {36, {id_yes, id_no}, id_no},
    {33, {id_ok, id_cancel}, id_cancel},
    {49, {id_ok, id_cancel}, id_cancel},
    {0x02, {3, 4, 5}, 3},
    {0x03, {id_cancel, id_yes, id_no}, id_cancel},
    {0x05, {id_cancel, 4}, id_cancel},
    {0x06, {id_ok}, id_ok},
    {0x0F, {id_ok}, id_ok},
};

// A box's buttons are found by trial. The scripted half offers it each answer from 1 to 7 and
// keeps those it accepts; the Qt half opens it once per button and notes what each click returns.
// Only the Qt half checks the escape answer.
TEST(Backends, ShowTheSameMessageBoxButtonsForTheSameFlags) {
  std::vector<std::vector<int>> scripted, qt;
  std::vector<int> escapes;
  {
    TScriptedPlatform screen;
    for (const BoxCase& c : boxcases) {
      std::vector<int> fits;
      for (int answer = 1; answer <= 7; ++answer) {
        screen.answermessagebox(answer);
        // A TScriptError here is a result, not a failure: the box has no button for that answer.
        // With flags 36 only id_yes and id_no get through, and the other five answers throw.
        try {
          EXPECT_EQ(messagebox(nullptr, "text", "caption", c.flags), answer);
          fits.push_back(answer);
        } catch (const TScriptError&) {
        }
      }
      scripted.push_back(fits);
    }
    // Refused answers must be used up as well. Nine cases with seven answers each queue 63, and
    // none may be left waiting at the end.
    EXPECT_EQ(screen.unanswered(), 0u);
  }
  {
    auto platform = makeqt();
    for (const BoxCase& c : boxcases) {
      std::size_t count = 0;
      std::vector<int> given;
      // The number of buttons is known only once a box is up, so the first pass runs regardless
      // and sets count. With flags 0x03 it becomes 3, and the box is opened three times, for
      // buttons 0, 1 and 2.
      for (std::size_t i = 0; i == 0 || i < count; ++i) {
        // count is taken by reference so that the loop condition sees the value set here; i is
        // copied. The click closes the box and so lets the blocked messagebox() return.
        whenmodal([&count, i](QWidget* w) {
          auto* box = qobject_cast<QMessageBox*>(w);
          ASSERT_NE(box, nullptr);
          count = static_cast<std::size_t>(box->buttons().size());
          ASSERT_LT(i, count);
          box->buttons()[static_cast<int>(i)]->click();
        });
        given.push_back(messagebox(nullptr, "text", "caption", c.flags));
      }
      // The passes follow the order of buttons(), which need not be the order of the ids.
      std::sort(given.begin(), given.end());
      qt.push_back(given);
      // One more box for the same flags, closed by the keyboard, to learn what the program is told
      // when no button is clicked. Flags 36 must then give id_no, for example.
      whenmodal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
      escapes.push_back(messagebox(nullptr, "text", "caption", c.flags));
    }
  }
  for (std::size_t i = 0; i < std::size(boxcases); ++i) {
    SCOPED_TRACE(testing::Message() << "flags " << boxcases[i].flags);
    EXPECT_EQ(scripted[i], boxcases[i].answers);
    EXPECT_EQ(qt[i], boxcases[i].answers);
    EXPECT_EQ(escapes[i], boxcases[i].escape);
  }
}

// The clicks are made in the order given, in a dialog opened afresh for each case. {102, 101} goes
// there and back and ends as {1, 0}, while {101, 101} shows that a second click does not uncheck a
// button.
struct RadioCase {
  std::vector<int> clicks;
  std::vector<uint16_t> checks;  // 101 and 102 afterwards
};

// FIRSTDIALOG opens with Cation (101) checked.
const RadioCase radiocases[] = {
    {{}, {1, 0}}, {{102}, {0, 1}}, {{102, 101}, {1, 0}}, {{101, 101}, {1, 0}}, {{102, 102}, {0, 1}},
};

TEST(Backends, CheckAndUncheckTheSameRadioButtons) {
  std::vector<std::vector<uint16_t>> scripted, qt;
  {
    TScriptedPlatform screen;
    for (const RadioCase& c : radiocases) {
      ionchoice choice{{1, 0}};
      TIonDialog dialog(nullptr, "FirstDialog");
      dialog.settransferbuffer(choice);
      // The script must be in place before execute(), which runs it. It reads the checks before it
      // clicks id_cancel, while the dialog is still open.
      screen.answerdialog([&](TDialogRun& run) {
        for (int id : c.clicks) run.click(id);
        scripted.push_back({run.check(101), run.check(102)});
        run.click(id_cancel);
      });
      EXPECT_EQ(dialog.execute(), id_cancel);
    }
  }
  {
    auto platform = makeqt();
    for (const RadioCase& c : radiocases) {
      ionchoice choice{{1, 0}};
      TIonDialog dialog(nullptr, "FirstDialog");
      dialog.settransferbuffer(choice);
      whenmodal([&](QWidget* w) {
        // Qt controls are found by object name, "id" followed by the template's control id, so 101
        // is "id101". The Cancel button below is "id2" by the same rule.
        auto radio = [w](int id) { return w->findChild<QRadioButton*>(QString("id%1").arg(id)); };
        ASSERT_NE(radio(101), nullptr);
        ASSERT_NE(radio(102), nullptr);
        for (int id : c.clicks) QTest::mouseClick(radio(id), Qt::LeftButton);
        qt.push_back({static_cast<uint16_t>(radio(101)->isChecked()),
                      static_cast<uint16_t>(radio(102)->isChecked())});
        w->findChild<QPushButton*>("id2")->click();
      });
      EXPECT_EQ(dialog.execute(), id_cancel);
    }
  }
  // A lambda stopped by a failed ASSERT adds no entry, so the sizes are checked first: otherwise
  // the loop below could index past the end.
  ASSERT_EQ(scripted.size(), std::size(radiocases));
  ASSERT_EQ(qt.size(), std::size(radiocases));
  for (std::size_t i = 0; i < std::size(radiocases); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    EXPECT_EQ(scripted[i], radiocases[i].checks);
    EXPECT_EQ(qt[i], radiocases[i].checks);
  }
}

// What a user types or pastes into the dialogs' edits, on both backends: a character without
// a Windows-1252 form, or one past the edit's limit, is refused with the beep where it is
// typed; a paste keeps what can be kept and beeps once.
struct EditCase {
  const char* label;
  const char* dialog;  // template
  int id;              // the edit
  bool paste;
  const char* utf8;  // what is typed or pasted
  const char* kept;  // what the edit then holds (Windows-1252)
  int beeps;
};

// Some literals are split because a hex escape takes in every hex digit that follows it: "\xb1"
// directly followed by "2" would be read as one escape. A paste beeps once however much it loses:
// "ammonium hydrogen sulfate" has 25 characters, 20 are kept, and beeps is still 1.
const EditCase editcases[] = {
    {"NameWithAcuteAndSharpS", "Addcat", 101, false, "Zo\xc3\xab \xc3\x9f", "Zo\xeb \xdf", 0},
    {"TypedAlpha", "Addcat", 101, false, "\xce\xb1on", "on", 1},
    {"TypedEmoji", "Addan", 102, false, "S\xf0\x9f\x98\x80O4", "SO4", 1},
    {"TypedTwentyFirst", "Changecat", 101, false, "abcdefghijklmnopqrstu", "abcdefghijklmnopqrst",
     1},
    {"PastedTwentyFirst", "Changean", 101, true, "ammonium hydrogen sulfate",
     "ammonium hydrogen su", 1},
    {"ChargeHexAndSign", "Addcat", 103, false, "-$1F", "-$1F", 0},
    {"NumberAlphaThenDigit", "numberdlg", 101, false,
     "\xce\xb1"
     "2",
     "2", 1},
    {"HighestUmlaut", "highest", 101, false, "\xc3\xbc", "\xfc", 0},
    {"StudentName", "NameDlg", 102, false, "L\xc3\xa9vy\xce\xb1", "L\xe9vy", 1},
    {"FileName", "Mydialog", id_fname, false,
     "\xce\xb1"
     "b.quz",
     "b.quz", 1},
    {"PasteKeepsTheRest", "Addcat", 101, true, "Na \xce\xb1 ion \xf0\x9f\x98\x80", "Na  ion ", 1},
    {"PastePastTheLimit", "numberdlg", 101, true, "1234567", "12345", 1},
    {"PasteClean", "NameDlg", 101, true, "Ann", "Ann", 0},
    {"PasteOnlyForeign", "Changecat", 102, true, "\xce\xb1\xce\xb2", "", 1},
    {"PasteSaveName", "FileSave", id_fname, true, "qu\xc3\xafz\xe2\x86\x92.quz", "qu\xefz.quz", 1},
};

// Picks the dialog class that goes with a template name. A name not listed here becomes a
// TCationDialog, so a new edit case for another class needs its own line. path matters only to the
// file dialogs; the callers declare it before the dialog, so it outlives it.
std::unique_ptr<TDialog> editdialog(const char* name, std::string& path) {
  std::string_view n(name);
  if (n == "Mydialog" || n == "FileSave")
    return std::make_unique<TFileDialog>(nullptr, name, path, defaultfilesystem());
  if (n == "numberdlg") return std::make_unique<TChangeDialog>(nullptr, name);
  if (n == "highest" || n == "NameDlg") return std::make_unique<TNameDialog>(nullptr, name);
  return std::make_unique<TCationDialog>(nullptr, name);
}

// Each character as its own key press, with the text a keyboard gives (emoji included).
void typeinto(QWidget* widget, const QString& text) {
  for (int i = 0; i < text.size();) {
    // An emoji is two UTF-16 units and must go out as one press, or each half would arrive as a
    // character of its own. "S", the emoji, "O" and "4" are five units but four presses. The
    // bounds check lets a lone high surrogate at the end go out by itself.
    const int n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QString c = text.mid(i, n);
    char16_t u = c[0].unicode();
    // For ASCII letters and digits Qt's key codes equal the upper-case character. Anything else is
    // sent as Key_unknown, with the character carried by the event's text.
    Qt::Key key = u < 128 && QChar(u).isLetterOrNumber()
                      ? static_cast<Qt::Key>(QChar(u).toUpper().unicode())
                      : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, widget, key, c, Qt::NoModifier);
    i += n;
  }
}

TEST(Backends, RefuseTheSameTypedAndPastedCharactersWithTheBeep) {
  struct Seen {
    std::string kept;
    int beeps;
  };
  std::vector<Seen> scripted, qt;
  {
    TScriptedPlatform screen;
    for (const EditCase& c : editcases) {
      std::string path = "*.quz";
      auto dialog = editdialog(c.dialog, path);
      // Starts as an empty text and no beeps, and is stored even if the lambda stops early, so
      // both lists keep one entry per case and the final loop can index them.
      Seen seen{};
      screen.answerdialog([&](TDialogRun& run) {
        run.settext(c.id, "");
        // The beep counter runs on across the cases, since they share one screen. It is read after
        // the edit is emptied, so that only beeps from this input are counted.
        int before = screen.beeps;
        if (c.paste)
          run.paste(c.id, c.utf8);
        else
          run.typeutf8(c.id, c.utf8);
        seen = {run.text(c.id), screen.beeps - before};
        run.click(id_cancel);
      });
      dialog->execute();
      scripted.push_back(seen);
    }
  }
  {
    auto platform = makeqt();
    for (const EditCase& c : editcases) {
      std::string path = "*.quz";
      auto dialog = editdialog(c.dialog, path);
      Seen seen{};
      whenmodal([&](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>(QString("id%1").arg(c.id));
        ASSERT_NE(edit, nullptr) << c.label;
        edit->clear();
        edit->setFocus();
        // The same measure as on the scripted screen: the difference from a count taken after
        // clearing the edit.
        int before = TTestQtPlatform::qt().beeps;
        QString text = QString::fromUtf8(c.utf8);
        if (c.paste) {
          // Goes through the clipboard and Ctrl+V, so the edit's own paste handling is tested;
          // setting the text directly would bypass it.
          QApplication::clipboard()->setText(text);
          QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
          typeinto(edit, text);
        }
        // Text that cannot be converted shows up as "?", which no case expects, so it fails the
        // comparison.
        seen = {fromqt(edit->text()).value_or("?"), TTestQtPlatform::qt().beeps - before};
        QTest::keyClick(w, Qt::Key_Escape);
      });
      dialog->execute();
      qt.push_back(seen);
    }
  }
  for (std::size_t i = 0; i < std::size(editcases); ++i) {
    const EditCase& c = editcases[i];
    EXPECT_EQ(scripted[i].kept, c.kept) << c.label << " (scripted)";
    EXPECT_EQ(scripted[i].beeps, c.beeps) << c.label << " (scripted)";
    EXPECT_EQ(qt[i].kept, c.kept) << c.label << " (Qt)";
    EXPECT_EQ(qt[i].beeps, c.beeps) << c.label << " (Qt)";
  }
}

}  // namespace

namespace {
// A few of the tables' texts in Spanish, accents and all (UTF-8, as a catalogue gives them).
class TSpanish : public TCatalogue {
 public:
  // An empty result means that there is no translation, and the English text is then shown. The
  // context is part of the key: "OK" is found under "platform" but would not be under "resources".
  // The last two arguments are ignored.
  std::string translation(const char* context, const char* source, const char*,
                          int) const override {
    static const std::map<std::string, std::string> texts = {
        {"resources|&Quiz", "&Cuestionario"},
        {"resources|&New", "&Nuevo"},
        {"resources|Names and Formulas Practice", "Práctica de nombres y fórmulas"},
        {"resources|Add Cation or Anion?", "¿Añadir catión o anión?"},
        {"resources|Choose One:", "Elija uno:"},
        {"resources|&Cation", "&Catión"},
        {"platform|OK", "Aceptar"},
        {"platform|&Yes", "&Sí"},
        {"platform|Warning", "Atención"},
    };
    auto it = texts.find(std::string(context) + "|" + source);
    return it == texts.end() ? "" : it->second;
  }
};

// What both screens show of the main window's title and menu, FIRSTDIALOG and a Yes/No box,
// as Windows-1252 text.
struct TShownTexts {
  // bar0 is the first entry on the menu bar, and item0 and item1 are the first two items under it.
  // Further down, ok and yes are compared only in the Qt half.
  std::string title, bar0, item0, item1;
  std::string caption, choose, cation, ok;
  std::string boxcaption, yes;
};

struct CatalogueCase {
  const TCatalogue* catalogue;
  TShownTexts shown;
};

const TSpanish spanish;
const CatalogueCase cataloguecases[] = {
    {nullptr,
     {"Names and Formulas Practice", "&Quiz", "&New", "&Open", "Add Cation or Anion?",
      "Choose One:", "&Cation", "OK", "Warning", "&Yes"}},
    // What the catalogue lacks ("&Open", the box's No) stays English.
    {&spanish,
     {"Pr\xE1"
      "ctica de nombres y f\xF3rmulas",
      "&Cuestionario", "&Nuevo", "&Open",
      "\xBF"
      "A\xF1"
      "adir cati\xF3n o ani\xF3n?",
      "Elija uno:", "&Cati\xF3n", "Aceptar", "Atenci\xF3n", "&S\xED"}},
};

// Sets the catalogue for one case and takes it away again, however the case ends.
struct TCatalogueChosen {
  explicit TCatalogueChosen(const TCatalogue* c) { usecatalogue(c); }
  // A failed ASSERT returns from the middle of the test. Without this destructor the Spanish texts
  // would stay in use for the tests that run after it.
  ~TCatalogueChosen() { usecatalogue(nullptr); }
};
}  // namespace

// The catalogue is chosen before either platform or any window exists and is dropped after both
// are gone, so everything shown in a case is made under one language.
TEST(Backends, ShowTheTablesTitlesAndCaptionsInTheCataloguesLanguage) {
  for (const CatalogueCase& c : cataloguecases) {
    SCOPED_TRACE(c.catalogue ? "Spanish" : "no catalogue");
    TCatalogueChosen chosen(c.catalogue);
    const TShownTexts& want = c.shown;
    {
      TScriptedPlatform screen;
      TRecorder window(KTR_NOOP("resources", "Names and Formulas Practice"));
      window.loadmenu("Menu_1");
      window.create();
      const TScriptedWindow& s = screen.state(window);
      EXPECT_EQ(s.caption, want.title);
      EXPECT_EQ(window.Title, "Names and Formulas Practice");  // the program keeps its English
      // Must be an ASSERT, because the next lines index the first entry of the bar.
      ASSERT_FALSE(s.menubar.empty());
      EXPECT_EQ(s.menubar[0].text, want.bar0);
      EXPECT_EQ(s.menubar[0].items.at(0).text, want.item0);
      EXPECT_EQ(s.menubar[0].items.at(1).text, want.item1);
      screen.answerdialog([&want](TDialogRun& run) {
        EXPECT_EQ(run.caption(), want.caption);
        EXPECT_EQ(run.text(104), want.choose);
        EXPECT_EQ(run.text(101), want.cation);
        run.click(id_cancel);
      });
      TIonDialog dialog(&window, "FirstDialog");
      EXPECT_EQ(dialog.execute(), id_cancel);
      // The answer only lets the box close. What counts is the caption the screen recorded, which
      // comes from the "platform" context.
      screen.answermessagebox(id_yes);
      messagebox(&window, "text", "Warning", mb_yesno);
      EXPECT_EQ(screen.messageboxes.at(0).caption, want.boxcaption);
    }
    {
      auto platform = makeqt();
      TRecorder window(KTR_NOOP("resources", "Names and Formulas Practice"));
      window.loadmenu("Menu_1");
      window.create();
      window.show(sw_shownormal);
      // The title belongs to the top-level window, which need not be the widget that stands for
      // the TWindow, hence the step through window(). The cast holds because makeqt() makes a
      // TTestQtPlatform.
      EXPECT_EQ(
          tocp1252(static_cast<TQtPlatform&>(*platform).widgetof(&window)->window()->windowTitle()),
          want.title);
      const auto bar = qttesting::menubar(window);
      ASSERT_TRUE(bar && !bar->empty());
      EXPECT_EQ((*bar)[0].text, want.bar0);
      EXPECT_EQ((*bar)[0].items.at(0).text, want.item0);
      EXPECT_EQ((*bar)[0].items.at(1).text, want.item1);
      whenmodal([&want](QWidget* w) {
        EXPECT_EQ(tocp1252(w->windowTitle()), want.caption);
        std::vector<std::string> labels;
        // The label is looked for by its text among all labels, and the OK button further down
        // likewise, so these checks do not depend on control ids.
        for (QLabel* label : w->findChildren<QLabel*>()) labels.push_back(tocp1252(label->text()));
        EXPECT_NE(std::find(labels.begin(), labels.end(), want.choose), labels.end());
        auto* cation = w->findChild<QRadioButton*>("id101");
        ASSERT_NE(cation, nullptr);
        EXPECT_EQ(tocp1252(cation->text()), want.cation);
        std::vector<std::string> buttons;
        for (QPushButton* b : w->findChildren<QPushButton*>())
          buttons.push_back(tocp1252(b->text()));
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), want.ok), buttons.end());
        QTest::keyClick(w, Qt::Key_Escape);
      });
      TIonDialog dialog(&window, "FirstDialog");
      EXPECT_EQ(dialog.execute(), id_cancel);
      whenmodal([&want](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(tocp1252(box->windowTitle()), want.boxcaption);
        ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
        EXPECT_EQ(tocp1252(box->button(QMessageBox::Yes)->text()), want.yes);
        // TSpanish has no entry for "&No", so this text is the same in both cases and shows that
        // one box can mix translated and English buttons.
        EXPECT_EQ(tocp1252(box->button(QMessageBox::No)->text()), "&No");
        box->button(QMessageBox::Yes)->click();
      });
      EXPECT_EQ(messagebox(&window, "text", "Warning", mb_yesno), id_yes);
    }
  }
}
