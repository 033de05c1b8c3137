// Every dialog laid out in every shipped language: no text may be wider or taller than the
// control the template gives it, since the templates' sizes are fixed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "platform/dialog.h"
#include "platform/shown.h"
#include "platform/qt/qtcatalogue.h"
#include "platform/qt/testing/qtenvironment.h"
#include "platform/qt/testing/testqtplatform.h"
#include "shapes/resource.h"

namespace {
std::unique_ptr<TTestQtPlatform> platform;
const auto* environment = qttesting::addqtenvironment(
    platform, "platform_qt_dialogfit_test",
    [](int& argc, char** argv) { return std::make_unique<TTestQtPlatform>(argc, argv); });

// What of `w`'s text does not fit it, or "".
std::string clipped(QWidget* w) {
  const QFontMetrics fm(w->font());
  QString text;
  QSize need, room;
  if (auto* label = qobject_cast<QLabel*>(w)) {
    text = label->text();
    need = fm.size(Qt::TextShowMnemonic, text);
    room = label->contentsRect().size();
  } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
    // The indicator, the gap after it, and the text, on the button's line.
    text = radio->text();
    QStyle* style = radio->style();
    need = fm.size(Qt::TextShowMnemonic, text) +
           QSize(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                     style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio),
                 0);
    room = radio->size();
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    // The icon, its gap and the text, inside the button's frame.
    text = button->text();
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    need = fm.size(Qt::TextShowMnemonic, text) + QSize(icon, 0);
    room = button->size() - QSize(2, 2);
  } else {
    return "";
  }
  if (text.isEmpty() || (need.width() <= room.width() && need.height() <= room.height()))
    return "";
  return QString("\"%1\" needs %2x%3 pixels, has %4x%5")
      .arg(text)
      .arg(need.width())
      .arg(need.height())
      .arg(room.width())
      .arg(room.height())
      .toStdString();
}

// Opens the dialog `t`, and gives the text each of its controls shows, by id; each text that
// does not fit is a failure naming `language`.
std::map<int, QString> laidout(const TDialogTemplate& t, const std::string& language) {
  std::map<int, QString> shown;
  TDialog dialog(nullptr, std::string(t.name));
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr) << t.name;
    for (const TControlTemplate& c : t.controls) {
      if (c.id == -1) continue;
      auto* w = modal->findChild<QWidget*>(QString("id%1").arg(c.id));
      if (!w) continue;
      EXPECT_EQ(clipped(w), "") << language << " " << t.name << " control " << c.id;
      if (auto* b = qobject_cast<QAbstractButton*>(w)) shown[c.id] = b->text();
      if (auto* l = qobject_cast<QLabel*>(w)) shown[c.id] = l->text();
    }
    if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
  });
  dialog.execute();
  return shown;
}

class DialogFit : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override { usecatalogue(nullptr); }
};

TEST_P(DialogFit, EveryTextOfEveryDialogFitsItsControl) {
  const std::string language = GetParam();
  int texts = 0, translated = 0;
  for (const TDialogTemplate& t : dialogtemplates()) {
    usecatalogue(nullptr);
    const std::map<int, QString> english = laidout(t, "en");
    ASSERT_EQ(usetranslations(language, KELVORA_BINARY_DIR "/translations"), "");
    for (const auto& [id, text] : laidout(t, language)) {
      if (english.at(id).isEmpty()) continue;
      ++texts;
      if (text != english.at(id)) ++translated;
    }
  }
  // Laid out in the language itself, not in English mistaken for it: most of the dialogs'
  // texts read otherwise (not all: "OK", "Name:", the signs are the same words in some).
  EXPECT_GT(texts, 50);
  EXPECT_GE(translated * 2, texts) << language << ": " << translated << " of " << texts;
}

// The letter after "&" in a shown menu text, in lower case; 0 when it has none.
int accelerator(const std::string& text) {
  const std::size_t at = text.find('&');
  if (at == std::string::npos || at + 1 == text.size()) return 0;
  return QChar(QString::fromLatin1(text.substr(at + 1, 1).c_str()).at(0)).toLower().unicode();
}

// Each popup's items, and the bar's own entries, keep one letter each.
void checkletters(const std::vector<TShownMenuEntry>& entries, const std::string& where,
                  int& texts) {
  std::map<int, std::string> taken;
  for (const TShownMenuEntry& e : entries) {
    if (e.separator()) continue;
    const int letter = accelerator(e.text);
    EXPECT_NE(letter, 0) << where << ": \"" << e.text << "\" has no accelerator";
    if (letter) {
      EXPECT_EQ(taken.count(letter), 0u)
          << where << ": \"" << e.text << "\" and \"" << taken[letter] << "\" share a letter";
      taken[letter] = e.text;
    }
    ++texts;
    if (e.popup()) checkletters(e.items, where + " > " + e.text, texts);
  }
}

class MenuLetters : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override { usecatalogue(nullptr); }
};

TEST_P(MenuLetters, EveryMenuIsTranslatedWithOneLetterForEachItem) {
  const std::string language = GetParam();
  int texts = 0, translated = 0;
  for (const TMenuResource& menu : menus()) {
    usecatalogue(nullptr);
    const std::vector<TShownMenuEntry> english = *shownmenu(menu.name);
    ASSERT_EQ(usetranslations(language, KELVORA_BINARY_DIR "/translations"), "");
    const std::vector<TShownMenuEntry> shown = *shownmenu(menu.name);
    checkletters(shown, language + " " + std::string(menu.name), texts);
    // The words, item by item, through every popup.
    std::vector<std::pair<const TShownMenuEntry*, const TShownMenuEntry*>> pending;
    for (std::size_t i = 0; i < shown.size(); ++i) pending.push_back({&shown[i], &english[i]});
    while (!pending.empty()) {
      auto [a, b] = pending.back();
      pending.pop_back();
      if (!a->separator() && a->text != b->text) ++translated;
      for (std::size_t i = 0; i < a->items.size(); ++i)
        pending.push_back({&a->items[i], &b->items[i]});
    }
  }
  EXPECT_GT(texts, 20);
  EXPECT_GE(translated * 2, texts) << language << ": " << translated << " of " << texts;
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLetters, ::testing::Values("es", "fr", "de"),
                         [](const auto& info) { return std::string(info.param); });

TEST(QtCatalogue, AMissingTranslationIsSaidAndTheTextsStayEnglish) {
  const std::string fault = usetranslations("es", "/nonexistent/kelvora-translations");
  EXPECT_EQ(fault, "The translation kelvora_es.qm is not in /nonexistent/kelvora-translations: "
                   "the texts stay in English.");
  EXPECT_EQ(ktr("resources", "&Quiz"), "&Quiz");
  EXPECT_EQ(usetranslations(""), "");
}

TEST(QtCatalogue, LangNamesAShippedLanguageOrEnglish) {
  const struct {
    const char* code;
    bool known;
    const char* language;
  } cases[] = {{"es", true, "es"},   {"fr_CA", true, "fr"}, {"de-AT", true, "de"},
               {"en", true, ""},     {"en_GB", true, ""},   {"C", true, ""},
               {"pt", false, ""},    {"", false, ""},       {"esperanto", false, ""}};
  for (const auto& c : cases) {
    std::string language = "unset";
    EXPECT_EQ(cataloguelanguage(c.code, language), c.known) << c.code;
    if (c.known) {
      EXPECT_EQ(language, c.language) << c.code;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogFit, ::testing::Values("es", "fr", "de"),
                         [](const auto& info) { return std::string(info.param); });
}  // namespace
