// The help viewer's language: which file it shows for the language it was given, and what
// the reader sees of the translated files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QRegularExpression>
#include <QTextBrowser>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/qt/qtbackend.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/testing/qtenvironment.h"
#include "platform/qt/testing/testqtplatform.h"

namespace fs = std::filesystem;

namespace {
std::unique_ptr<TTestQtPlatform> platform;
const auto* environment = qttesting::addqtenvironment(
    platform, "platform_qt_help_test",
    [](int& argc, char** argv) { return std::make_unique<TTestQtPlatform>(argc, argv); });

void write(const fs::path& file, const std::string& title) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "<html><head><title>" << title << "</title></head><body><a name=\"403\">"
                      << "</a><p>" << title << "</p></body></html>\n";
}

// The help shown in `language` for `file`: its window's title and its text, the viewer
// closed again.
struct TShown {
  bool found;
  QString title, text;
};
TShown show(const std::string& language, const char* file) {
  sethelplanguage(language);
  bool found = winhelp(nullptr, file, help_Index, 0);
  QWidget* viewer = platform->helpviewer(file);
  TShown shown{found, viewer ? viewer->windowTitle() : QString(),
               viewer ? viewer->findChild<QTextBrowser*>()->toPlainText() : QString()};
  winhelp(nullptr, file, help_Quit, 0);
  return shown;
}

// A current folder of the test's own, holding help files of its own; the viewer looks
// there first, as it does in the program's folder.
class HelpLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "kelvora-help-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder = name;
    before = fs::current_path();
    fs::current_path(folder);
  }
  void TearDown() override {
    sethelplanguage("");
    fs::current_path(before);
    fs::remove_all(folder);
  }
  fs::path folder, before;
};
}  // namespace

TEST_F(HelpLanguage, TheLanguageFolderFirstThenTheEnglishFile) {
  write(folder / "Lesson.HLP", "Lesson");
  // Named in other capitals, as the English files are found; written as the files are.
  write(folder / "es" / "LESSON.hlp", "Lecci&oacute;n");
  write(folder / "Other.HLP", "Other");
  write(folder / "es" / "Ignored.txt", "not help");

  struct Case {
    const char* language;
    const char* file;
    const char* title;
  } cases[] = {
      {"es", "Lesson.HLP", "Lección"},
      {"es", "Other.HLP", "Other"},    // no Spanish one: the English file
      {"fr", "Lesson.HLP", "Lesson"},  // no French folder at all
      {"", "Lesson.HLP", "Lesson"},
      {"../es", "Lesson.HLP", "Lesson"},  // a path is no language
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.file);
    TShown shown = show(c.language, c.file);
    EXPECT_TRUE(shown.found);
    EXPECT_EQ(shown.title, QString::fromUtf8(c.title));
  }
  EXPECT_EQ(platform->helpviewers(), 0);
}

// The translation installed elsewhere is found before an English copy in the current
// folder: the English copy must not hide it.
TEST_F(HelpLanguage, ATranslationAnywhereComesBeforeTheEnglishHere) {
  write(folder / "kelvora.HLP", "An English copy");
  EXPECT_EQ(show("es", "kelvora.HLP").title, QString::fromUtf8("Práctica de nombres y fórmulas"));
  EXPECT_EQ(show("", "kelvora.HLP").title, "An English copy");
}

// The build's own translated files, as the reader sees them: the title of each language,
// its accents and sharp s decoded right, and no entity the viewer left unread.
TEST_F(HelpLanguage, TheTranslatedFilesReadWithTheirAccents) {
  struct Case {
    const char* language;
    const char* file;
    const char* title;
    const char* words;  // a phrase with the language's own letters
  } cases[] = {
      {"es", "kelvora.HLP", "Práctica de nombres y fórmulas", "Añadir"},
      {"es", "WINHELP.HLP", "Uso de la ayuda", "Re Pág"},
      {"fr", "kelvora.HLP", "Entraînement aux noms et formules", "Série pour la classe"},
      {"fr", "WINHELP.HLP", "Utiliser l'aide", "Échap"},
      {"de", "kelvora.HLP", "Namen und Formeln üben", "Lösungsblatt"},
      {"de", "WINHELP.HLP", "Hilfe verwenden", "Schließen"},
  };
  const QRegularExpression entity("&[A-Za-z#0-9]+;");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.file);
    TShown shown = show(c.language, c.file);
    ASSERT_TRUE(shown.found);
    EXPECT_EQ(shown.title, QString::fromUtf8(c.title));
    EXPECT_TRUE(shown.text.contains(QString::fromUtf8(c.words)));
    EXPECT_FALSE(shown.text.contains(entity)) << entity.match(shown.text).captured().toStdString();
  }
}
