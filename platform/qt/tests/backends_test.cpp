// The rules both backends share, run through each of them in turn: the same keystrokes,
// message-box flags and radio clicks must come out the same on the scripted screen and in
// Qt (offscreen). Only one backend exists at a time, so each test runs the scripted one,
// then the Qt one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/dialogs.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/qttesting.h"
#include "platform/scripted/scripted.h"

namespace {

class TRecorder : public TWindow {
 public:
  explicit TRecorder(std::string_view title) : TWindow(nullptr, title) {
    onmessage(wm_char, &TRecorder::character);
  }
  void character(TMessage& msg) { chars.push_back(msg.wparam); }
  std::vector<int> chars;
};

std::unique_ptr<TPlatform> makeqt() {
  static int argc = 1;
  static char name[] = "platform_backends_test";
  static char* argv[] = {name, nullptr};
  return makeqtplatform(argc, argv);
}

// Runs `inside` once the next modal dialog or message box is up.
void whenmodal(std::function<void(QWidget*)> inside) {
  QTimer::singleShot(0, [inside] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    inside(modal);
  });
}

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
    w.setfocus();
    qttesting::processevents();
    for (const KeyCase& c : keycases) {
      w.chars.clear();
      EXPECT_TRUE(qttesting::sendkey(w, c.stroke)) << c.stroke.code;
      qttesting::processevents();
      qt.push_back(w.chars);
    }
  }
  for (std::size_t i = 0; i < std::size(keycases); ++i) {
    const TKeyStroke& s = keycases[i].stroke;
    SCOPED_TRACE(testing::Message()
                 << "stroke " << i << ": code " << s.code << " virtual " << s.virtualkey << " alt "
                 << s.alt << " control " << s.control << " shift " << s.shift);
    EXPECT_EQ(scripted[i], keycases[i].chars);
    EXPECT_EQ(qt[i], keycases[i].chars);
  }
}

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

TEST(Backends, ShowTheSameMessageBoxButtonsForTheSameFlags) {
  std::vector<std::vector<int>> scripted, qt;
  std::vector<int> escapes;
  {
    TScriptedPlatform screen;
    for (const BoxCase& c : boxcases) {
      std::vector<int> fits;
      for (int answer = 1; answer <= 7; ++answer) {
        screen.answermessagebox(answer);
        try {
          EXPECT_EQ(messagebox(nullptr, "text", "caption", c.flags), answer);
          fits.push_back(answer);
        } catch (const TScriptError&) {
        }
      }
      scripted.push_back(fits);
    }
    EXPECT_EQ(screen.unanswered(), 0u);
  }
  {
    auto platform = makeqt();
    for (const BoxCase& c : boxcases) {
      std::size_t count = 0;
      std::vector<int> given;
      for (std::size_t i = 0; i == 0 || i < count; ++i) {
        whenmodal([&count, i](QWidget* w) {
          auto* box = qobject_cast<QMessageBox*>(w);
          ASSERT_NE(box, nullptr);
          count = static_cast<std::size_t>(box->buttons().size());
          ASSERT_LT(i, count);
          box->buttons()[static_cast<int>(i)]->click();
        });
        given.push_back(messagebox(nullptr, "text", "caption", c.flags));
      }
      std::sort(given.begin(), given.end());
      qt.push_back(given);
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
  ASSERT_EQ(scripted.size(), std::size(radiocases));
  ASSERT_EQ(qt.size(), std::size(radiocases));
  for (std::size_t i = 0; i < std::size(radiocases); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    EXPECT_EQ(scripted[i], radiocases[i].checks);
    EXPECT_EQ(qt[i], radiocases[i].checks);
  }
}

}  // namespace
