#include "platform/qt/qtcatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "data/catalogue.h"
#include "data/language.h"

namespace {
class TQtCatalogue : public TCatalogue {
 public:
  QTranslator own;
  QTranslator qt;
  std::string translation(const char* context, const char* source, const char* comment,
                          int n) const override {
    const QString text = own.translate(context, source, comment, n);
    return text.isEmpty() ? std::string() : text.toStdString();
  }
};

// One catalogue for the process: ktr() may be called from the print thread, so it is
// never replaced while the program runs, only filled once.
TQtCatalogue& catalogue() {
  static TQtCatalogue the;
  return the;
}

QStringList folders(const std::string& folder) {
  if (!folder.empty()) return {QString::fromStdString(folder)};
  const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  const QDir bin = QFileInfo(self).dir();
  return {bin.absoluteFilePath(QStringLiteral("../translations")),
          bin.absoluteFilePath(QStringLiteral("../share/kelvora/translations"))};
}
}  // namespace

std::string usetranslations(const std::string& language, const std::string& folder) {
  if (language.empty()) return "";
  TQtCatalogue& c = catalogue();
  const QString name = QStringLiteral("kelvora_") + QString::fromStdString(language);
  const QStringList where = folders(folder);
  bool loaded = false;
  for (const QString& dir : where)
    if ((loaded = c.own.load(name, dir))) break;
  if (!loaded)
    return fill(ktr("platform", "The translation %1.qm is not in %2: the texts stay in English."),
                {name.toStdString(), where.join(QStringLiteral(" or ")).toStdString()});
  usecatalogue(&c);
  // Qt's own texts (the standard buttons, the file and print dialogs): where Debian's
  // qt6-translations-l10n is not installed they stay English, which is no fault of ours.
  if (QCoreApplication::instance() &&
      c.qt.load(QLocale(QString::fromStdString(language)), QStringLiteral("qtbase"),
                QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&c.qt);
  return "";
}

bool cataloguelanguage(const std::string& code, std::string& language) {
  language = chooselanguage({code}, cataloguelanguages());
  if (!language.empty()) return true;
  const std::string head = code.substr(0, code.find_first_of("_-.@"));
  return head == "en" || head == "C" || head == "POSIX";
}
