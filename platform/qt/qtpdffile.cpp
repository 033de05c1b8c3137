#include "platform/qt/qtpdffile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QIODevice>
#include <QLocale>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <memory>

#include "data/atomicsave.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/filesystem.h"
#include "data/ownfile.h"
#include "platform/platform.h"
#include "platform/qt/qtpagedraw.h"
#include "platform/qt/qtprogress.h"
#include "platform/qt/qttext.h"

namespace {
// How long the desktop's opener may take to say whether a viewer took the printout. An
// opener that is still running then waits on the viewer it started: the printout is shown.
constexpr int openerpatience = 5000;  // ms
}  // namespace

bool showprintout(const QString& path) {
#if defined(Q_OS_LINUX)
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  if (opener.isEmpty()) return false;  // Qt would only complain on the terminal
  struct TOutcome {
    bool ended = false, failed = false;
  };
  auto outcome = std::make_shared<TOutcome>();
  // Parented to the application: a viewer the opener waits on outlives this call.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QEventLoop wait;
  QObject::connect(process, &QProcess::finished, process,
                   [outcome, &wait](int code, QProcess::ExitStatus status) {
                     outcome->ended = true;
                     outcome->failed = code != 0 || status != QProcess::NormalExit;
                     wait.quit();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [outcome, &wait](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     outcome->ended = outcome->failed = true;
                     wait.quit();
                   });
  process->start(opener, {path});
  if (!outcome->ended) {
    QTimer::singleShot(openerpatience, &wait, &QEventLoop::quit);
    // The windows repaint meanwhile; what the user types waits.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
  // Past this call the handlers must not reach the finished wait.
  QObject::disconnect(process, nullptr, nullptr, nullptr);
  if (outcome->ended) {
    process->deleteLater();
  } else {
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  }
  return !outcome->failed;
#else
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

namespace {
// QPdfWriter's output into a save that lands whole or not at all. The writer does not look
// at what its writes return, so the first failure is kept here; the printout is then
// abandoned. Small writes are gathered first: the writer sends numbers a few bytes at a time.
class TSaveDevice : public QIODevice {
 public:
  explicit TSaveDevice(TAtomicSave& save) : Save(save) { open(QIODevice::WriteOnly); }
  ~TSaveDevice() override { close(); }
  // Sends what is gathered; the first failure's error code, or 0.
  int finish() {
    pass();
    return Err;
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 n) override {
    if (Err) return -1;
    Gathered.append(data, n);
    if (Gathered.size() >= 1 << 16) pass();
    return Err ? -1 : n;
  }

 private:
  void pass() {
    if (!Err && !Gathered.isEmpty())
      Save.write(Gathered.constData(), static_cast<std::size_t>(Gathered.size()), Err);
    Gathered.clear();
  }
  TAtomicSave& Save;
  QByteArray Gathered;
  int Err = 0;
};

// The one place the folder of the printouts is made, `folder`/Printouts; its path, or ""
// with `error` set. It is the program's own: never made or written through a link that
// leads out of `folder`.
QString makeprintouts(const QString& folder, TFileSystem& files, QString& error) {
  const QString printouts = QDir(folder).filePath("Printouts");
  const std::filesystem::path place = std::filesystem::path(folder.toStdString()) / "Printouts";
  if (TStatus own =
          withinfolder(folder.toStdString(), place,
                       ansitext(ktr("platform", "Could not make the folder %1: %2")), files);
      !own) {
    error = toqt(own.message());
    return {};
  }
  if (files.makefolder(printouts.toStdString()) != 0) {
    error = QString::fromStdString(ktr("platform", "Could not make the folder %1"))
                .arg(QDir::toNativeSeparators(printouts));
    return {};
  }
  return printouts;
}
}  // namespace

QString savepdf(const std::vector<TPrintedPage>& pages, const QString& document,
                const QString& folder, const QDateTime& when, TPrintProgress& progress,
                QString& error, const std::vector<TSheetFooter>& footers) {
  error.clear();
  TFileSystem& files = TPlatform::current().filesystem();
  const QString printouts = makeprintouts(folder, files, error);
  if (printouts.isEmpty()) return {};
  // Colons are not allowed in file names everywhere: the time is written with full stops.
  const QString stem = document + " " + when.toString("yyyy-MM-dd hh.mm.ss");
  QString path = QDir(printouts).filePath(stem + ".pdf");
  for (int n = 2; files.exists(path.toStdString()); ++n)
    path = QDir(printouts).filePath(stem + " (" + QString::number(n) + ").pdf");

  auto failed = [&](int err) {
    error =
        QString::fromStdString(ktr("platform", "Could not write the printout %1: %2"))
            .arg(QDir::toNativeSeparators(path), toqt(faulttext(err)));
    return QString();
  };
  TAtomicSave save(path.toStdString(), files);
  if (!save.status()) return failed(save.status().code());
  // The name was free when it was chosen: a file put there meanwhile is not replaced.
  save.expect(TFileStamp{});
  TSaveDevice out(save);
  const TWritten written = writepdf(out, pages, document, pdflayout(), progress, footers);
  if (written == TWritten::cancelled) {
    save.abandon();
    return {};
  }
  if (int err = out.finish()) return failed(err);
  if (written == TWritten::failed) {
    save.abandon();
    error = QString::fromStdString(
                ktr("platform", "Could not write the printout %1: the pages could not be drawn"))
                .arg(QDir::toNativeSeparators(path));
    return {};
  }
  if (TStatus done = save.commit(); !done) return failed(done.code());
  return path;
}

QPageLayout pdflayout() {
  // The local paper, with margins that any printer can print inside.
  const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

QString pdfpages(const std::vector<TPrintedPage>& pages, const QString& document,
                 const QString& folder, const QDateTime& when, QString& error,
                 const std::vector<TSheetFooter>& footers) {
  TPrintProgress progress(document, static_cast<int>(pages.size()));
  return savepdf(pages, document, folder, when, progress, error, footers);
}

