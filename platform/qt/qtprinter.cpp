#include "platform/qt/qtprinter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGlyphRun>
#include <QLibrary>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "data/atomicsave.h"
#include "data/filesystem.h"
#include "platform/qt/qtbackend.h"
#include "platform/qt/qtprogress.h"

#ifdef KELVORA_CUPS
#include <cups/cups.h>
#endif

namespace {
constexpr qreal gridwidth = 8.0;    // inches: 80 columns at 10 an inch
constexpr qreal gridheight = 11.0;  // 66 lines at 6 an inch

// By family name alone: a style hint would give another face. `stretch` widens a smaller
// face back to the full character width, as a dot-matrix head prints sub- and superscripts:
// shorter, not narrower.
QFont printerfont(qreal pixels, int stretch = 100) {
  QFont font("Liberation Mono");
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setStretch(stretch);
  return font;
}

QString documentname(std::string_view document) {
  return document.empty() ? QStringLiteral("Printout") : toqt(document);
}

// How long the desktop's opener may take to say whether a viewer took the printout. An
// opener that is still running then waits on the viewer it started: the printout is shown.
constexpr int openerpatience = 5000;  // ms

// Shows the PDF in the desktop's viewer. False when none took it: no opener, an opener that
// could not start, or one that ended with a failure.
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

}  // namespace

void drawpage(QPainter& painter, const TPrintedPage& page, QSizeF area, qreal dpi,
              const TPageFooter& footer) {
  const qreal scale =
      std::min({1.0, area.width() / (gridwidth * dpi), area.height() / (gridheight * dpi)});
  const qreal cellw = dpi / 10 * scale, cellh = dpi / 6 * scale;
  const qreal left = (area.width() - gridwidth * dpi * scale) / 2;
  const qreal top = (area.height() - gridheight * dpi * scale) / 2;
  // A 12-point face is 10 characters an inch in Liberation Mono; subscripts as a dot-matrix
  // head prints them: two thirds high, in the lower part of the cell (the upper for
  // superscripts).
  const QRawFont normal = QRawFont::fromFont(printerfont(cellh)),
                 small = QRawFont::fromFont(printerfont(cellh * 0.62, 160));
  const qreal baseline[] = {0.8 * cellh, 1.0 * cellh, 0.5 * cellh};
  painter.setPen(Qt::black);
  // A run is one glyph run: its glyphs at their cells, as the head put them, with no text
  // layout in between.
  QString text;
  QList<quint32> glyphs;
  QList<QPointF> positions;
  for (const TPrintedRun& run : page.runs) {
    const auto script = static_cast<std::size_t>(run.script);
    const QRawFont& face = run.script == TScript::normal ? normal : small;
    const std::string_view bytes = page.textof(run);
    text.resize(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i)
      text[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(printedunicode(bytes[i])));
    const QList<quint32> all = face.glyphIndexesForString(text);
    glyphs.clear();
    positions.clear();
    const qreal y = top + run.line * cellh + baseline[script];
    for (qsizetype i = 0; i < all.size() && i < text.size(); ++i) {
      if (text[i] == u' ') continue;
      glyphs.push_back(all[i]);
      positions.push_back(QPointF(left + (run.column + static_cast<int>(i)) * cellw, y));
    }
    QGlyphRun drawn;
    drawn.setRawFont(face);
    drawn.setGlyphIndexes(glyphs);
    drawn.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), drawn);
  }
  // Below the grid, in the small face: where the sheet belongs in its printout.
  if (footer.pages > 1) {
    painter.setFont(printerfont(cellh * 0.62));
    const QRectF line(left, top + gridheight * dpi * scale, gridwidth * dpi * scale, cellh);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, footer.document);
    painter.drawText(
        line, Qt::AlignRight | Qt::AlignVCenter,
        "page " + QString::number(footer.page) + " of " + QString::number(footer.pages));
  }
}

namespace {
enum class TWritten { done, failed, cancelled };

// The pages as a PDF on `out`, laid out in the printable part of `layout`, each page told to
// `progress`.
TWritten writepdf(QIODevice& out, const std::vector<TPrintedPage>& pages, const QString& document,
                  const QPageLayout& layout, TPrintProgress& progress) {
  QPdfWriter writer(&out);
  writer.setTitle(document);
  writer.setCreator("kelvora");
  writer.setResolution(600);
  writer.setPageLayout(layout);
  const qreal dpi = writer.resolution();
  const QSizeF area = writer.pageLayout().paintRectPixels(writer.resolution()).size();
  QPainter painter;
  if (!painter.begin(&writer)) return TWritten::failed;
  const int count = static_cast<int>(pages.size());
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !writer.newPage()) return TWritten::failed;
    drawpage(painter, pages[static_cast<std::size_t>(i)], area, dpi, {document, i + 1, count});
    if (!progress.page(i + 1)) {
      painter.end();
      return TWritten::cancelled;
    }
  }
  return painter.end() ? TWritten::done : TWritten::failed;
}

#ifdef KELVORA_CUPS
// libcups, with the libraries it brings (TLS, Kerberos, service discovery), is loaded with
// the first printout rather than at every start. Without it, printouts go through Qt.
struct TCups {
  decltype(&cupsCreateJob) createjob = nullptr;
  decltype(&cupsStartDocument) startdocument = nullptr;
  decltype(&cupsWriteRequestData) writerequestdata = nullptr;
  decltype(&cupsFinishDocument) finishdocument = nullptr;
  decltype(&cupsCancelJob2) canceljob = nullptr;
  decltype(&cupsLastErrorString) lasterror = nullptr;
  bool loaded() const {
    return createjob && startdocument && writerequestdata && finishdocument && canceljob &&
           lasterror;
  }
};

const TCups& cups() {
  static const TCups found = [] {
    TCups c;
    QLibrary library("cups", 2);  // stays loaded: QLibrary unloads only when asked to
    if (!library.load()) return c;
    auto take = [&](auto& function, const char* name) {
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
    };
    take(c.createjob, "cupsCreateJob");
    take(c.startdocument, "cupsStartDocument");
    take(c.writerequestdata, "cupsWriteRequestData");
    take(c.finishdocument, "cupsFinishDocument");
    take(c.canceljob, "cupsCancelJob2");
    take(c.lasterror, "cupsLastErrorString");
    return c;
  }();
  return found;
}

// CUPS's own words, without the full stop that the program's message adds.
QString cupserror(const TCups& c) {
  QString why = QString::fromUtf8(c.lasterror());
  while (why.endsWith('.')) why.chop(1);
  return why.isEmpty() ? QStringLiteral("the print system refused the job") : why;
}
#endif

// How long the print system may take to answer: finding the printers, taking a job.
constexpr std::chrono::milliseconds answerpatience(5000);

// What the printout's device learnt of the print system.
enum class TSent { printed, refused, cancelled, noanswer };

// The pages as one job on `printer` (its paper `layout`), named `document`; `error` says why
// when it was refused.
TSent printpages(const QPrinterInfo& info, const QPageLayout& layout,
                 const std::vector<TPrintedPage>& pages, const QString& document,
                 TPrintProgress& progress, QString& error) {
  const QString name = info.printerName();
#ifdef KELVORA_CUPS
  if (const TCups& c = cups(); c.loaded()) {
    // Through CUPS itself, which says whether it took the job (Qt's engine does not).
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (writepdf(buffer, pages, document, layout, progress)) {
      case TWritten::cancelled:
        return TSent::cancelled;
      case TWritten::failed:
        error = "Could not print on the printer " + name + ": the pages could not be drawn";
        return TSent::refused;
      case TWritten::done:
        break;
    }
    struct TJob {
      QString refusal;  // "" when the job went in whole
    };
    auto job = std::make_shared<TJob>();
    progress.sending(name);
    const bool answered = runbounded(
        [job, &c, queue = name.section('/', 0, 0).toUtf8(), title = document.toUtf8(),
         pdf = buffer.data()](const std::atomic<bool>& abandoned) {
          if (abandoned) return;
          const int id =
              c.createjob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), 0, nullptr);
          if (id == 0) {
            job->refusal = cupserror(c);
            return;
          }
          const bool sent =
              !abandoned &&
              c.startdocument(CUPS_HTTP_DEFAULT, queue.constData(), id, title.constData(),
                              CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
              c.writerequestdata(CUPS_HTTP_DEFAULT, pdf.constData(),
                                 static_cast<size_t>(pdf.size())) == HTTP_STATUS_CONTINUE &&
              c.finishdocument(CUPS_HTTP_DEFAULT, queue.constData()) == IPP_STATUS_OK;
          if (!sent) job->refusal = cupserror(c);
          // A job given up on (cancelled, or kept as a PDF instead) is withdrawn.
          if (!sent || abandoned) c.canceljob(CUPS_HTTP_DEFAULT, queue.constData(), id, 0);
        },
        answerpatience, progress);
    if (progress.cancelled()) return TSent::cancelled;
    if (!answered) return TSent::noanswer;
    if (!job->refusal.isEmpty()) {
      error = "Could not print on the printer " + name + ": " + job->refusal;
      return TSent::refused;
    }
    return TSent::printed;
  }
#endif
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(document);
  printer.setCreator("kelvora");
  QPainter painter;
  if (!printer.isValid() || !painter.begin(&printer)) {
    error = "Could not print on the printer " + name + ": it does not take the printout";
    return TSent::refused;
  }
  const qreal dpi = printer.resolution();
  const QSizeF area = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  const int count = static_cast<int>(pages.size());
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !printer.newPage()) {
      painter.end();
      error = "Could not print on the printer " + name + ": it stopped after page " +
              QString::number(i);
      return TSent::refused;
    }
    drawpage(painter, pages[static_cast<std::size_t>(i)], area, dpi, {document, i + 1, count});
    if (!progress.page(i + 1)) {
      printer.abort();
      painter.end();
      return TSent::cancelled;
    }
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error ||
      printer.printerState() == QPrinter::Aborted) {
    error = "Could not print on the printer " + name + ": the print system refused the job";
    return TSent::refused;
  }
  return TSent::printed;
}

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

QString savepdf(const std::vector<TPrintedPage>& pages, const QString& document,
                const QString& folder, const QDateTime& when, TPrintProgress& progress,
                QString& error) {
  error.clear();
  QDir dir(folder);
  const QString printouts = dir.filePath("Printouts");
  if (!dir.mkpath("Printouts") || !QFileInfo(printouts).isDir()) {
    error = "Could not make the folder " + QDir::toNativeSeparators(printouts);
    return {};
  }
  TFileSystem& files = TPlatform::current().filesystem();
  // Colons are not allowed in file names everywhere: the time is written with full stops.
  const QString stem = document + " " + when.toString("yyyy-MM-dd hh.mm.ss");
  QString path = QDir(printouts).filePath(stem + ".pdf");
  for (int n = 2; files.exists(path.toStdString()); ++n)
    path = QDir(printouts).filePath(stem + " (" + QString::number(n) + ").pdf");

  auto failed = [&](int err) {
    error = "Could not write the printout " + QDir::toNativeSeparators(path) + ": " +
            QString::fromLocal8Bit(faulttext(err).c_str());
    return QString();
  };
  TAtomicSave save(path.toStdString(), files);
  if (!save.status()) return failed(save.status().code());
  // The name was free when it was chosen: a file put there meanwhile is not replaced.
  save.expect(TFileStamp{});
  TSaveDevice out(save);
  const TWritten written = writepdf(out, pages, document, pdflayout(), progress);
  if (written == TWritten::cancelled) {
    save.abandon();
    return {};
  }
  if (int err = out.finish()) return failed(err);
  if (written == TWritten::failed) {
    save.abandon();
    error = "Could not write the printout " + QDir::toNativeSeparators(path) +
            ": the pages could not be drawn";
    return {};
  }
  if (TStatus done = save.commit(); !done) return failed(done.code());
  return path;
}

// The printer and its paper, as the print system gives them.
struct TFound {
  QPrinterInfo printer;  // null for none
  QPageLayout layout;
};

class TEmulatedPrinter : public TDeviceFile {
 public:
  explicit TEmulatedPrinter(std::string_view document) : Document(documentname(document)) {}

  bool write(std::string_view bytes) override {
    if (Closed) {
      if (Problem.isEmpty()) Problem = "The printer LPT1 is closed";
      return false;
    }
    Printer.feed(bytes);
    return true;
  }

  bool close() override {
    if (Closed) return Problem.isEmpty() && !Stopped;
    Closed = true;
    const std::vector<TPrintedPage> pages = Printer.finish();
    if (pages.empty()) return true;  // nothing on paper: no job, no file
    TPrintProgress progress(Document, static_cast<int>(pages.size()));
    auto found = std::make_shared<TFound>();
    if (!runbounded(
            [found](const std::atomic<bool>&) {
              found->printer = chosenprinter();
              // The printer's paper and the margins it cannot print in, as its driver
              // gives them.
              if (!found->printer.isNull())
                found->layout = QPrinter(found->printer, QPrinter::HighResolution).pageLayout();
            },
            answerpatience, progress)) {
      if (progress.cancelled()) return stop();
      if (!offerpdf("The print system")) return stop();
      return pdf(pages, progress);
    }
    if (found->printer.isNull()) return pdf(pages, progress);
    QString error;
    switch (printpages(found->printer, found->layout, pages, Document, progress, error)) {
      case TSent::printed:
        return true;
      case TSent::refused:
        Problem = error;
        return false;
      case TSent::cancelled:
        return stop();
      case TSent::noanswer:
        if (!offerpdf("The printer " + found->printer.printerName())) return stop();
        return pdf(pages, progress);
    }
    return false;
  }

  std::string error() const override { return fromqt(Problem).value_or(Problem.toStdString()); }

 private:
  // The teacher chose to end the printout, or was told already why it ended.
  bool stop() {
    Stopped = true;
    return false;
  }

  // `who` did not answer: the teacher may keep the printout as a PDF instead.
  bool offerpdf(const QString& who) {
    const QString text = who + " did not answer within " +
                         QString::number(answerpatience.count() / 1000) +
                         " seconds.\n\nSave the printout as a PDF instead?";
    return ::messagebox(nullptr, fromqt(text).value_or(text.toStdString()), "Warning",
                        mb_yesno | mb_iconexclamation) == id_yes;
  }

  bool pdf(const std::vector<TPrintedPage>& pages, TPrintProgress& progress) {
    QString error;
    const QString path = savepdf(pages, Document, QDir::currentPath(), QDateTime::currentDateTime(),
                                 progress, error);
    if (path.isEmpty()) {
      if (error.isEmpty()) return stop();  // cancelled
      Problem = error;
      return false;
    }
    TQtPlatform& platform = TQtPlatform::qt();
    platform.printedpdf(path);
    if (platform.viewprintouts) {
      // With no viewer to show it, the teacher is told where the printout went.
      if (!showprintout(path)) {
        const QString where = QDir::toNativeSeparators(path);
        ::messagebox(nullptr,
                     "The printout was saved as " +
                         fromqt(where).value_or(where.toLatin1().toStdString()) + ".",
                     "Information", mb_ok);
      }
    }
    return true;
  }

  QString Document;
  TEscpPrinter Printer;
  bool Closed = false;
  bool Stopped = false;
  QString Problem;
};
}  // namespace

QPageLayout pdflayout() {
  // The local paper, with margins that any printer can print inside.
  const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

QString pdfpages(const std::vector<TPrintedPage>& pages, const QString& document,
                 const QString& folder, const QDateTime& when, QString& error) {
  TPrintProgress progress(document, static_cast<int>(pages.size()));
  return savepdf(pages, document, folder, when, progress, error);
}

QPrinterInfo chosenprinter() {
  QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) {
    const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
    if (all.size() == 1) printer = all.front();
  }
  return printer;
}

std::unique_ptr<TDeviceFile> openemulatedprinter(std::string_view document) {
  return std::make_unique<TEmulatedPrinter>(document);
}

std::unique_ptr<TDeviceFile> TQtPlatform::opendevice(std::string_view device,
                                                     std::string_view document,
                                                     std::string& error) {
  const char* setting = std::getenv("KELVORA_LPT1");
  if (devicepath(device).empty() || (setting && *setting))
    return openfiledevice(device, filesystem(), error);
  error.clear();
  return openemulatedprinter(document);
}
